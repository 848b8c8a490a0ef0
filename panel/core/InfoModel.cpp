#include "InfoModel.h"

#include "panel/modem/Conversions.h"
#include "panel/modem/LinkPanelStrings.h"
#include "panel/modem/TextIds.h"

#include <array>
#include <span>

namespace linkpanel {

std::string firmwareText(const std::string& firmware) {
    return firmware.empty() ? std::string(modem::linkPanelText(modem::textid::kFirmwareUnknown))
                            : firmware;
}

void InfoModel::clear() {
    fetched_ = false;
    firmware_.clear();
    identity_ = {};
    modulation_ = kNoModulation;
}

void InfoModel::fetch(modem::ModemLibrary& modem, const RefreshContext& context) {
    if (firmware_.empty()) {
        fetchFirmware(modem);
    }
    if (context.closingNow()) {
        return;
    }
    if (context.lineState == modem::kShowtimeL0) {
        fetchFarEnd(modem);
    } else {
        identity_ = {};
        modulation_ = kNoModulation;
    }
    fetched_ = true;
}

PageFields InfoModel::fields() const {
    if (!fetched_) {
        const std::string zero = "0";
        return {{infoctl::kFirmwareVersion, std::string()},
                {infoctl::kVendorCode, zero},
                {infoctl::kVendorCountryCode, zero},
                {infoctl::kItuRevision, zero},
                {infoctl::kVendorSpecific, zero}};
    }
    const modem::FarEndIdentityTexts farEnd = modem::farEndIdentityTexts(identity_, modulation_);
    return {{infoctl::kFirmwareVersion, firmwareText(firmware_)},
            {infoctl::kVendorCode, farEnd.vendor},
            {infoctl::kVendorCountryCode, farEnd.countryCode},
            {infoctl::kItuRevision, farEnd.standardRevision},
            {infoctl::kVendorSpecific, farEnd.vendorSpecific}};
}

void InfoModel::fetchFirmware(modem::ModemLibrary& modem) {
    // The text is taken whatever the call returns: a failed call leaves the
    // zeroed buffer, which reads as no text.
    std::array<std::byte, modem::kFirmwareVersionSize> bytes{};
    modem.MswGetData(static_cast<std::int32_t>(modem::MswDataSelector::FirmwareVersion),
                     bytes.data());
    firmware_ = modem::decodeFirmwareVersion(bytes);
}

void InfoModel::fetchFarEnd(modem::ModemLibrary& modem) {
    std::array<std::byte, modem::kFarEndIdentitySize> identity{};
    if (modem.MswGetData(static_cast<std::int32_t>(modem::MswDataSelector::FarEndIdentity),
                         identity.data()) == 0) {
        identity_ = modem::FarEndIdentity::decode(
            std::span<const std::byte, modem::kFarEndIdentitySize>(identity));
    } else {
        identity_ = {};
    }
    std::array<std::byte, modem::kNearEndLineDataSize> nearEnd{};
    if (modem.MswGetData(static_cast<std::int32_t>(modem::MswDataSelector::NearEndLineData),
                         nearEnd.data()) == 0) {
        modulation_ = modem::NearEndLineData::decode(
                          std::span<const std::byte, modem::kNearEndLineDataSize>(nearEnd))
                          .modulation;
    } else {
        modulation_ = kNoModulation;
    }
}

} // namespace linkpanel
