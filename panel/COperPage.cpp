/*
 * Builds the Line page. It hands the base page the ten line control ids, a LinePageModel and the
 * always-rewrite mode. initialiseForm then sets the subscriber-line text once, from the applet's
 * useIsdn option, translated.
 */
#include "COperPage.h"

#include "CPanelApp.h"
#include "PanelText.h"
#include "panel/core/LinePageModel.h"
#include "ui_OperPage.h"

namespace linkpanel {

using namespace linectl;

COperPage::COperPage(CPanelApp& app, QWidget* parent)
    : CRefreshPage(app, kDialogId, tr("Line"), kRefreshPeriodMs,
                   {kSubscriberLine, kModulation, kDownCapacity, kDownMargin, kDownAttenuation,
                    kDownPower, kUpCapacity, kUpMargin, kUpAttenuation, kUpPower},
                   std::make_unique<LinePageModel>(), Rewrite::Always, parent),
      ui_(std::make_unique<Ui::COperPage>()) {
    ui_->setupUi(this);
}

COperPage::~COperPage() = default;

void COperPage::initialiseForm() {
    // A package setting, not a measurement: no refresh touches it.
    showText(ui_->ctl1066, translatedText(subscriberLineText(app().useIsdn())));
}

} // namespace linkpanel
