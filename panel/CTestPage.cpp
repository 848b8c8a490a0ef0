#include "CTestPage.h"

#include "CPanelApp.h"
#include "CRefreshPage.h"
#include "ui_TestPage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace linkpanel {

namespace {

QString promptText(const CircuitReading& reading) {
    if (reading.error == FieldError::NotAnInteger) {
        return CTestPage::tr(kPositiveIntegerPrompt);
    }
    return CTestPage::tr(kIntegerRangePrompt).arg(0).arg(reading.maximum);
}

} // namespace

CTestPage::CTestPage(CPanelApp& app, QWidget* parent)
    : CTimedPage(app, kDialogId, tr("Test"), kPeriodMs,
                 {testctl::kGenerateLoopback, testctl::kCcCells, testctl::kRdiCells,
                  testctl::kAisCells, testctl::kFarLoopbackCells, testctl::kNearLoopbackCells,
                  testctl::kVpi, testctl::kVci, testctl::kResetCounters},
                 parent),
      form_(std::make_unique<Ui::CTestPage>()) {
    form_->setupUi(this);
    loopbackBox_ = form_->ctl1056;
    vpiEdit_ = form_->ctl1057;
    vciEdit_ = form_->ctl1058;
    // Toggled, not clicked: a screen reader's toggle action changes the mark
    // without a click.
    connect(loopbackBox_, &QCheckBox::toggled, this, [this] {
        if (!settingMark_) {
            onLoopbackClicked();
        }
    });
    connect(vpiEdit_, &QLineEdit::textChanged, this, &CTestPage::onCircuitEdited);
    connect(vciEdit_, &QLineEdit::textChanged, this, &CTestPage::onCircuitEdited);
    connect(form_->ctl1064, &QPushButton::clicked, this, &CTestPage::onResetCounters);
}

CTestPage::~CTestPage() {
    loopback_.stopGeneration(app().modem());
}

void CTestPage::sheetClosing() {
    loopback_.stopGeneration(app().modem());
}

void CTestPage::setPromptHandler(std::function<void(const QString&)> handler) {
    promptHandler_ = std::move(handler);
}

void CTestPage::initialisePage() {
    loopbackBox_->setEnabled(false);
    for (const int id : kOamCounterControls) {
        CRefreshPage::showField(control(id), PageField{id, oamCounterText(0)});
    }
    writeFields();
}

void CTestPage::refreshPage(bool activation) {
    if (activation && activatedOnce_) {
        writeFields();
    }
    activatedOnce_ = activatedOnce_ || activation;
    loopback_.exchange(app().modem());
    showCounters();
}

bool CTestPage::readBack() {
    // A closing sheet is left whatever the fields hold, without a prompt.
    return app().isClosing() || readFields();
}

void CTestPage::onLoopbackClicked() {
    sendLoopbackCommand(readFields());
}

void CTestPage::onCircuitEdited() {
    if (writingFields_) {
        return;
    }
    const bool read = readFields();
    clearMark();
    loopbackBox_->setEnabled(loopbackAllowed(vpi_, vci_));
    // The fields were just read: reading them again would only repeat a prompt.
    sendLoopbackCommand(read);
}

void CTestPage::onResetCounters() {
    // The counters are redrawn by the next refresh.
    loopback_.resetCounters(app().modem());
}

void CTestPage::sendLoopbackCommand(bool fieldsRead) {
    if (!fieldsRead) {
        // No command carries a refused value; generation stops on the
        // circuit it runs on.
        clearMark();
        loopback_.stopGeneration(app().modem());
        return;
    }
    loopback_.setGeneration(app().modem(), loopbackBox_->isChecked(), vpi_, vci_);
}

void CTestPage::clearMark() {
    settingMark_ = true;
    loopbackBox_->setChecked(false);
    settingMark_ = false;
}

bool CTestPage::readFields() {
    const CircuitReading reading = readCircuitFields(vpiEdit_->text().toStdString(),
                                                     vciEdit_->text().toStdString(), vpi_, vci_);
    vpi_ = reading.vpi;
    vci_ = reading.vci;
    if (reading.ok()) {
        return true;
    }
    QLineEdit* field = reading.failed == CircuitField::Vci ? vciEdit_ : vpiEdit_;
    prompt(promptText(reading));
    field->setFocus();
    field->selectAll();
    return false;
}

void CTestPage::writeFields() {
    writingFields_ = true;
    vpiEdit_->setText(QString::number(vpi_));
    vciEdit_->setText(QString::number(vci_));
    writingFields_ = false;
}

void CTestPage::showCounters() {
    for (const ControlText& write : counters_.update(oamCounters(loopback_.record()))) {
        CRefreshPage::showField(control(write.controlId), PageField{write.controlId, write.text});
    }
}

void CTestPage::prompt(const QString& text) {
    if (promptHandler_) {
        promptHandler_(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, CPanelApp::appletTitle(), text, QMessageBox::Ok,
                    window());
    box.exec();
}

} // namespace linkpanel
