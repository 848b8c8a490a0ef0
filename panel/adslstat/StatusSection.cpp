#include "StatusSection.h"

#include "TextRows.h"

#include <array>

namespace adslstat {

namespace {

using namespace linkpanel::statusctl;

constexpr std::array<const char*, 4> kBitRateLabels = {
    "Near End Fast Channel:", "Far End Fast Channel:", "Near End Interleaved Channel:",
    "Far End Interleaved Channel:"};
constexpr std::array<const char*, 4> kBitRateNames = {"nearEndFast", "farEndFast",
                                                      "nearEndInterleaved", "farEndInterleaved"};

} // namespace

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
    for (std::size_t i = 0; i < kBitRateLabels.size(); ++i) {
        appendRow(out, kBitRateLabels[i], fields_.text(linkpanel::kBitRateControls[i]));
    }
}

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

} // namespace adslstat
