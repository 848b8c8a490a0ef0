#include "CErrorPage.h"

#include "panel/core/ErrorPageModel.h"
#include "ui_ErrorPage.h"

namespace linkpanel {

using namespace errorctl;

CErrorPage::CErrorPage(CPanelApp& app, QWidget* parent)
    : CRefreshPage(app, kDialogId, tr("Errors"), kRefreshPeriodMs,
                   {kNearFecFast, kNearCrcFast, kNearHecFast, kFarFecFast, kFarCrcFast, kFarHecFast,
                    kNearFecInterleaved, kNearCrcInterleaved, kNearHecInterleaved,
                    kFarFecInterleaved, kFarCrcInterleaved, kFarHecInterleaved},
                   std::make_unique<ErrorPageModel>(), Rewrite::ChangedFields, parent),
      ui_(std::make_unique<Ui::CErrorPage>()) {
    ui_->setupUi(this);
}

CErrorPage::~CErrorPage() = default;

} // namespace linkpanel
