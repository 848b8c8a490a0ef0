#pragma once

#include "CRefreshPage.h"

#include <memory>

namespace linkpanel {

namespace Ui {
class CDefectPage;
}

// The Defects page (dialog 104, form resources/panel/forms/DefectPage.ui): the
// near-end and far-end line defects and the far end's dying gasp as boxes the
// user cannot toggle, refreshed every 1000 ms while the page is visible; a box
// is redrawn only when its mark changed.
class CDefectPage : public CRefreshPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 104;
    static constexpr int kRefreshPeriodMs = 1000;

    explicit CDefectPage(CPanelApp& app, QWidget* parent = nullptr);
    ~CDefectPage() override;

private:
    std::unique_ptr<Ui::CDefectPage> ui_;
};

} // namespace linkpanel
