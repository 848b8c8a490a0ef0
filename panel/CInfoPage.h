#pragma once

#include "CRefreshPage.h"

#include <memory>

namespace linkpanel {

namespace Ui {
class CInfoPage;
}

// The Information page (dialog 106): the installed package, the modem's
// firmware version and the far-end modem's identity. The package block is
// written once; the firmware version and the identity are rewritten when
// the line state changes and as the page becomes visible (unless the line
// state cannot be read then: the page keeps what it shows).
class CInfoPage : public CRefreshPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 106;
    static constexpr int kPeriodMs = 1000;
    static constexpr int kBitmapId = 1100;
    // The companion library's name for the package.
    static constexpr int kCompanionNameId = 60;

    explicit CInfoPage(CPanelApp& app, QWidget* parent = nullptr);
    ~CInfoPage() override;

protected:
    void initialiseForm() override;

private:
    std::unique_ptr<Ui::CInfoPage> form_;
};

} // namespace linkpanel
