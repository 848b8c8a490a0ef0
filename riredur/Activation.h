#pragma once

// The line's activation as a function of the stored state and the clock:
// the training states after MswStart, showtime, and the retrains or failed
// activations that an impairment brings.

#include "LineState.h"
#include "Scenario.h"

#include <cstdint>

namespace riredur {

namespace timing {
inline constexpr double kListening = 2.0;           // LISTENING (or RESTARTING on a retrain)
inline constexpr double kActivating = 4.0;          // ACTIVATING until here
inline constexpr double kHandshaking = 7.0;         // handshake until here
inline constexpr double kTraining = 11.0;           // INITIALIZING until here, then showtime
inline constexpr double kShowtimeUnderNoise = 45.0; // then the line is brought down
inline constexpr double kDefectWarning = 5.0;       // defects shown before a drop
inline constexpr double kLossCycle = 10.0;          // a failed activation attempt
inline constexpr double kLossListening = 4.0;
inline constexpr double kStopGrace = 5.0; // a stop left unfinished counts as done after this
} // namespace timing

namespace code {
inline constexpr std::int32_t kIdle = 0;
inline constexpr std::int32_t kL3 = 1;
inline constexpr std::int32_t kListening = 2;
inline constexpr std::int32_t kActivating = 3;
inline constexpr std::int32_t kGhsHandshaking = 4;
inline constexpr std::int32_t kAnsiHandshaking = 5;
inline constexpr std::int32_t kInitializing = 6;
inline constexpr std::int32_t kRestarting = 7;
inline constexpr std::int32_t kShowtime = 9;

inline constexpr std::int32_t kReportNone = -1;
inline constexpr std::int32_t kReportPeerFound = 0;
inline constexpr std::int32_t kReportRestartRequest = 1;
inline constexpr std::int32_t kReportInitializing = 3;
inline constexpr std::int32_t kReportShowtime = 4;
inline constexpr std::int32_t kReportL3Executed = 5;

inline constexpr std::int32_t kFailureIncompatibleLine = 5;
inline constexpr std::int32_t kFailureNoLock = 10;
inline constexpr std::int32_t kKindActivationTimeout = 5;
inline constexpr std::int32_t kKindPersistentFaults = 7;

inline constexpr std::uint32_t kGdmt = 2;
inline constexpr std::uint32_t kGlite = 8;
} // namespace code

struct LineStatus {
    std::int32_t modemState = code::kIdle;
    std::int32_t remoteReport = code::kReportNone;
    std::int32_t failureCode = -1;
    std::int32_t failureKind = -1;
    bool active = false; // an activation runs (training or showtime)
    bool showtime = false;
    double linkUpAt = 0.0;        // clock seconds of the current link up
    double showtimeSeconds = 0.0; // showtime in the current activation, all retrains summed
    bool aboutToDrop = false;     // the last seconds before the line is brought down
};

// modulation decides the handshake state (ANSI and ETSI lines use their own).
LineStatus lineStatus(const LineState& state, Impairment impairment, std::uint32_t modulation,
                      double stopDelaySeconds, double now);

} // namespace riredur
