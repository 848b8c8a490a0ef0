/*
 * Builds the Line page for adslstat: subscriber line, modulation and four operational values per
 * direction. Unlike the Information page, each read asks the modem again and copies the model's
 * fields into fields_. kRows lists each value once with its downstream and upstream controls. That
 * one table drives the text columns, the downstream and upstream JSON objects, and one metric
 * family per row with a direction label.
 */
#include "LineSection.h"

#include "TextRows.h"

namespace adslstat {

namespace {

using namespace linkpanel::linectl;
using linkpanel::fieldText;

// One operational value with both its direction controls, so a single entry yields a text row, a
// key in each JSON direction object and a two-sample metric family.
struct LineRow {
    const char* label;
    const char* name;   // in JSON
    const char* metric; // for monitoring stacks, with its unit
    const char* help;
    int downstream;
    int upstream;
};

constexpr LineRow kRows[] = {
    {"Capacity Occupation (%):", "capacityOccupation", "adsl_capacity_occupation_percent",
     "Capacity occupation of the direction.", kDownCapacity, kUpCapacity},
    {"Noise Margin (dB):", "noiseMargin", "adsl_noise_margin_db", "Noise margin of the direction.",
     kDownMargin, kUpMargin},
    {"Attenuation (dB):", "attenuation", "adsl_attenuation_db", "Attenuation of the direction.",
     kDownAttenuation, kUpAttenuation},
    {"Output Power (dBm):", "outputPower", "adsl_output_power_dbm",
     "Output power of the transmitter of the direction.", kDownPower, kUpPower},
};

// Appended to each row's help text, with its leading space as separator.
constexpr const char* kZeroOutsideShowtime = " 0 while the line is not in showtime.";

// A label's value for a text that is blank where there is nothing to show.
std::string labelText(const std::string& text) {
    // A value of only spaces, or an empty one, becomes empty; anything else is kept as is, e.g. "
    // " gives "" while " G.dmt" keeps its space.
    return text.find_first_not_of(' ') == std::string::npos ? std::string() : text;
}

} // namespace

void LineSection::read(modem::ModemLibrary& modem, const linkpanel::RefreshContext& context) {
    // There is no refresh gate here: every read fetches again.
    model_.fetch(modem, context);
    // A snapshot of the model's fields; the member initializer gives fields_ a value before the
    // first read.
    fields_ = model_.fields();
}

void LineSection::appendText(std::string& out) const {
    appendHeading(out, "Operational Data");
    appendRow(out, "Subscriber line:", linkpanel::subscriberLineText(useIsdn_));
    appendRow(out, "Modulation:", fieldText(fields_, kModulation));
    // The header row with an empty label lines the two direction columns up over the rows below.
    appendColumns(out, "", "DownStream", "UpStream");
    for (const LineRow& row : kRows) {
        appendColumns(out, row.label, fieldText(fields_, row.downstream),
                      fieldText(fields_, row.upstream));
    }
}

void LineSection::addJson(linkpanel::JsonObject& root) const {
    using linkpanel::JsonObject;
    JsonObject modulation;
    // The raw modulation code and its text are both written, so a reader can use either.
    modulation.unum("code", model_.nearEnd().modulation)
        .str("text", fieldText(fields_, kModulation));
    JsonObject downstream;
    JsonObject upstream;
    for (const LineRow& row : kRows) {
        downstream.str(row.name, fieldText(fields_, row.downstream));
        upstream.str(row.name, fieldText(fields_, row.upstream));
    }
    JsonObject line;
    line.str("subscriberLine", linkpanel::subscriberLineText(useIsdn_))
        .object("modulation", modulation)
        .object("downstream", downstream)
        .object("upstream", upstream);
    root.object("line", line);
}

void LineSection::addMetrics(MetricsText& metrics) const {
    using Type = MetricsText::Type;
    metrics.add("adsl_line_info", Type::Gauge,
                "The line's modulation and the subscriber line the package is set up for.",
                {{"modulation", labelText(fieldText(fields_, kModulation))},
                 {"subscriber_line", linkpanel::subscriberLineText(useIsdn_)}},
                "1");
    // The value is the near end's raw modulation code, whatever the shown text is.
    metrics.add("adsl_modulation", Type::Gauge,
                "Modulation code of the line: 1 ANSI, 2 G.dmt, 8 G.Lite, 256 ETSI, 512 G.dmt "
                "Annex B.",
                {}, std::to_string(model_.nearEnd().modulation));
    for (const LineRow& row : kRows) {
        // Built once per row and shared by both samples; MetricsText keeps only the first sample's
        // help anyway.
        const std::string help = std::string(row.help) + kZeroOutsideShowtime;
        // Both calls use the same metric name, so they form one family with two samples told apart
        // by the direction label.
        metrics.add(row.metric, Type::Gauge, help, {{"direction", "down"}},
                    fieldText(fields_, row.downstream));
        metrics.add(row.metric, Type::Gauge, help, {{"direction", "up"}},
                    fieldText(fields_, row.upstream));
    }
}

} // namespace adslstat
