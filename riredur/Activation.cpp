/*
 * Derives the modem's status from the stored line phase and the clock, keeping no state of its
 * own. lineStatus picks a branch by phase; an active line goes to failingActivation under Loss and
 * to training otherwise, with retrains only under Noise. Idle and stopping lines start from idle,
 * so the last remote report and failure stay visible.
 */
#include "Activation.h"

#include <algorithm>
#include <cmath>

namespace riredur {

namespace {

LineStatus idle(const LineState& state) {
    LineStatus status;
    status.modemState = code::kIdle;
    status.remoteReport = state.remoteReport;
    status.failureCode = state.failureCode;
    status.failureKind = state.failureKind;
    return status;
}

// No signal from the far end: attempts that time out, one after another.
LineStatus failingActivation(double elapsed) {
    LineStatus status;
    status.active = true;
    // E.g. elapsed 23 s: attempt 2, phase 3 s, so LISTENING; the failure shows only once the first
    // 10 s attempt is over.
    const double attempts = std::floor(elapsed / timing::kLossCycle);
    const double phase = elapsed - attempts * timing::kLossCycle;
    status.modemState = phase < timing::kLossListening ? code::kListening : code::kActivating;
    if (attempts >= 1.0) {
        status.failureCode = code::kFailureNoLock;
        status.failureKind = code::kKindActivationTimeout;
    }
    return status;
}

LineStatus training(double elapsed, double activationStart, bool retrains,
                    std::int32_t handshakeState) {
    LineStatus status;
    status.active = true;
    // One cycle is 56 s: 11 s of training and 45 s of showtime. Without Noise, cycles stays 0, so
    // showtime lasts for good once phase passes 11 s.
    const double cycle = timing::kTraining + timing::kShowtimeUnderNoise;
    const double cycles = retrains ? std::floor(elapsed / cycle) : 0.0;
    const double phase = elapsed - cycles * cycle;
    const bool retrain = cycles >= 1.0;
    if (retrain) {
        status.failureCode = code::kFailureIncompatibleLine;
        status.failureKind = code::kKindPersistentFaults;
    }
    // E.g. Noise at elapsed 57 s: cycles 1, phase 1 s, so showtimeSeconds is 45 and the state is
    // kRestarting with a restart request.
    status.showtimeSeconds =
        cycles * timing::kShowtimeUnderNoise + std::max(0.0, phase - timing::kTraining);
    if (phase < timing::kListening) {
        status.modemState = retrain ? code::kRestarting : code::kListening;
        status.remoteReport = retrain ? code::kReportRestartRequest : code::kReportNone;
    } else if (phase < timing::kActivating) {
        status.modemState = code::kActivating;
        status.remoteReport = code::kReportPeerFound;
    } else if (phase < timing::kHandshaking) {
        status.modemState = handshakeState;
        status.remoteReport = code::kReportPeerFound;
    } else if (phase < timing::kTraining) {
        status.modemState = code::kInitializing;
        status.remoteReport = code::kReportInitializing;
    } else {
        status.modemState = code::kShowtime;
        status.remoteReport = code::kReportShowtime;
        status.showtime = true;
        status.linkUpAt = activationStart + cycles * cycle + timing::kTraining;
        // True in the last 5 s of each 56 s cycle, from phase 51 s on.
        status.aboutToDrop = retrains && phase >= cycle - timing::kDefectWarning;
    }
    return status;
}

} // namespace

LineStatus lineStatus(const LineState& state, Impairment impairment, std::uint32_t modulation,
                      double stopDelaySeconds, double now) {
    switch (state.phase) {
    case LinePhase::Fresh:
        return LineStatus{};
    case LinePhase::Idle:
        return idle(state);
    case LinePhase::Stopping: {
        // The stop shows L3 until its delay plus 5 s of grace has passed; after that, the line
        // reads idle.
        if (now > state.stopStarted + stopDelaySeconds + timing::kStopGrace) {
            LineStatus status = idle(state);
            status.remoteReport = code::kReportL3Executed;
            return status;
        }
        LineStatus status = idle(state);
        status.modemState = code::kL3;
        status.remoteReport = code::kReportL3Executed;
        return status;
    }
    case LinePhase::Active:
        break;
    }
    // A clock reading before activationStart counts as the start itself.
    const double elapsed = std::max(0.0, now - state.activationStart);
    if (impairment == Impairment::Loss) {
        return failingActivation(elapsed);
    }
    // Modulation 1 or 256 selects the ANSI handshake state; any other value selects
    // kGhsHandshaking.
    const bool ansi = modulation == 1 || modulation == 256;
    return training(elapsed, state.activationStart, impairment == Impairment::Noise,
                    ansi ? code::kAnsiHandshaking : code::kGhsHandshaking);
}

} // namespace riredur
