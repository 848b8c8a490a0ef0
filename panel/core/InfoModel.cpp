/*
 * Holds and presents the Information page's firmware version and far-end identity. fetch asks for
 * the firmware only while none is held, stops early when the context is closing, and reads the
 * far-end identity and modulation only in SHOWTIME_L0, emptying them otherwise. fetched_ marks a
 * fetch that ran to the end, and until one has, writeFields shows the form's defaults.
 */
#include "InfoModel.h"

#include "panel/modem/Conversions.h"
#include "panel/modem/LinkPanelStrings.h"
#include "panel/modem/TextIds.h"

#include <array>
#include <span>

namespace linkpanel {

std::string firmwareText(const std::string& firmware) {
    // An empty text, meaning no firmware has come, shows as the kFirmwareUnknown text.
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
    // A failed call leaves firmware_ empty, so the firmware is asked for again on every fetch
    // until a text arrives.
    if (firmware_.empty()) {
        fetchFirmware(modem);
    }
    // Returning here skips setting fetched_, so a first fetch cut short leaves writeFields on its
    // defaults.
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

void InfoModel::writeFields(PageFields& fields) const {
    fields.resize(5);
    // The defaults are shown even when an interrupted fetch has already read firmware_.
    if (!fetched_) {
        setTextField(fields[0], infoctl::kFirmwareVersion, {});
        setTextField(fields[1], infoctl::kVendorCode, "0");
        setTextField(fields[2], infoctl::kVendorCountryCode, "0");
        setTextField(fields[3], infoctl::kItuRevision, "0");
        setTextField(fields[4], infoctl::kVendorSpecific, "0");
        return;
    }
    const modem::FarEndIdentityTexts farEnd = modem::farEndIdentityTexts(identity_, modulation_);
    setTextField(fields[0], infoctl::kFirmwareVersion, firmwareText(firmware_));
    setTextField(fields[1], infoctl::kVendorCode, farEnd.vendor);
    setTextField(fields[2], infoctl::kVendorCountryCode, farEnd.countryCode);
    setTextField(fields[3], infoctl::kItuRevision, farEnd.standardRevision);
    setTextField(fields[4], infoctl::kVendorSpecific, farEnd.vendorSpecific);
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
    // Status 0 counts as success. Each query falls back on its own, so the identity can be kept
    // while the modulation falls back to kNoModulation, or the reverse.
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
        // Of the near-end line data, only the modulation is kept.
        modulation_ = modem::NearEndLineData::decode(
                          std::span<const std::byte, modem::kNearEndLineDataSize>(nearEnd))
                          .modulation;
    } else {
        modulation_ = kNoModulation;
    }
}

} // namespace linkpanel
