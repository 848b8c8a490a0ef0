#pragma once

#include "CRefreshPage.h"

#include <memory>

namespace linkpanel {

namespace Ui {
class CErrorPage;
}

// The Errors page (dialog 103, form resources/panel/forms/ErrorPage.ui): the
// twelve error counters of both ends and both channels, refreshed every
// 1000 ms while the page is visible; a counter is redrawn only when it changed.
class CErrorPage : public CRefreshPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 103;
    static constexpr int kRefreshPeriodMs = 1000;

    explicit CErrorPage(CPanelApp& app, QWidget* parent = nullptr);
    ~CErrorPage() override;

private:
    std::unique_ptr<Ui::CErrorPage> ui_;
};

} // namespace linkpanel
