/*
 * Builds the Errors page. It hands the base page its dialog id, title, period, the twelve counter
 * control ids, an error model and the changed-fields mode, builds the form, and then gives each
 * counter label its own holder.
 */
#include "CErrorPage.h"

#include "CValueHolder.h"
#include "panel/core/ErrorPageModel.h"
#include "ui_ErrorPage.h"

#include <QLabel>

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
    // Counters of a line with errors change every second: each repaints itself only.
    for (const ErrorCounterField& field : kErrorCounterFields) {
        // The loop follows kErrorCounterFields, not the id list passed to the base. qobject_cast
        // yields null for a control that is not a QLabel.
        CValueHolder::hold(qobject_cast<QLabel*>(control(field.controlId)));
    }
}

CErrorPage::~CErrorPage() = default;

} // namespace linkpanel
