/*
 * Turns Status page records into control writes. Small wrappers map each code to its text through
 * the modem string table, two builders make the starting and substitute records, and
 * statusDisplayUpdate compares the record last shown with the new one field by field, writing only
 * what differs. The caller keeps the shown record and must pass it back on the next poll for the
 * comparison to hold.
 */
#include "StatusDisplay.h"

#include "panel/modem/Conversions.h"
#include "panel/modem/LinkPanelStrings.h"
#include "panel/modem/TextIds.h"

namespace linkpanel {

namespace {

// Every field text goes through this lookup of the modem string table by text id, copied into a
// string the caller owns.
std::string text(int id) {
    return std::string(modem::linkPanelText(id));
}

// A code no modem reports, so every coded field of the first real record differs from it.
constexpr std::int32_t kNotShownYet = -3;
constexpr std::int32_t kNoHardwareResult = -1;
constexpr std::int32_t kNoHardwareFailure = -5;

} // namespace

modem::MswStateInfo initialShownStateInfo() {
    modem::MswStateInfo info;
    info.modemState = kNotShownYet;
    info.remoteReport = kNotShownYet;
    info.failureCode = kNotShownYet;
    info.failureKind = kNotShownYet;
    info.timeConnected = 0;
    return info;
}

modem::MswStateInfo substituteStateInfo(std::int32_t result) {
    modem::MswStateInfo info;
    info.modemState = -1;
    info.remoteReport = -1;
    // Only the -1 result is swapped for kNoHardwareFailure before decoding; any other result
    // becomes the failure code as it is, so a result of -2 shows as failure -2.
    info.failureCode = result == kNoHardwareResult ? kNoHardwareFailure : result;
    info.failureKind = -1;
    info.timeConnected = 0;
    return info;
}

bool bitRatesWanted(const modem::MswStateInfo& shown, const modem::MswStateInfo& next) {
    // True only on the poll that enters SHOWTIME_L0; staying in it or entering any other state
    // reads no rates.
    return next.modemState != shown.modemState && next.modemState == modem::kShowtimeL0;
}

std::string modemStateText(std::int32_t modemState) {
    return text(modem::StateTextId(modemState));
}

std::string remoteReportText(std::int32_t remoteReport) {
    return text(modem::RemoteReportTextId(remoteReport));
}

std::string lastFailureText(std::int32_t failureCode, std::int32_t failureKind) {
    return text(modem::FailureTextId(failureCode, failureKind));
}

std::string timeConnectedText(std::uint64_t ticks) {
    return modem::formatPanelTimeConnected(ticks);
}

std::string bitRateText(std::uint16_t kbps) {
    return modem::formatUnsigned(kbps);
}

bool startEnabled(std::int32_t modemState) {
    return modemState == static_cast<std::int32_t>(modem::ModemState::Idle);
}

bool stopEnabled(std::int32_t modemState) {
    // States 1 to kShowtimeL0 inclusive; state 0, negative substitute states and anything above
    // kShowtimeL0 disable Stop.
    return modemState >= 1 && modemState <= modem::kShowtimeL0;
}

namespace {

// The time connected counts ticks of 100 ns but shows whole seconds, and
// nothing for 0: a poll inside the same second leaves the text as it is, so
// it writes (and allocates and repaints) nothing.
bool timeConnectedTextChanged(std::uint64_t shown, std::uint64_t next) {
    constexpr std::uint64_t kTicksPerSecond = 10'000'000;
    // Moving between 0 and nonzero always changes the text, since 0 shows nothing, even inside the
    // first second (0 to 5,000,000 ticks).
    if ((shown == 0) != (next == 0)) {
        return true;
    }
    // Otherwise only whole seconds matter: 15,000,000 and 19,999,999 ticks both show 1 s, so no
    // write; 19,999,999 to 20,000,000 crosses into 2 s.
    return static_cast<std::uint32_t>(shown / kTicksPerSecond) !=
           static_cast<std::uint32_t>(next / kTicksPerSecond);
}

} // namespace

StatusUpdate statusDisplayUpdate(const modem::MswStateInfo& shown, const modem::MswStateInfo& next,
                                 const BitRates& newRates) {
    StatusUpdate update;
    // The state decides both its own text and the block of rates and buttons below, so it is
    // compared once.
    const bool stateChanged = next.modemState != shown.modemState;
    if (stateChanged) {
        update.texts.push_back({statusctl::kModemState, modemStateText(next.modemState)});
    }
    if (next.remoteReport != shown.remoteReport) {
        update.texts.push_back({statusctl::kRemoteReport, remoteReportText(next.remoteReport)});
    }
    // The failure text depends on both code and kind, so a change in either rewrites it.
    if (next.failureCode != shown.failureCode || next.failureKind != shown.failureKind) {
        update.texts.push_back(
            {statusctl::kLastFailure, lastFailureText(next.failureCode, next.failureKind)});
    }
    if (stateChanged) {
        // Outside SHOWTIME_L0 no rate is read, so none can be shown.
        const BitRates shownRates = next.modemState == modem::kShowtimeL0 ? newRates : BitRates{};
        // All four rate controls are rewritten on every state change, even when a value is the
        // same as before.
        for (std::size_t i = 0; i < kBitRateControls.size(); ++i) {
            update.texts.push_back({kBitRateControls[i], bitRateText(shownRates[i])});
        }
        update.enables.push_back({statusctl::kStart, startEnabled(next.modemState)});
        update.enables.push_back({statusctl::kStop, stopEnabled(next.modemState)});
    }
    // Checked last, so the time text follows the state, report, failure, rate and button writes,
    // in the page's order.
    if (timeConnectedTextChanged(shown.timeConnected, next.timeConnected)) {
        update.texts.push_back({statusctl::kTimeConnected, timeConnectedText(next.timeConnected)});
    }
    return update;
}

} // namespace linkpanel
