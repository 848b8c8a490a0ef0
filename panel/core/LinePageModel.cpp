/*
 * Holds the Line page's two line-data records, refreshed by fetch and turned by writeFields into
 * the nine texts of the page's controls. fetch clears first, so a refresh outside SHOWTIME_L0
 * leaves cleared records, and writeFields formats whatever the last fetch left.
 */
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
    // Checked between the two requests so a closing page does not wait for the second one; the
    // far-end record then stays cleared.
    if (context.closingNow()) {
        return;
    }
    fetchRecord<modem::FarEndLineData, modem::kFarEndLineDataSize>(modem, Sel::FarEndLineData,
                                                                   farEnd_);
}

void LinePageModel::writeFields(PageFields& fields) const {
    using namespace linectl;
    // Downstream and upstream are both derived from the pair of records at once, then each is
    // formatted with the panel's precision.
    const modem::LineDirections directions = modem::mapLineDirections(nearEnd_, farEnd_);
    const modem::LineDirectionTexts down =
        modem::formatLineDirection(directions.downstream, modem::kPanelPrecision);
    const modem::LineDirectionTexts up =
        modem::formatLineDirection(directions.upstream, modem::kPanelPrecision);
    // Fixed slots: index 0 is the modulation, 1 to 4 downstream and 5 to 8 upstream, each tagged
    // with its control identifier.
    fields.resize(9);
    setTextField(fields[0], kModulation,
                 modem::linkPanelText(modem::ModulationTextId(nearEnd_.modulation)));
    setTextField(fields[1], kDownCapacity, down.capacityOccupation);
    setTextField(fields[2], kDownMargin, down.noiseMargin);
    setTextField(fields[3], kDownAttenuation, down.attenuation);
    setTextField(fields[4], kDownPower, down.outputPower);
    setTextField(fields[5], kUpCapacity, up.capacityOccupation);
    setTextField(fields[6], kUpMargin, up.noiseMargin);
    setTextField(fields[7], kUpAttenuation, up.attenuation);
    setTextField(fields[8], kUpPower, up.outputPower);
}

std::string subscriberLineText(std::int32_t useIsdn) {
    // Depends only on the setting, not on modem data, so fetch never touches it.
    return std::string(modem::linkPanelText(modem::SubscriberLineTextId(useIsdn)));
}

} // namespace linkpanel
