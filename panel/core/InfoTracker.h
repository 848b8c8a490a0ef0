#pragma once

// What the Information page shows of the modem: the firmware version, asked
// for in any line state until a text has come once, and the far-end modem's
// identity in the layout its modulation selects. Both are written only when
// the line state differs from the one seen at the last refresh.

#include "StatusDisplay.h"
#include "panel/modem/ModemLibrary.h"
#include "panel/modem/Records.h"

#include <cstdint>
#include <string>
#include <vector>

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

class InfoTracker {
public:
    // Forgets the state seen last, so the next refresh writes the fields.
    void forgetState() { lastState_ = -1; }

    // The writes of one refresh for the line state just queried (the
    // connection the query opened stays open for the requests): none while
    // the state is the one seen last; otherwise the firmware version, then
    // the four far-end fields.
    std::vector<ControlText> refresh(modem::ModemLibrary& modem, std::int32_t modemState);

    std::int32_t lastState() const { return lastState_; }
    const std::string& firmware() const { return firmware_; }
    const modem::FarEndIdentity& identity() const { return identity_; }
    std::uint32_t modulation() const { return modulation_; }

private:
    void fetchFirmware(modem::ModemLibrary& modem);
    void fetchFarEnd(modem::ModemLibrary& modem);

    std::int32_t lastState_ = -1;
    std::string firmware_;
    modem::FarEndIdentity identity_;
    std::uint32_t modulation_ = kNoModulation;
};

} // namespace linkpanel
