/*
 * Renders the Status page's line state as aligned text rows, a JSON object and metrics, all from
 * one poll kept between calls. read() must run before the output methods: it applies the tracker's
 * poll to the field texts and caches the modem state that other sections take through lineState().
 * The text and JSON outputs take their words from fields_, while raw codes and bit rates come from
 * the tracker's shown record, so both describe the same poll.
 */
#include "StatusSection.h"

#include "TextRows.h"

#include <array>

namespace adslstat {

namespace {

using namespace linkpanel::statusctl;

// The four bit-rate tables are read with the same index i, so entry i of each describes one
// channel; reordering one table alone would mislabel a rate.
constexpr std::array<const char*, 4> kBitRateLabels = {
    "Near End Fast Channel:", "Far End Fast Channel:", "Near End Interleaved Channel:",
    "Far End Interleaved Channel:"};
constexpr std::array<const char*, 4> kBitRateNames = {"nearEndFast", "farEndFast",
                                                      "nearEndInterleaved", "farEndInterleaved"};
// The near end receives downstream, the far end upstream.
constexpr std::array<const char*, 4> kBitRateDirections = {"down", "up", "down", "up"};
constexpr std::array<const char*, 4> kBitRateChannels = {"fast", "fast", "interleaved",
                                                         "interleaved"};

} // namespace

// lineState_ is read from shown() after the poll is applied, so it matches the record that addJson
// and addMetrics report.
void StatusSection::read(modem::ModemLibrary& modem, const linkpanel::RefreshContext&) {
    fields_.apply(tracker_.poll(modem));
    // A failed query leaves the substitute record, whose state is -1.
    lineState_ = tracker_.shown().modemState;
}

void StatusSection::appendText(std::string& out) const {
    appendHeading(out, "Line state");
    appendRow(out, "Modem state:", fields_.text(kModemState));
    appendRow(out, "Remote report:", fields_.text(kRemoteReport));
    appendRow(out, "Last failure:", fields_.text(kLastFailure));
    appendRow(out, "Time connected:", fields_.text(kTimeConnected));
    appendHeading(out, "Actual bit rate (Kbps)");
    // The label at i is paired with the control at the same index of linkpanel::kBitRateControls,
    // so both lists must keep one channel order.
    for (std::size_t i = 0; i < kBitRateLabels.size(); ++i) {
        appendRow(out, kBitRateLabels[i], fields_.text(linkpanel::kBitRateControls[i]));
    }
}

// Each group pairs the raw code from the shown record with the text the page shows for it;
// bitRates holds numbers only, keyed by kBitRateNames, and the groups are attached to root in a
// fixed order.
void StatusSection::addJson(linkpanel::JsonObject& root) const {
    using linkpanel::JsonObject;
    const modem::MswStateInfo& info = tracker_.shown();
    JsonObject state;
    state.num("code", info.modemState).str("text", fields_.text(kModemState));
    JsonObject report;
    report.num("code", info.remoteReport).str("text", fields_.text(kRemoteReport));
    JsonObject failure;
    failure.num("failureCode", info.failureCode)
        .num("failureKind", info.failureKind)
        .str("text", fields_.text(kLastFailure));
    JsonObject time;
    // Raw ticks here, while the metrics convert the same value to seconds through ticksAsSeconds.
    time.unum("ticks", info.timeConnected).str("text", fields_.text(kTimeConnected));
    JsonObject rates;
    for (std::size_t i = 0; i < kBitRateNames.size(); ++i) {
        rates.unum(kBitRateNames[i], tracker_.bitRates()[i]);
    }
    root.object("modemState", state)
        .object("remoteReport", report)
        .object("lastFailure", failure)
        .object("timeConnected", time)
        .object("bitRates", rates);
}

// Each metric is one sample without labels, except the bit rate, which is emitted four times under
// one name and told apart by its labels; for example, index 2 gives direction "down" and channel
// "interleaved".
void StatusSection::addMetrics(MetricsText& metrics) const {
    using Type = MetricsText::Type;
    const modem::MswStateInfo& info = tracker_.shown();
    metrics.add("adsl_line_state", Type::Gauge,
                "Line activation state of the modem: 0 IDLE, 9 SHOWTIME_L0 (data mode), "
                "0 to 14 in all; -1 when the modem cannot be read.",
                {}, std::to_string(info.modemState));
    metrics.add("adsl_remote_report", Type::Gauge,
                "Last report of the remote modem: 4 Showtime, 0 to 12 in all; -1 when none.", {},
                std::to_string(info.remoteReport));
    metrics.add("adsl_last_failure_code", Type::Gauge,
                "Diagnostic of the last failed line activation (5 to 50); -1 when none, -2 to -5 "
                "for hardware trouble.",
                {}, std::to_string(info.failureCode));
    metrics.add("adsl_last_failure_kind", Type::Gauge,
                "Qualifier of the last failed line activation; -1 when none.", {},
                std::to_string(info.failureKind));
    // The value falls back to 0 at each retrain, and the help text tells readers to count those
    // drops.
    metrics.add("adsl_showtime_seconds_total", Type::Counter,
                "Time since the last link up; starts again from 0 at every retrain and stays 0 "
                "while the line is down, so its resets count the retrains.",
                {}, ticksAsSeconds(info.timeConnected));
    for (std::size_t i = 0; i < kBitRateNames.size(); ++i) {
        metrics.add("adsl_bit_rate_kbps", Type::Gauge,
                    "Actual bit rate of a channel, read when the line enters showtime; 0 while "
                    "the line is down.",
                    {{"direction", kBitRateDirections[i]}, {"channel", kBitRateChannels[i]}},
                    std::to_string(tracker_.bitRates()[i]));
    }
}

} // namespace adslstat
