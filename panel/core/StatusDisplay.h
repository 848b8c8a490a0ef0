#pragma once

// What the Status page shows, as a pure function of the record it showed last
// and the record just read: the texts to write into its controls and the
// buttons to enable or disable. Only what changed is written.

#include "panel/modem/Records.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace linkpanel {

// Control identifiers of the Status page (dialog 101).
namespace statusctl {
inline constexpr int kModemState = 1001;
inline constexpr int kRemoteReport = 1002;
inline constexpr int kLastFailure = 1003;
inline constexpr int kStart = 1004;
inline constexpr int kStop = 1005;
inline constexpr int kNearFastRate = 1006;
inline constexpr int kFarFastRate = 1007;
inline constexpr int kNearInterleavedRate = 1008;
inline constexpr int kFarInterleavedRate = 1009;
inline constexpr int kTimeConnected = 1065;
inline constexpr int kPicture = 1067;
} // namespace statusctl

// The four actual bit rates in kbps, in the order of their selectors 6, 7, 8, 9:
// near end fast, far end fast, near end interleaved, far end interleaved.
using BitRates = std::array<std::uint16_t, 4>;

inline constexpr std::array<int, 4> kBitRateControls = {
    statusctl::kNearFastRate, statusctl::kFarFastRate, statusctl::kNearInterleavedRate,
    statusctl::kFarInterleavedRate};

struct ControlText {
    int controlId = 0;
    std::string text;
    bool operator==(const ControlText&) const = default;
};

struct ControlEnable {
    int controlId = 0;
    bool enabled = false;
    bool operator==(const ControlEnable&) const = default;
};

// The writes of one poll, in the order the page makes them.
struct StatusUpdate {
    std::vector<ControlText> texts;
    std::vector<ControlEnable> enables;
    bool operator==(const StatusUpdate&) const = default;
};

// The record the page starts with: every code at -3, which no modem reports,
// so that the first poll writes every field.
modem::MswStateInfo initialShownStateInfo();

// The record shown when MswGetStateInfo fails with the given result: blank
// state and report, the failure decoded from the result ("No hardware
// detected" for -1), no time connected.
modem::MswStateInfo substituteStateInfo(std::int32_t result);

// The bit rates are read only on the poll where the state changes into
// SHOWTIME_L0.
bool bitRatesWanted(const modem::MswStateInfo& shown, const modem::MswStateInfo& next);

// The control writes and enable changes that take the page from showing
// `shown` to showing `next`. newRates are the rates read for this poll; they
// are shown only when the state changed, and as 0 unless it changed into
// SHOWTIME_L0.
StatusUpdate statusDisplayUpdate(const modem::MswStateInfo& shown, const modem::MswStateInfo& next,
                                 const BitRates& newRates);

// The texts of single fields, shared by the page and adslstat.
std::string modemStateText(std::int32_t modemState);
std::string remoteReportText(std::int32_t remoteReport);
std::string lastFailureText(std::int32_t failureCode, std::int32_t failureKind);
std::string timeConnectedText(std::uint64_t ticks);
std::string bitRateText(std::uint16_t kbps);
// "Start" is offered only while the line is idle, "Stop" while it is
// activating or in SHOWTIME_L0 (states 1 to 9).
bool startEnabled(std::int32_t modemState);
bool stopEnabled(std::int32_t modemState);

} // namespace linkpanel
