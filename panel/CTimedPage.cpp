/*
 * Maps CPropertyPage's four hooks onto the page's own initialisePage, refreshPage and readBack,
 * with the page's period and tooltip list kept from the constructor.
 */
#include "CTimedPage.h"

namespace linkpanel {

CTimedPage::CTimedPage(CPanelApp& app, int dialogId, const QString& title, int periodMs,
                       std::vector<int> tooltipIds, QWidget* parent)
    : CPropertyPage(app, dialogId, title, parent), periodMs_(periodMs),
      tooltipIds_(std::move(tooltipIds)) {
}

void CTimedPage::onInitialise() {
    addTooltips(tooltipIds_);
    initialisePage();
}

void CTimedPage::onActivate() {
    refreshPage(true);
    startPageTimer(periodMs_);
}

bool CTimedPage::onDeactivate() {
    stopPageTimer();
    // The timer is stopped before readBack, so no refresh runs while a prompt is up; a refusal
    // starts it again.
    if (!readBack()) {
        startPageTimer(periodMs_);
        return false;
    }
    return true;
}

void CTimedPage::onTimer() {
    refreshPage(false);
}

} // namespace linkpanel
