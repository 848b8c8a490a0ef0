#include "CStatePage.h"

#include "CPanelApp.h"
#include "PanelText.h"

#include <chrono>
#include <mutex>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace linkpanel {

namespace {

QLabel* makeField(int id, const QString& initial, Qt::Alignment alignment) {
    auto* field = new QLabel(initial);
    field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    field->setAlignment(alignment | Qt::AlignVCenter);
    field->setMinimumWidth(190);
    field->setTextInteractionFlags(Qt::NoTextInteraction);
    CPropertyPage::setControlId(field, id);
    return field;
}

void addRow(QGridLayout* grid, const QString& caption, QWidget* field) {
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(field, row, 1);
}

} // namespace

CStatePage::CStatePage(CPanelApp& app, QWidget* parent)
    : CPropertyPage(app, kDialogId, tr("Status"), parent) {
    buildForm();
}

CStatePage::~CStatePage() {
    if (stopWorker_.joinable()) {
        stopWorker_.join();
    }
}

void CStatePage::buildForm() {
    using namespace statusctl;

    auto* lineState = new QGroupBox(tr("Line state"));
    auto* stateGrid = new QGridLayout;
    const Qt::Alignment left = Qt::AlignLeft;
    addRow(stateGrid, tr("Modem state:"), makeField(kModemState, {}, left));
    addRow(stateGrid, tr("Remote report:"), makeField(kRemoteReport, {}, left));
    addRow(stateGrid, tr("Last failure:"), makeField(kLastFailure, {}, left));
    addRow(stateGrid, tr("Time connected:"), makeField(kTimeConnected, {}, left));

    auto* start = new QPushButton(tr("Start"));
    auto* stop = new QPushButton(tr("Stop"));
    setControlId(start, kStart);
    setControlId(stop, kStop);
    connect(start, &QPushButton::clicked, this, &CStatePage::onStart);
    connect(stop, &QPushButton::clicked, this, &CStatePage::onStop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(start);
    buttons->addWidget(stop);
    stateGrid->addLayout(buttons, stateGrid->rowCount(), 0, 1, 2);
    stateGrid->setColumnStretch(1, 1);
    lineState->setLayout(stateGrid);

    auto* rates = new QGroupBox(tr("Actual bit rate (Kbps)"));
    auto* rateGrid = new QGridLayout;
    const Qt::Alignment right = Qt::AlignRight;
    const QString zero = QStringLiteral("0");
    addRow(rateGrid, tr("Near End Fast Channel:"), makeField(kNearFastRate, zero, right));
    addRow(rateGrid, tr("Far End Fast Channel:"), makeField(kFarFastRate, zero, right));
    addRow(rateGrid, tr("Near End Interleaved Channel:"),
           makeField(kNearInterleavedRate, zero, right));
    addRow(rateGrid, tr("Far End Interleaved Channel:"),
           makeField(kFarInterleavedRate, zero, right));
    rateGrid->setColumnStretch(1, 1);
    rates->setLayout(rateGrid);

    // Both groups line their fields up behind the widest caption.
    const int captionWidth =
        fontMetrics().horizontalAdvance(tr("Near End Interleaved Channel:")) + 12;
    stateGrid->setColumnMinimumWidth(0, captionWidth);
    rateGrid->setColumnMinimumWidth(0, captionWidth);

    picture_ = new QLabel;
    setControlId(picture_, kPicture);
    picture_->setPixmap(QPixmap(QStringLiteral(":/linkpanel/bitmap/%1.png").arg(kBitmapId)));
    picture_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* groups = new QVBoxLayout;
    groups->addWidget(lineState);
    groups->addWidget(rates);
    groups->addStretch();

    auto* page = new QHBoxLayout(this);
    page->addWidget(picture_);
    page->addLayout(groups, 1);
}

void CStatePage::onInitialise() {
    using namespace statusctl;
    addTooltips({kModemState, kRemoteReport, kLastFailure, kStart, kStop, kTimeConnected,
                 kNearFastRate, kFarFastRate, kNearInterleavedRate, kFarInterleavedRate});
    tracker_.reset();
    if (const CompanionResources* resources = app().resourceLibrary()) {
        const QPixmap bitmap = resources->bitmap(kBitmapId);
        if (!bitmap.isNull()) {
            picture_->setPixmap(bitmap);
        }
    }
}

void CStatePage::onActivate() {
    poll();
    startPageTimer(kPollPeriodMs);
}

bool CStatePage::onDeactivate() {
    stopPageTimer();
    return true;
}

void CStatePage::onTimer() {
    poll();
}

void CStatePage::poll() {
    std::lock_guard lock(app().appletLock());
    if (app().isClosing()) {
        return;
    }
    apply(tracker_.poll(app().modem()));
}

void CStatePage::apply(const StatusUpdate& update) {
    for (const ControlText& write : update.texts) {
        if (auto* field = qobject_cast<QLabel*>(control(write.controlId))) {
            field->setText(translatedText(write.text));
        }
    }
    for (const ControlEnable& change : update.enables) {
        if (QWidget* button = control(change.controlId)) {
            button->setEnabled(change.enabled);
        }
    }
}

void CStatePage::onStart() {
    app().modem().MswStart();
    poll();
}

void CStatePage::onStop() {
    if (stopPending_.load()) {
        return;
    }
    // The previous worker has cleared the flag and is at its end.
    if (stopWorker_.joinable()) {
        stopWorker_.join();
    }
    stopPending_.store(true);
    modem::ModemLibrary& modem = app().modem();
    stopWorker_ = std::thread([this, &modem] {
        modem.MswStop();
        stopPending_.store(false);
    });
    QTimer::singleShot(kStopSettleMs, this, &CStatePage::poll);
}

void CStatePage::waitForStopWorker() {
    while (stopPending_.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (stopWorker_.joinable()) {
        stopWorker_.join();
    }
}

} // namespace linkpanel
