/*
 * Collects one full reading of the modem for the terminal and renders it as an aligned text report
 * or as JSON. readLine polls the Status page's tracker, applies the result to the status fields
 * and takes the shown state and bit rates. readLineData then fetches the firmware version and, in
 * SHOWTIME_L0 only, the line records. lineTexts turns a reading plus those fields into display
 * texts, and formatLineReport and formatLineJson render them, both walking the same row tables so
 * labels, JSON names and record members stay paired.
 */
#include "LineReport.h"

#include "ModemQueries.h"
#include "panel/modem/LinkPanelStrings.h"
#include "panel/modem/TextIds.h"

#include <cstdio>
#include <span>
#include <vector>

namespace linkpanel {

namespace {

// Reads one record of Size bytes through MswGetData, where 0 means success. The buffer starts
// zeroed; on failure ok is false and a value-initialized Record is returned instead of decoding.
template <std::size_t Size, typename Record>
Record fetchRecord(modem::ModemLibrary& modem, modem::MswDataSelector selector, bool& ok) {
    std::array<std::byte, Size> bytes{};
    ok = modem.MswGetData(static_cast<std::int32_t>(selector), bytes.data()) == 0;
    if (!ok) {
        return Record{};
    }
    return Record::decode(std::span<const std::byte, Size>(bytes));
}

// A non-zero result gives an empty string, which lineTexts replaces with the firmware-unknown
// text.
std::string fetchFirmware(modem::ModemLibrary& modem) {
    std::array<std::byte, modem::kFirmwareVersionSize> bytes{};
    if (modem.MswGetData(static_cast<std::int32_t>(modem::MswDataSelector::FirmwareVersion),
                         bytes.data()) != 0) {
        return {};
    }
    return modem::decodeFirmwareVersion(bytes);
}

// Pointers to members let one row supply the report label, the counter texts and the JSON names
// from the same ErrorCounters field.
struct CounterRow {
    const char* label;
    std::uint16_t modem::ErrorCounters::*nearEnd;
    std::uint16_t modem::ErrorCounters::*farEnd;
    const char* nearName;
    const char* farName;
};

using EC = modem::ErrorCounters;
// Rows 0 to 2 are the fast channel and 3 to 5 the interleaved one, each in FEC, CRC, HEC order;
// formatLineReport relies on this split to print two blocks of three.
constexpr std::array<CounterRow, 6> kCounterRows = {{
    {"Forward Error Correction (FEC):", &EC::nearFecFast, &EC::farFecFast, "nearFecFast",
     "farFecFast"},
    {"Cyclic redundancy Check (CRC):", &EC::nearCrcFast, &EC::farCrcFast, "nearCrcFast",
     "farCrcFast"},
    {"Cell Header Error Check (HEC):", &EC::nearHecFast, &EC::farHecFast, "nearHecFast",
     "farHecFast"},
    {"Forward Error Correction (FEC):", &EC::nearFecInterleaved, &EC::farFecInterleaved,
     "nearFecInterleaved", "farFecInterleaved"},
    {"Cyclic redundancy Check (CRC):", &EC::nearCrcInterleaved, &EC::farCrcInterleaved,
     "nearCrcInterleaved", "farCrcInterleaved"},
    {"Cell Header Error Check (HEC):", &EC::nearHecInterleaved, &EC::farHecInterleaved,
     "nearHecInterleaved", "farHecInterleaved"},
}};

// One defect check box: which end's defect word to test and the bit mask within it.
struct DefectBox {
    bool farEnd;
    std::uint32_t mask;
    const char* caption;
    const char* jsonName;
};

// Five near-end boxes, then six far-end ones; formatLineReport prints the near header before index
// 0 and the far header before index 5, and only the far end has Dying Gasp.
constexpr std::array<DefectBox, kDefectCount> kDefectBoxes = {{
    {false, modem::defect::kLossOfCellDelineation, "Loss of Cell Delineation (LoCD)",
     "lossOfCellDelineation"},
    {false, modem::defect::kLossOfMargin, "Loss of Margin (LoM)", "lossOfMargin"},
    {false, modem::defect::kLossOfFrame, "Loss of Frame (LoF)", "lossOfFrame"},
    {false, modem::defect::kLossOfPower, "Loss of Power (LoP)", "lossOfPower"},
    {false, modem::defect::kLossOfSignal, "Loss of Signal (LoS)", "lossOfSignal"},
    {true, modem::defect::kLossOfCellDelineation, "Loss of Cell Delineation (LoCD)",
     "lossOfCellDelineation"},
    {true, modem::defect::kLossOfMargin, "Loss of Margin (LoM)", "lossOfMargin"},
    {true, modem::defect::kLossOfFrame, "Loss of Frame (LoF)", "lossOfFrame"},
    {true, modem::defect::kLossOfPower, "Loss of Power (LoP)", "lossOfPower"},
    {true, modem::defect::kLossOfSignal, "Loss of Signal (LoS)", "lossOfSignal"},
    {true, modem::defect::kDyingGasp, "Dying Gasp message received", "dyingGasp"},
}};

constexpr std::array<const char*, 4> kBitRateLabels = {
    "Near End Fast Channel:", "Far End Fast Channel:", "Near End Interleaved Channel:",
    "Far End Interleaved Channel:"};
constexpr std::array<const char*, 4> kBitRateNames = {"nearEndFast", "farEndFast",
                                                      "nearEndInterleaved", "farEndInterleaved"};

std::string text(int id) {
    return std::string(modem::linkPanelText(id));
}

// Formats up to three strings into a 256-byte line; snprintf cuts anything longer, and formats
// with fewer conversions ignore the unused arguments.
void appendf(std::string& out, const char* format, const char* a, const char* b = "",
             const char* c = "") {
    char line[256];
    std::snprintf(line, sizeof line, format, a, b, c);
    out += line;
}

std::string jsonString(const std::string& value) {
    std::string out = "\"";
    for (const char ch : value) {
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                out += escaped;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
    return out;
}

// A small writer for one JSON object with nested objects, two-space indented.
class JsonObject {
public:
    // depth is the level the object prints at: members are indented 2 × depth spaces and the
    // closing brace 2 × (depth − 1), so a nested object needs a depth one greater than its parent.
    // At depth 2, members get 4 spaces and the brace gets 2.
    explicit JsonObject(int depth = 1) : depth_(depth) {}

    // Stores the value text exactly as given, already in JSON form; the setters below escape or
    // format before calling it, and members print in the order added.
    JsonObject& raw(const char* name, const std::string& value) {
        entries_.push_back(jsonString(name) + ": " + value);
        return *this;
    }
    JsonObject& str(const char* name, const std::string& value) {
        return raw(name, jsonString(value));
    }
    JsonObject& num(const char* name, long long value) { return raw(name, std::to_string(value)); }
    JsonObject& unum(const char* name, unsigned long long value) {
        return raw(name, std::to_string(value));
    }
    JsonObject& boolean(const char* name, bool value) {
        return raw(name, value ? "true" : "false");
    }
    JsonObject& object(const char* name, const JsonObject& value) { return raw(name, value.str()); }
    // An object with no members prints as {} on one line.
    std::string str() const {
        const std::string indent(static_cast<std::size_t>(2 * depth_), ' ');
        const std::string closing(static_cast<std::size_t>(2 * (depth_ - 1)), ' ');
        std::string out = "{";
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            out += (i == 0 ? "\n" : ",\n") + indent + entries_[i];
        }
        out += entries_.empty() ? "}" : "\n" + closing + "}";
        return out;
    }

private:
    int depth_;
    std::vector<std::string> entries_;
};

// Depth 3 because these objects sit inside line, which is itself a member of the root.
JsonObject directionJson(const modem::LineDirectionTexts& texts) {
    JsonObject object(3);
    object.str("capacityOccupation", texts.capacityOccupation)
        .str("noiseMargin", texts.noiseMargin)
        .str("attenuation", texts.attenuation)
        .str("outputPower", texts.outputPower);
    return object;
}

} // namespace

void readLineData(modem::ModemLibrary& modem, std::int32_t modemState, LineReading& reading) {
    // Every record is reset first so a reading outside SHOWTIME_L0, or a reused reading, carries
    // no data from an earlier one.
    reading.nearEnd = {};
    reading.farEnd = {};
    reading.errors = {};
    reading.defects = {};
    reading.identity = {};
    // -1 converts to the largest uint32 value, marking that no near-end modulation is known.
    reading.identityModulation = static_cast<std::uint32_t>(-1);
    // Requested before the state check, so the firmware version is reported in any state.
    reading.firmware = fetchFirmware(modem);
    if (modemState != modem::kShowtimeL0) {
        return;
    }
    // ok is overwritten by each fetch and only the near-end result is acted on, since it alone
    // decides identityModulation; failed later records stay value-initialized.
    bool ok = false;
    using Sel = modem::MswDataSelector;
    reading.nearEnd = fetchRecord<modem::kNearEndLineDataSize, modem::NearEndLineData>(
        modem, Sel::NearEndLineData, ok);
    if (ok) {
        reading.identityModulation = reading.nearEnd.modulation;
    }
    reading.farEnd = fetchRecord<modem::kFarEndLineDataSize, modem::FarEndLineData>(
        modem, Sel::FarEndLineData, ok);
    reading.errors =
        fetchRecord<modem::kErrorCountersSize, modem::ErrorCounters>(modem, Sel::ErrorCounters, ok);
    reading.defects =
        fetchRecord<modem::kDefectFlagsSize, modem::DefectFlags>(modem, Sel::DefectFlags, ok);
    reading.identity = fetchRecord<modem::kFarEndIdentitySize, modem::FarEndIdentity>(
        modem, Sel::FarEndIdentity, ok);
}

LineReading readLine(modem::ModemLibrary& modem, StatusTracker& tracker, StatusFields& fields,
                     std::int32_t useIsdn) {
    // The poll's result is applied to the fields before the state and bit rates are read back, so
    // the field texts and the reading's numbers come from the same poll.
    fields.apply(tracker.poll(modem));
    LineReading reading;
    reading.stateInfo = tracker.shown();
    reading.bitRates = tracker.bitRates();
    reading.useIsdn = useIsdn;
    // Records are fetched according to the state the tracker shows, not by a separate state
    // request.
    readLineData(modem, reading.stateInfo.modemState, reading);
    return reading;
}

LineTexts lineTexts(const LineReading& reading, const StatusFields& fields) {
    LineTexts texts;
    // Status texts come from the fields, so the report uses the same wording as the Status page.
    texts.modemState = fields.text(statusctl::kModemState);
    texts.remoteReport = fields.text(statusctl::kRemoteReport);
    texts.lastFailure = fields.text(statusctl::kLastFailure);
    texts.timeConnected = fields.text(statusctl::kTimeConnected);
    for (std::size_t i = 0; i < kBitRateControls.size(); ++i) {
        texts.bitRates[i] = fields.text(kBitRateControls[i]);
    }
    texts.subscriberLine = text(modem::SubscriberLineTextId(reading.useIsdn));
    texts.modulation = text(modem::ModulationTextId(reading.nearEnd.modulation));
    const modem::LineDirections directions =
        modem::mapLineDirections(reading.nearEnd, reading.farEnd);
    texts.downstream = modem::formatLineDirection(directions.downstream, modem::kPanelPrecision);
    texts.upstream = modem::formatLineDirection(directions.upstream, modem::kPanelPrecision);
    // Counter row r fills slots 2r (near) and 2r+1 (far): row 4, interleaved CRC, fills slots 8
    // and 9.
    for (std::size_t row = 0; row < kCounterRows.size(); ++row) {
        texts.counters[2 * row] = modem::formatUnsigned(reading.errors.*kCounterRows[row].nearEnd);
        texts.counters[2 * row + 1] =
            modem::formatUnsigned(reading.errors.*kCounterRows[row].farEnd);
    }
    for (std::size_t i = 0; i < kDefectBoxes.size(); ++i) {
        // Each box tests its mask against its own end's word, so the same mask can appear in both
        // halves of the table.
        const std::uint32_t word =
            kDefectBoxes[i].farEnd ? reading.defects.farDefects : reading.defects.nearDefects;
        texts.defects[i] = (word & kDefectBoxes[i].mask) != 0;
    }
    texts.firmware =
        reading.firmware.empty() ? text(modem::textid::kFirmwareUnknown) : reading.firmware;
    // The identity texts are laid out by identityModulation, which stays -1 unless the near-end
    // record was read.
    texts.farEnd = modem::farEndIdentityTexts(reading.identity, reading.identityModulation);
    return texts;
}

std::string formatLineReport(const LineTexts& texts) {
    std::string out;
    // Indents two spaces and pads the label to 33 columns, so every value starts at column 35.
    const char* row = "  %-33s%s\n";
    out += "Line state\n";
    appendf(out, row, "Modem state:", texts.modemState.c_str());
    appendf(out, row, "Remote report:", texts.remoteReport.c_str());
    appendf(out, row, "Last failure:", texts.lastFailure.c_str());
    appendf(out, row, "Time connected:", texts.timeConnected.c_str());
    out += "Actual bit rate (Kbps)\n";
    for (std::size_t i = 0; i < kBitRateLabels.size(); ++i) {
        appendf(out, row, kBitRateLabels[i], texts.bitRates[i].c_str());
    }

    out += "Operational Data\n";
    appendf(out, row, "Subscriber line:", texts.subscriberLine.c_str());
    appendf(out, row, "Modulation:", texts.modulation.c_str());
    // Two right-aligned 12-column values after the same 35-column label area.
    const char* columns = "  %-33s%12s%12s\n";
    appendf(out, columns, "", "DownStream", "UpStream");
    appendf(out, columns, "Capacity Occupation (%):", texts.downstream.capacityOccupation.c_str(),
            texts.upstream.capacityOccupation.c_str());
    appendf(out, columns, "Noise Margin (dB):", texts.downstream.noiseMargin.c_str(),
            texts.upstream.noiseMargin.c_str());
    appendf(out, columns, "Attenuation (dB):", texts.downstream.attenuation.c_str(),
            texts.upstream.attenuation.c_str());
    appendf(out, columns, "Output Power (dBm):", texts.downstream.outputPower.c_str(),
            texts.upstream.outputPower.c_str());

    for (std::size_t block = 0; block < 2; ++block) {
        // Block headers have no indent but a 35-column field, which equals the two-space indent
        // plus the 33-column label, so Near End and Far End line up above the counter columns.
        appendf(out, "%-35s%12s%12s\n",
                block == 0 ? "Fast Channel Error Counters" : "Interleaved Channel Error Counters",
                "Near End", "Far End");
        for (std::size_t line = 0; line < 3; ++line) {
            const std::size_t rowIndex = 3 * block + line;
            appendf(out, columns, kCounterRows[rowIndex].label,
                    texts.counters[2 * rowIndex].c_str(), texts.counters[2 * rowIndex + 1].c_str());
        }
    }

    for (std::size_t i = 0; i < kDefectBoxes.size(); ++i) {
        if (i == 0) {
            out += "Near End Defects detected\n";
        } else if (i == 5) {
            out += "Far End Defects detected\n";
        }
        // A set defect prints as [x] and a clear one as [ ].
        appendf(out, "  [%s] %s\n", texts.defects[i] ? "x" : " ", kDefectBoxes[i].caption);
    }

    out += "ADSL Package Information\n";
    appendf(out, row, "Firmware Version:", texts.firmware.c_str());
    out += "Far End Modem Identification\n";
    appendf(out, row, "Vendor Code:", texts.farEnd.vendor.c_str());
    appendf(out, row, "Vendor Country Code:", texts.farEnd.countryCode.c_str());
    appendf(out, row, "ITU Revision Number:", texts.farEnd.standardRevision.c_str());
    appendf(out, row, "Vendor Specific Info:", texts.farEnd.vendorSpecific.c_str());
    return out;
}

std::string formatLineJson(const LineReading& reading, const LineTexts& texts) {
    const modem::MswStateInfo& info = reading.stateInfo;

    // Depth 2 for members of the root and 3 for objects nested one level further; a wrong depth
    // only misaligns the indentation.
    JsonObject state(2);
    state.num("code", info.modemState).str("text", texts.modemState);
    JsonObject report(2);
    report.num("code", info.remoteReport).str("text", texts.remoteReport);
    JsonObject failure(2);
    failure.num("failureCode", info.failureCode)
        .num("failureKind", info.failureKind)
        .str("text", texts.lastFailure);
    JsonObject time(2);
    // The unformatted count from the state record sits beside the text the Status page shows.
    time.unum("ticks", info.timeConnected).str("text", texts.timeConnected);
    JsonObject rates(2);
    for (std::size_t i = 0; i < kBitRateNames.size(); ++i) {
        rates.unum(kBitRateNames[i], reading.bitRates[i]);
    }

    JsonObject modulation(3);
    modulation.unum("code", reading.nearEnd.modulation).str("text", texts.modulation);
    JsonObject line(2);
    line.str("subscriberLine", texts.subscriberLine)
        .object("modulation", modulation)
        .object("downstream", directionJson(texts.downstream))
        .object("upstream", directionJson(texts.upstream));

    JsonObject counters(2);
    // All near-end counters are written before all far-end ones, unlike the text report, which
    // pairs them row by row.
    for (std::size_t row = 0; row < kCounterRows.size(); ++row) {
        counters.unum(kCounterRows[row].nearName, reading.errors.*kCounterRows[row].nearEnd);
    }
    for (std::size_t row = 0; row < kCounterRows.size(); ++row) {
        counters.unum(kCounterRows[row].farName, reading.errors.*kCounterRows[row].farEnd);
    }

    JsonObject nearDefects(3);
    JsonObject farDefects(3);
    // The table's farEnd flag sends each box to one of the two objects, keeping its order within
    // that end.
    for (std::size_t i = 0; i < kDefectBoxes.size(); ++i) {
        (kDefectBoxes[i].farEnd ? farDefects : nearDefects)
            .boolean(kDefectBoxes[i].jsonName, texts.defects[i]);
    }
    JsonObject defects(2);
    defects.object("nearEnd", nearDefects).object("farEnd", farDefects);

    JsonObject farEnd(2);
    farEnd.str("vendorCode", texts.farEnd.vendor)
        .str("vendorCountryCode", texts.farEnd.countryCode)
        .str("ituRevisionNumber", texts.farEnd.standardRevision)
        .str("vendorSpecificInfo", texts.farEnd.vendorSpecific);

    JsonObject root(1);
    root.object("modemState", state)
        .object("remoteReport", report)
        .object("lastFailure", failure)
        .object("timeConnected", time)
        .object("bitRates", rates)
        .object("line", line)
        .object("errorCounters", counters)
        .object("defects", defects)
        .str("firmwareVersion", texts.firmware)
        .object("farEndIdentity", farEnd);
    // The root's closing brace has no indent, and the document ends with a newline.
    return root.str() + "\n";
}

} // namespace linkpanel
