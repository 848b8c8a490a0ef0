/*
 * Turns the Errors page's counters into adslstat output. Text and metrics use two row tables, one
 * per channel. Each row pairs a near-end and a far-end field of the page with a caption, a metric
 * name and a help text. JSON instead takes the numbers straight from the model's counters through
 * the shared field table.
 */
#include "ErrorsSection.h"

#include "TextRows.h"

namespace adslstat {

namespace {

using namespace linkpanel::errorctl;

// One counter kind of one channel. It supplies one line of the text table and two metric samples,
// and nearEnd and farEnd are field ids of the page.
struct CounterRow {
    const char* label;
    int nearEnd;
    int farEnd;
    const char* metric; // for monitoring stacks
    const char* help;
};

constexpr const char* kFecHelp = "Forward error corrections";
constexpr const char* kCrcHelp = "Cyclic redundancy check errors";
constexpr const char* kHecHelp = "ATM cell header errors";

// The fast and interleaved tables share their metric names, so a fast sample and an interleaved
// sample differ only in their channel label.
constexpr CounterRow kFastRows[] = {
    {"Forward Error Correction (FEC):", kNearFecFast, kFarFecFast, "adsl_fec_errors_total",
     kFecHelp},
    {"Cyclic redundancy Check (CRC):", kNearCrcFast, kFarCrcFast, "adsl_crc_errors_total",
     kCrcHelp},
    {"Cell Header Error Check (HEC):", kNearHecFast, kFarHecFast, "adsl_hec_errors_total",
     kHecHelp},
};
constexpr CounterRow kInterleavedRows[] = {
    {"Forward Error Correction (FEC):", kNearFecInterleaved, kFarFecInterleaved,
     "adsl_fec_errors_total", kFecHelp},
    {"Cyclic redundancy Check (CRC):", kNearCrcInterleaved, kFarCrcInterleaved,
     "adsl_crc_errors_total", kCrcHelp},
    {"Cell Header Error Check (HEC):", kNearHecInterleaved, kFarHecInterleaved,
     "adsl_hec_errors_total", kHecHelp},
};

// Each row adds a near-end sample labelled down and a far-end sample labelled up. Three rows
// across two channels make twelve samples under three metric names, and every sample of one name
// carries the same help text.
void addCounterRows(MetricsText& metrics, const linkpanel::PageFields& fields,
                    const CounterRow (&rows)[3], const char* channel) {
    for (const CounterRow& row : rows) {
        // The near end counts what it receives (downstream), the far end
        // what it reports (upstream).
        const std::string help = std::string(row.help) +
                                 " of the modem: 16-bit counters that wrap from 65535 to 0 "
                                 "and start again from 0 at every retrain; 0 while the line "
                                 "is not in showtime.";
        metrics.add(row.metric, MetricsText::Type::Counter, help,
                    {{"direction", "down"}, {"channel", channel}},
                    linkpanel::fieldText(fields, row.nearEnd));
        metrics.add(row.metric, MetricsText::Type::Counter, help,
                    {{"direction", "up"}, {"channel", channel}},
                    linkpanel::fieldText(fields, row.farEnd));
    }
}

} // namespace

void ErrorsSection::read(modem::ModemLibrary& modem, const linkpanel::RefreshContext& context) {
    model_.fetch(modem, context);
    fields_ = model_.fields();
}

void ErrorsSection::appendText(std::string& out) const {
    using linkpanel::fieldText;
    appendColumnHeading(out, "Fast Channel Error Counters", "Near End", "Far End");
    for (const CounterRow& row : kFastRows) {
        appendColumns(out, row.label, fieldText(fields_, row.nearEnd),
                      fieldText(fields_, row.farEnd));
    }
    appendColumnHeading(out, "Interleaved Channel Error Counters", "Near End", "Far End");
    for (const CounterRow& row : kInterleavedRows) {
        appendColumns(out, row.label, fieldText(fields_, row.nearEnd),
                      fieldText(fields_, row.farEnd));
    }
}

void ErrorsSection::addJson(linkpanel::JsonObject& root) const {
    linkpanel::JsonObject counters;
    for (const linkpanel::ErrorCounterField& field : linkpanel::kErrorCounterFields) {
        // Each table entry names a member of the counters structure by pointer to member, so the
        // JSON carries the model's unsigned numbers rather than the page's texts.
        counters.unum(field.name, model_.counters().*field.counter);
    }
    root.object("errorCounters", counters);
}

void ErrorsSection::addMetrics(MetricsText& metrics) const {
    addCounterRows(metrics, fields_, kFastRows, "fast");
    addCounterRows(metrics, fields_, kInterleavedRows, "interleaved");
}

} // namespace adslstat
