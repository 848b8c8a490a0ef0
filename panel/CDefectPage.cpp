/*
 * Builds the Defects page. It hands the base page its dialog id, title, refresh period, the eleven
 * defect control ids, a defect model and the changed-fields rewrite mode, and then builds the
 * generated form on the page.
 */
#include "CDefectPage.h"

#include "panel/core/DefectPageModel.h"
#include "ui_DefectPage.h"

namespace linkpanel {

using namespace defectctl;

CDefectPage::CDefectPage(CPanelApp& app, QWidget* parent)
    : CRefreshPage(app, kDialogId, tr("Defects"), kRefreshPeriodMs,
                   {kNearLossOfCellDelineation, kNearLossOfMargin, kNearLossOfFrame,
                    kNearLossOfPower, kNearLossOfSignal, kFarLossOfCellDelineation,
                    kFarLossOfMargin, kFarLossOfFrame, kFarLossOfPower, kFarLossOfSignal,
                    kFarDyingGasp},
                   std::make_unique<DefectPageModel>(), Rewrite::ChangedFields, parent),
      ui_(std::make_unique<Ui::CDefectPage>()) {
    ui_->setupUi(this);
}

// Defined here, where Ui::CDefectPage is a complete type, so the unique_ptr can delete it.
CDefectPage::~CDefectPage() = default;

} // namespace linkpanel
