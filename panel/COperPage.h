#pragma once

#include "CRefreshPage.h"

#include <memory>

namespace linkpanel {

namespace Ui {
class COperPage;
}

// The Line page (dialog 102, form resources/panel/forms/OperPage.ui): the
// subscriber line, set once from the useISDN setting, and the modulation and
// operational data of both directions, every control rewritten every 2000 ms
// while the page is visible.
class COperPage : public CRefreshPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 102;
    static constexpr int kRefreshPeriodMs = 2000;

    explicit COperPage(CPanelApp& app, QWidget* parent = nullptr);
    ~COperPage() override;

protected:
    void initialiseForm() override;

private:
    std::unique_ptr<Ui::COperPage> ui_;
};

} // namespace linkpanel
