#include "LineSection.h"

#include "TextRows.h"

namespace adslstat {

namespace {

using namespace linkpanel::linectl;
using linkpanel::fieldText;

struct LineRow {
    const char* label;
    const char* name; // in JSON
    int downstream;
    int upstream;
};

constexpr LineRow kRows[] = {
    {"Capacity Occupation (%):", "capacityOccupation", kDownCapacity, kUpCapacity},
    {"Noise Margin (dB):", "noiseMargin", kDownMargin, kUpMargin},
    {"Attenuation (dB):", "attenuation", kDownAttenuation, kUpAttenuation},
    {"Output Power (dBm):", "outputPower", kDownPower, kUpPower},
};

} // namespace

void LineSection::read(modem::ModemLibrary& modem, const linkpanel::RefreshContext& context) {
    model_.fetch(modem, context);
    fields_ = model_.fields();
}

void LineSection::appendText(std::string& out) const {
    appendHeading(out, "Operational Data");
    appendRow(out, "Subscriber line:", linkpanel::subscriberLineText(useIsdn_));
    appendRow(out, "Modulation:", fieldText(fields_, kModulation));
    appendColumns(out, "", "DownStream", "UpStream");
    for (const LineRow& row : kRows) {
        appendColumns(out, row.label, fieldText(fields_, row.downstream),
                      fieldText(fields_, row.upstream));
    }
}

void LineSection::addJson(linkpanel::JsonObject& root) const {
    using linkpanel::JsonObject;
    JsonObject modulation;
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

} // namespace adslstat
