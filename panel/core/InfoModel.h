#pragma once

// What the Information page shows of the modem: the firmware version, asked
// for in any line state until a text has come once, and the far-end modem's
// identity in the layout its modulation selects. The page runs it with the
// state-change rewrite rule, so a refresh asks the modem only when the line
// state has changed (or the page has just become visible).

#include "PageModel.h"
#include "panel/modem/Records.h"

#include <cstdint>
#include <string>

namespace linkpanel {

// Control identifiers of the Information page (dialog 106).
namespace infoctl {
inline constexpr int kVendorCode = 1044;
inline constexpr int kVendorCountryCode = 1045;
inline constexpr int kItuRevision = 1046;
inline constexpr int kVendorSpecific = 1047;
inline constexpr int kPackageName = 1050;
inline constexpr int kPackageVersion = 1051;
inline constexpr int kProvider = 1052;
inline constexpr int kCopyright = 1053;
inline constexpr int kFirmwareVersion = 1054;
inline constexpr int kPicture = 1067;
} // namespace infoctl

// The modulation that leaves the far-end fields empty.
inline constexpr std::uint32_t kNoModulation = static_cast<std::uint32_t>(-1);

// The firmware version as shown: the text, or "Unknown" when there is none.
std::string firmwareText(const std::string& firmware);

class InfoModel : public PageModel {
public:
    void clear() override;
    // Asks for the firmware version (until one came) and, in SHOWTIME_L0,
    // the far-end identity; in any other state the identity is emptied.
    void fetch(modem::ModemLibrary& modem, const RefreshContext& context) override;
    // The firmware version, then the far-end fields 1044 to 1047; before
    // the first fetch, what the form shows: nothing and "0" four times.
    void writeFields(PageFields& fields) const override;

    const std::string& firmware() const { return firmware_; }
    const modem::FarEndIdentity& identity() const { return identity_; }
    std::uint32_t modulation() const { return modulation_; }

private:
    void fetchFirmware(modem::ModemLibrary& modem);
    void fetchFarEnd(modem::ModemLibrary& modem);

    bool fetched_ = false; // the modem has been asked once since clear()
    std::string firmware_;
    modem::FarEndIdentity identity_;
    std::uint32_t modulation_ = kNoModulation;
};

} // namespace linkpanel
