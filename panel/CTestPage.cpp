/*
 * Runs the Test page on top of CTimedPage: each refresh, admitted by inFlight_, exchanges the
 * OamLoopback record on the modem caller, and it delivers counters only when counters_ reports a
 * change. The VPI and VCI fields go through readCircuitFields into vpi_ and vci_. The box, the
 * field edits and Reset post setGeneration, stopGeneration or resetCounters to the same caller.
 * The flags writingFields_ and settingMark_ keep the page's own writes to the fields and the box
 * from counting as the user's actions.
 */
#include "CTestPage.h"

#include "CPanelApp.h"
#include "CRefreshPage.h"
#include "CValueHolder.h"
#include "ui_TestPage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace linkpanel {

namespace {

// NotAnInteger gets the positive-integer prompt; any other error gets the range prompt filled with
// 0 and the reading's maximum.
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
    // The form must exist before control() can find the counter labels.
    form_->setupUi(this);
    // Counters of a running test change every second: each repaints itself only.
    for (const int id : kOamCounterControls) {
        // A control that is not a label becomes null here, and hold returns null for null.
        CValueHolder::hold(qobject_cast<QLabel*>(control(id)));
    }
    loopbackBox_ = form_->ctl1056;
    vpiEdit_ = form_->ctl1057;
    vciEdit_ = form_->ctl1058;
    // Toggled, not clicked: a screen reader's toggle action changes the mark
    // without a click.
    connect(loopbackBox_, &QCheckBox::toggled, this, [this] {
        // clearMark raises settingMark_, so its unchecking sends no command.
        if (!settingMark_) {
            onLoopbackClicked();
        }
    });
    // textChanged fires on every keystroke and also on setText, which writingFields_ screens out.
    connect(vpiEdit_, &QLineEdit::textChanged, this, &CTestPage::onCircuitEdited);
    connect(vciEdit_, &QLineEdit::textChanged, this, &CTestPage::onCircuitEdited);
    connect(form_->ctl1064, &QPushButton::clicked, this, &CTestPage::onResetCounters);
}

CTestPage::~CTestPage() {
    // Nothing of the page's is queued or running from here on.
    waitForModemCalls();
    // After the wait nothing else touches loopback_, so the stop runs directly on this thread.
    loopback_.stopGeneration(app().modem());
}

void CTestPage::sheetClosing() {
    modemCaller().post([this] { loopback_.stopGeneration(app().modem()); });
}

void CTestPage::setPromptHandler(std::function<void(const QString&)> handler) {
    promptHandler_ = std::move(handler);
}

void CTestPage::initialisePage() {
    // The box stays disabled until an edit finds a circuit that loopbackAllowed accepts.
    loopbackBox_->setEnabled(false);
    for (const int id : kOamCounterControls) {
        // Each counter shows zero before the first exchange.
        CRefreshPage::showField(control(id), PageField{id, oamCounterText(0)});
    }
    writeFields();
}

void CTestPage::refreshPage(bool activation) {
    // The first activation skips the rewrite because initialisePage has just written the fields;
    // later activations show vpi_ and vci_ again.
    if (activation && activatedOnce_) {
        writeFields();
    }
    activatedOnce_ = activatedOnce_ || activation;
    // A timer event while an exchange is in flight is dropped.
    if (!inFlight_.tryStart()) {
        return;
    }
    modemCaller().post([this] {
        if (exchangeCounters()) {
            inFlight_.writesReady();
            deliver([this] { applyCounters(); });
        } else {
            inFlight_.endWithoutWrites();
        }
    });
}

bool CTestPage::exchangeCounters() {
    if (app().isClosing()) {
        return false;
    }
    loopback_.exchange(app().modem());
    // counters_ turns the record's counters into writes; when none result, the refresh ends
    // without a delivery.
    counterWrites_ = counters_.update(oamCounters(loopback_.record()));
    return !counterWrites_.empty();
}

void CTestPage::applyCounters() {
    if (!inFlight_.writesArrived()) {
        return;
    }
    // When the sheet is closing, nothing is shown, but the refresh still ends.
    if (!app().isClosing()) {
        for (const ControlText& write : counterWrites_) {
            CRefreshPage::showField(control(write.controlId),
                                    PageField{write.controlId, write.text});
        }
    }
    inFlight_.end();
}

bool CTestPage::readBack() {
    // A closing sheet is left whatever the fields hold, without a prompt.
    return app().isClosing() || readFields();
}

void CTestPage::onLoopbackClicked() {
    // The fields are read first, so checking the box with a refused field prompts and clears the
    // mark instead of sending.
    sendLoopbackCommand(readFields());
}

void CTestPage::onCircuitEdited() {
    if (writingFields_) {
        return;
    }
    const bool read = readFields();
    // Any accepted edit clears the mark, so the command below always stops generation. For
    // example, after VPI "32" becomes "3", it sends setGeneration(false, 3, vci_).
    clearMark();
    // Enabled from the values just read.
    loopbackBox_->setEnabled(loopbackAllowed(vpi_, vci_));
    // The fields were just read: reading them again would only repeat a prompt.
    sendLoopbackCommand(read);
}

void CTestPage::onResetCounters() {
    // The counters are redrawn by the next refresh.
    modemCaller().post([this] { loopback_.resetCounters(app().modem()); });
}

void CTestPage::sendLoopbackCommand(bool fieldsRead) {
    if (!fieldsRead) {
        // No command carries a refused value; generation stops on the
        // circuit it runs on.
        clearMark();
        modemCaller().post([this] { loopback_.stopGeneration(app().modem()); });
        return;
    }
    const bool generate = loopbackBox_->isChecked();
    // vpi_ and vci_ are copied into the lambda, so edits made before it runs do not change the
    // queued command.
    modemCaller().post([this, generate, vpi = vpi_, vci = vci_] {
        loopback_.setGeneration(app().modem(), generate, vpi, vci);
    });
}

void CTestPage::clearMark() {
    // toggled fires inside setChecked, so the flag must be up around the call.
    settingMark_ = true;
    loopbackBox_->setChecked(false);
    settingMark_ = false;
}

bool CTestPage::readFields() {
    // The current vpi_ and vci_ are passed in, and the result is stored whether or not a field was
    // refused.
    const CircuitReading reading = readCircuitFields(vpiEdit_->text().toStdString(),
                                                     vciEdit_->text().toStdString(), vpi_, vci_);
    vpi_ = reading.vpi;
    vci_ = reading.vci;
    if (reading.ok()) {
        return true;
    }
    // A refused VCI gets the focus; any other refusal puts it on VPI.
    QLineEdit* field = reading.failed == CircuitField::Vci ? vciEdit_ : vpiEdit_;
    prompt(promptText(reading));
    field->setFocus();
    field->selectAll();
    return false;
}

void CTestPage::writeFields() {
    // setText fires textChanged, which onCircuitEdited ignores while the flag is up.
    writingFields_ = true;
    vpiEdit_->setText(QString::number(vpi_));
    vciEdit_->setText(QString::number(vci_));
    writingFields_ = false;
}

void CTestPage::prompt(const QString& text) {
    if (promptHandler_) {
        promptHandler_(text);
        return;
    }
    // The box is modal and parented to the page's window.
    QMessageBox box(QMessageBox::Warning, CPanelApp::appletTitle(), text, QMessageBox::Ok,
                    window());
    box.exec();
}

} // namespace linkpanel
