/*
 * Runs the refresh cycle: refreshPage posts fetchFields to the modem caller, which queries the
 * line state and then, under the applet lock, lets the model fetch and format and compares the
 * result with what is shown. Only when there are writes does applyWrites reach the user-interface
 * thread, where it writes them and ends the in-flight state. The destructor waits for posted jobs,
 * since they capture this page.
 */
#include "CRefreshPage.h"

#include "CPanelApp.h"
#include "PanelText.h"
#include "panel/core/ModemQueries.h"

#include <mutex>
#include <utility>

#include <QAbstractButton>
#include <QLabel>
#include <QVariant>

namespace linkpanel {

CRefreshPage::CRefreshPage(CPanelApp& app, int dialogId, const QString& title, int periodMs,
                           std::vector<int> tooltipIds, std::unique_ptr<PageModel> model,
                           Rewrite rewrite, QWidget* parent)
    : CTimedPage(app, dialogId, title, periodMs, std::move(tooltipIds), parent),
      model_(std::move(model)), shown_(rewrite) {
}

CRefreshPage::~CRefreshPage() {
    waitForModemCalls();
}

void CRefreshPage::showField(QWidget* control, const PageField& field) {
    if (const auto* text = std::get_if<std::string>(&field.value)) {
        if (auto* label = qobject_cast<QLabel*>(control)) {
            showText(label, translatedText(*text));
        }
    } else if (auto* box = qobject_cast<QAbstractButton*>(control)) {
        box->setChecked(std::get<bool>(field.value));
    }
}

void CRefreshPage::initialisePage() {
    model_->clear();
    // The shown copy starts from the cleared model's fields, so the first refresh compares against
    // those rather than values from an earlier activation.
    shown_.reset(model_->fields());
    // The form's initial texts are announced with their captions too.
    for (const PageField& field : shown_.shown()) {
        if (auto* label = qobject_cast<QLabel*>(control(field.controlId))) {
            nameWithValue(label);
        }
    }
    initialiseForm();
}

void CRefreshPage::refreshPage(bool activation) {
    if (!inFlight_.tryStart()) {
        // A busy activation is remembered: if a later tick starts with activation false, the
        // exchange yields true and clears the flag, so that refresh still counts as an activation.
        activationPending_ = activationPending_ || activation;
        return;
    }
    activation = activation || std::exchange(activationPending_, false);
    modemCaller().post([this, activation] {
        if (fetchFields(activation)) {
            inFlight_.writesReady();
            deliver([this] { applyWrites(); });
        } else {
            inFlight_.endWithoutWrites();
        }
    });
}

bool CRefreshPage::fetchFields(bool activation) {
    if (app().isClosing()) {
        return false;
    }
    modem::ModemLibrary& modem = app().modem();
    const std::int32_t lineState = queryLineState(modem);
    std::lock_guard lock(app().appletLock());
    // Closing is checked again under the lock because the sheet may have begun closing while this
    // job waited for the lock.
    if (app().isClosing() || !shown_.startRefresh(lineState, activation)) {
        return false;
    }
    model_->fetch(modem, RefreshContext{lineState, activation, &app().closingFlag()});
    if (app().isClosing()) {
        return false;
    }
    // The fields, the copy of what is shown and the writes keep their
    // storage from one refresh to the next.
    model_->writeFields(next_);
    // Writing a field with the value it shows changes no control.
    const bool changed =
        activation || shown_.rewrite() != Rewrite::Always || next_ != shown_.shown();
    return shown_.update(lineState, next_, writes_) && changed;
}

void CRefreshPage::applyWrites() {
    // Returns without ending the refresh when the in-flight state does not accept this delivery.
    if (!inFlight_.writesArrived()) {
        return;
    }
    // Nothing is written once the sheet is closing.
    if (!app().isClosing()) {
        for (const PageField& field : writes_) {
            showField(control(field.controlId), field);
        }
    }
    // The refresh ends even when closing skipped the writes, so the page never stays in flight.
    inFlight_.end();
}

} // namespace linkpanel
