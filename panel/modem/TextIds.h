#pragma once

// Line codes to string identifiers of the panel's string table. Pure
// functions: no state, nothing touched outside the arguments.

#include <cstdint>

namespace modem {

namespace textid {
inline constexpr int kFirstState = 3;         // "IDLE" .. "ESCAPE" for states 0..14
inline constexpr int kFirstRemoteReport = 18; // "Peer ATU Found" .. for reports 0..12
inline constexpr int kStateUnknown = 44;      // "UNKNOWN"
inline constexpr int kReportUnknown = 45;     // "Unknown"
inline constexpr int kFailureUnknown = 46;    // "Unknown failure"
inline constexpr int kNoHardware = 47;        // "No hardware detected"
inline constexpr int kBlank = 48;             // " ", nothing to report
inline constexpr int kProfileUnknown = 49;    // "Unknown", the Setup page's first entry
inline constexpr int kFirmwareUnknown = 56;   // "Unknown", for an empty firmware version
inline constexpr int kPciHardwareFailure = 63;
inline constexpr int kUsbHardwareFailure = 64;
inline constexpr int kPots = 65;
inline constexpr int kIsdn = 66;
inline constexpr int kUsbBandwidthUnavailable = 67;
} // namespace textid

// -1 blank, 0..14 the state names, anything else (other negatives too) "UNKNOWN".
int StateTextId(std::int32_t modemState);

// -1 blank, 0..12 the report names, anything else "Unknown".
int RemoteReportTextId(std::int32_t remoteReport);

// Hardware codes first, then "no failure", then the dedicated kinds, then the
// diagnostic codes 5, 10 .. 50; anything else "Unknown failure".
int FailureTextId(std::int32_t failureCode, std::int32_t failureKind);

// ANSI, G.dmt, G.Lite, ETSI, G.dmt Annex B; anything else blank.
int ModulationTextId(std::uint32_t modulation);

// "ISDN" for a non-zero useISDN setting, "POTS" for zero.
int SubscriberLineTextId(std::int32_t useIsdn);

} // namespace modem
