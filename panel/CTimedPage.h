#pragma once

#include "CPropertyPage.h"

#include <vector>

namespace linkpanel {

// The timer part shared by the polled pages.
//
//   initialise  each listed control gets its tooltip (the string numbered
//               like the control), then initialisePage();
//   activate    one refresh at once (refreshPage(true)), then timer 1 with
//               the page's period, each event one refreshPage(false);
//   deactivate  the timer stops, then readBack(); when that refuses, the
//               page stays visible and its timer runs again.
//
// So a page that is not visible never talks to the modem.
class CTimedPage : public CPropertyPage {
    Q_OBJECT

public:
    CTimedPage(CPanelApp& app, int dialogId, const QString& title, int periodMs,
               std::vector<int> tooltipIds, QWidget* parent = nullptr);

    int period() const { return periodMs_; }

protected:
    // Runs once, when the page is first shown, after the tooltips are set.
    virtual void initialisePage() {}
    // One refresh; activation is true for the one that runs as the page
    // becomes the visible one.
    virtual void refreshPage(bool activation) = 0;
    // The page's fields are taken back as it is left; false keeps it visible.
    virtual bool readBack() { return true; }

private:
    void onInitialise() final;
    void onActivate() final;
    bool onDeactivate() final;
    void onTimer() final;

    int periodMs_;
    std::vector<int> tooltipIds_;
};

} // namespace linkpanel
