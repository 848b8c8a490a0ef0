#include "InformationSection.h"

#include "TextRows.h"
#include "panel/core/ModemQueries.h"
#include "panel/modem/LinkPanelStrings.h"
#include "panel/modem/TextIds.h"

#include <array>

namespace adslstat {

namespace {

std::string fetchFirmware(modem::ModemLibrary& modem) {
    std::array<std::byte, modem::kFirmwareVersionSize> bytes{};
    if (modem.MswGetData(static_cast<std::int32_t>(modem::MswDataSelector::FirmwareVersion),
                         bytes.data()) != 0) {
        return {};
    }
    return modem::decodeFirmwareVersion(bytes);
}

} // namespace

void InformationSection::read(modem::ModemLibrary& modem,
                              const linkpanel::RefreshContext& context) {
    firmware_ = fetchFirmware(modem);
    if (firmware_.empty()) {
        firmware_ = std::string(modem::linkPanelText(modem::textid::kFirmwareUnknown));
    }
    farEnd_ = {};
    if (context.lineState != modem::kShowtimeL0) {
        return;
    }
    // The layout of the identity follows the modulation of the near-end line data.
    using Sel = modem::MswDataSelector;
    modem::NearEndLineData nearEnd;
    if (!linkpanel::fetchRecord<modem::NearEndLineData, modem::kNearEndLineDataSize>(
            modem, Sel::NearEndLineData, nearEnd)) {
        return;
    }
    modem::FarEndIdentity identity;
    linkpanel::fetchRecord<modem::FarEndIdentity, modem::kFarEndIdentitySize>(
        modem, Sel::FarEndIdentity, identity);
    farEnd_ = modem::farEndIdentityTexts(identity, nearEnd.modulation);
}

void InformationSection::appendText(std::string& out) const {
    appendHeading(out, "ADSL Package Information");
    appendRow(out, "Firmware Version:", firmware_);
    appendHeading(out, "Far End Modem Identification");
    appendRow(out, "Vendor Code:", farEnd_.vendor);
    appendRow(out, "Vendor Country Code:", farEnd_.countryCode);
    appendRow(out, "ITU Revision Number:", farEnd_.standardRevision);
    appendRow(out, "Vendor Specific Info:", farEnd_.vendorSpecific);
}

void InformationSection::addJson(linkpanel::JsonObject& root) const {
    linkpanel::JsonObject farEnd(root.depth() + 1);
    farEnd.str("vendorCode", farEnd_.vendor)
        .str("vendorCountryCode", farEnd_.countryCode)
        .str("ituRevisionNumber", farEnd_.standardRevision)
        .str("vendorSpecificInfo", farEnd_.vendorSpecific);
    root.str("firmwareVersion", firmware_).object("farEndIdentity", farEnd);
}

} // namespace adslstat
