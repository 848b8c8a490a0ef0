#include "LinePageModel.h"

#include "ModemQueries.h"
#include "panel/modem/Conversions.h"
#include "panel/modem/LinkPanelStrings.h"
#include "panel/modem/TextIds.h"

namespace linkpanel {

void LinePageModel::clear() {
    nearEnd_ = {};
    farEnd_ = {};
}

void LinePageModel::fetch(modem::ModemLibrary& modem, const RefreshContext& context) {
    clear();
    if (context.lineState != modem::kShowtimeL0) {
        return;
    }
    using Sel = modem::MswDataSelector;
    fetchRecord<modem::NearEndLineData, modem::kNearEndLineDataSize>(modem, Sel::NearEndLineData,
                                                                     nearEnd_);
    if (context.closingNow()) {
        return;
    }
    fetchRecord<modem::FarEndLineData, modem::kFarEndLineDataSize>(modem, Sel::FarEndLineData,
                                                                   farEnd_);
}

PageFields LinePageModel::fields() const {
    using namespace linectl;
    const modem::LineDirections directions = modem::mapLineDirections(nearEnd_, farEnd_);
    const modem::LineDirectionTexts down =
        modem::formatLineDirection(directions.downstream, modem::kPanelPrecision);
    const modem::LineDirectionTexts up =
        modem::formatLineDirection(directions.upstream, modem::kPanelPrecision);
    return {
        {kModulation,
         std::string(modem::linkPanelText(modem::ModulationTextId(nearEnd_.modulation)))},
        {kDownCapacity, down.capacityOccupation},
        {kDownMargin, down.noiseMargin},
        {kDownAttenuation, down.attenuation},
        {kDownPower, down.outputPower},
        {kUpCapacity, up.capacityOccupation},
        {kUpMargin, up.noiseMargin},
        {kUpAttenuation, up.attenuation},
        {kUpPower, up.outputPower},
    };
}

std::string subscriberLineText(std::int32_t useIsdn) {
    return std::string(modem::linkPanelText(modem::SubscriberLineTextId(useIsdn)));
}

} // namespace linkpanel
