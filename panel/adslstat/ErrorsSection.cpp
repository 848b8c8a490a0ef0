#include "ErrorsSection.h"

#include "TextRows.h"

namespace adslstat {

namespace {

using namespace linkpanel::errorctl;

struct CounterRow {
    const char* label;
    int nearEnd;
    int farEnd;
};

constexpr CounterRow kFastRows[] = {
    {"Forward Error Correction (FEC):", kNearFecFast, kFarFecFast},
    {"Cyclic redundancy Check (CRC):", kNearCrcFast, kFarCrcFast},
    {"Cell Header Error Check (HEC):", kNearHecFast, kFarHecFast},
};
constexpr CounterRow kInterleavedRows[] = {
    {"Forward Error Correction (FEC):", kNearFecInterleaved, kFarFecInterleaved},
    {"Cyclic redundancy Check (CRC):", kNearCrcInterleaved, kFarCrcInterleaved},
    {"Cell Header Error Check (HEC):", kNearHecInterleaved, kFarHecInterleaved},
};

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
        counters.unum(field.name, model_.counters().*field.counter);
    }
    root.object("errorCounters", counters);
}

} // namespace adslstat
