/*
 * Runs the Status page: the form is built once, then each activation and each timer event starts a
 * poll. A poll is admitted by pollInFlight_, runs pollModem on the modem caller under the applet
 * lock to fill update_, and hands applyUpdate to the user-interface thread only when update_ holds
 * writes. Otherwise the poll ends there. Start posts MswStart to the same caller and then polls.
 * Stop runs MswStop on stopWorker_, guarded by stopPending_, and polls once kStopSettleMs later.
 */
#include "CStatePage.h"

#include "CPanelApp.h"
#include "CValueHolder.h"
#include "PanelText.h"
#include "ui_StatePage.h"

#include <algorithm>
#include <mutex>

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace linkpanel {

CStatePage::CStatePage(CPanelApp& app, QWidget* parent)
    : CPropertyPage(app, kDialogId, tr("Status"), parent), ui_(std::make_unique<Ui::CStatePage>()) {
    buildForm();
}

CStatePage::~CStatePage() {
    // The queued lambdas capture this, so the wait comes before any member is destroyed.
    waitForModemCalls();
    // The stop worker writes stopPending_ through this, so it is joined here; destroying a
    // joinable std::thread ends the program.
    if (stopWorker_.joinable()) {
        stopWorker_.join();
    }
}

void CStatePage::buildForm() {
    ui_->setupUi(this);
    connect(ui_->ctl1004, &QPushButton::clicked, this, &CStatePage::onStart);
    connect(ui_->ctl1005, &QPushButton::clicked, this, &CStatePage::onStop);

    // Both groups line their fields up behind the widest caption.
    const int captionWidth = std::max({ui_->captionNearInterleaved->sizeHint().width(),
                                       ui_->captionFarInterleaved->sizeHint().width(),
                                       ui_->captionTimeConnected->sizeHint().width()}) +
                             12;
    ui_->stateGrid->setColumnMinimumWidth(0, captionWidth);
    ui_->rateGrid->setColumnMinimumWidth(0, captionWidth);

    // The time connected changes every second: rewritten, it repaints itself only.
    CValueHolder::hold(ui_->ctl1065);

    // The built-in picture, for example ":/linkpanel/bitmap/1100.png", is set first; onInitialise
    // replaces it only with a companion bitmap that loads.
    picture_ = ui_->ctl1067;
    picture_->setPixmap(QPixmap(QStringLiteral(":/linkpanel/bitmap/%1.png").arg(kBitmapId)));
    for (QLabel* field : {ui_->ctl1001, ui_->ctl1002, ui_->ctl1003, ui_->ctl1065, ui_->ctl1006,
                          ui_->ctl1007, ui_->ctl1008, ui_->ctl1009}) {
        nameWithValue(field);
    }
}

void CStatePage::onInitialise() {
    using namespace statusctl;
    addTooltips({kModemState, kRemoteReport, kLastFailure, kStart, kStop, kTimeConnected,
                 kNearFastRate, kFarFastRate, kNearInterleavedRate, kFarInterleavedRate});
    tracker_.reset();
    // Without the companion library, or when its bitmap is null, the built-in picture stays.
    if (const CompanionResources* resources = app().resourceLibrary()) {
        const QPixmap bitmap = resources->bitmap(kBitmapId);
        if (!bitmap.isNull()) {
            picture_->setPixmap(bitmap);
        }
    }
}

void CStatePage::onActivate() {
    // Polling at once shows current fields on activation instead of 500 ms later.
    poll();
    startPageTimer(kPollPeriodMs);
}

bool CStatePage::onDeactivate() {
    // The Status page can always be left.
    stopPageTimer();
    return true;
}

void CStatePage::onTimer() {
    poll();
}

void CStatePage::poll() {
    // A timer event while a poll is still in flight is dropped, not queued, so a slow modem never
    // piles up polls.
    if (!pollInFlight_.tryStart()) {
        return;
    }
    modemCaller().post([this] {
        if (pollModem()) {
            // Marked before the delivery is queued, so applyUpdate finds the writes waiting; a
            // poll without writes ends at once and frees the next timer event.
            pollInFlight_.writesReady();
            deliver([this] { applyUpdate(); });
        } else {
            pollInFlight_.endWithoutWrites();
        }
    });
}

bool CStatePage::pollModem() {
    // The closing check and the tracker's poll run under the same lock.
    std::lock_guard lock(app().appletLock());
    if (app().isClosing()) {
        return false;
    }
    update_ = tracker_.poll(app().modem(), &app().closingFlag());
    // Closing is checked again because it may have been set during the poll. The result is true
    // only when a text or an enable changed.
    return !app().isClosing() && (!update_.texts.empty() || !update_.enables.empty());
}

void CStatePage::applyUpdate() {
    if (!pollInFlight_.writesArrived()) {
        return;
    }
    // Nothing is written once the sheet is closing.
    if (!app().isClosing()) {
        apply(update_);
    }
    pollInFlight_.end();
}

void CStatePage::apply(const StatusUpdate& update) {
    for (const ControlText& write : update.texts) {
        // A write whose control is missing or is not a label is skipped.
        if (auto* field = qobject_cast<QLabel*>(control(write.controlId))) {
            showText(field, translatedText(write.text));
        }
    }
    for (const ControlEnable& change : update.enables) {
        if (QWidget* button = control(change.controlId)) {
            button->setEnabled(change.enabled);
        }
    }
}

void CStatePage::onStart() {
    // MswStart is posted to the same caller as the poll that follows.
    modemCaller().post([this] {
        if (!app().isClosing()) {
            app().modem().MswStart();
        }
    });
    poll();
}

void CStatePage::onStop() {
    // A second Stop while MswStop is still running is ignored.
    if (stopPending_.load()) {
        return;
    }
    // The previous worker has cleared the flag and is at its end.
    if (stopWorker_.joinable()) {
        stopWorker_.join();
    }
    // Set before the thread starts, so a click that comes quickly after sees it.
    stopPending_.store(true);
    // The modem reference is taken here on the user-interface thread; the worker uses only it and
    // the flag.
    modem::ModemLibrary& modem = app().modem();
    stopWorker_ = std::thread([this, &modem] {
        modem.MswStop();
        stopPending_.store(false);
    });
    // With this as the context, the delayed poll is dropped if the page is destroyed first.
    QTimer::singleShot(kStopSettleMs, this, &CStatePage::poll);
}

void CStatePage::waitForStopWorker() {
    // The worker clears the flag as its last step: its end is the wait.
    if (stopWorker_.joinable()) {
        stopWorker_.join();
    }
}

} // namespace linkpanel
