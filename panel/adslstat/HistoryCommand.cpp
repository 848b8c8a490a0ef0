/*
 * Runs adslstat's history and events commands. readMain parses the options and time bounds, opens
 * the history store for reading and hands samples, bins or events to samplesText, binsText or
 * eventsText. Each of these writes text, CSV or JSON. Raw samples in JSON are replayed through the
 * panel's own sections, so they carry the members a live reading carries; the CSV and text forms
 * are written field by field. Values stored in half decibels are halved on output.
 */
#include "HistoryCommand.h"

#include "CommandSupport.h"
#include "RecordCommand.h"
#include "SampleCapture.h"
#include "SampleReport.h"
#include "panel/core/ErrorPageModel.h"
#include "panel/core/JsonObject.h"
#include "panel/core/StatusDisplay.h"
#include "panel/history/TimeText.h"
#include "panel/modem/Conversions.h"

#include <cstdio>
#include <limits>
#include <optional>

namespace adslstat {

namespace {

using history::Millis;
using linkpanel::JsonObject;

// One day in milliseconds: 24 × 60 × 60 × 1000.
constexpr Millis kDay = 86'400'000;

std::string halfDb(std::int64_t raw) {
    // Stored values count half decibels; for example raw 13 gives "6.50".
    return modem::formatFixed(static_cast<double>(raw) * 0.5, 2);
}

std::string fixed(double value, int precision) {
    return modem::formatFixed(value, precision);
}

std::string padded(const std::string& text, std::size_t width) {
    // Pads to the column width. A text already at or past the width gets one blank so that columns
    // never touch; for example "Time" at width 21 gets 17 blanks.
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

std::string defectsText(std::uint32_t nearDefects, std::uint32_t farDefects) {
    std::string out;
    const auto add = [&out](const char* end, std::uint32_t word) {
        static constexpr std::pair<std::uint32_t, const char*> kNames[] = {
            {modem::defect::kLossOfCellDelineation, "LoCD"},
            {modem::defect::kLossOfMargin, "LoM"},
            {modem::defect::kLossOfFrame, "LoF"},
            {modem::defect::kLossOfPower, "LoP"},
            {modem::defect::kLossOfSignal, "LoS"}};
        for (const auto& [mask, name] : kNames) {
            if ((word & mask) != 0) {
                // Every set bit adds the end and the short name, with a blank between entries.
                // Example: LoS near and LoM far give "near LoS far LoM".
                out += std::string(out.empty() ? "" : " ") + end + name;
            }
        }
    };
    add("near ", nearDefects);
    add("far ", farDefects);
    // Only the far-end word is checked for the dying gasp, matching the page, where the box exists
    // only on the far end.
    if ((farDefects & modem::defect::kDyingGasp) != 0) {
        out += std::string(out.empty() ? "" : " ") + "dying gasp";
    }
    // A sample with no defect shows "-" so that the column is never empty.
    return out.empty() ? "-" : out;
}

JsonObject rangeJson(const history::Range& range, bool halfDecibels) {
    JsonObject out;
    // An empty range gives three nulls, and mean() is never dereferenced for it.
    if (range.count == 0) {
        return out.null("min").null("mean").null("max");
    }
    // Margins are stored in half decibels, so they are halved and shown with two decimals; rates
    // are shown with one.
    const double scale = halfDecibels ? 0.5 : 1.0;
    const int decimals = halfDecibels ? 2 : 1;
    return out.decimal("min", static_cast<double>(range.min) * scale, decimals)
        .decimal("mean", *range.mean() * scale, decimals)
        .decimal("max", static_cast<double>(range.max) * scale, decimals);
}

std::string rangeText(const history::Range& range, bool halfDecibels) {
    if (range.count == 0) {
        return "-";
    }
    // In text, margins show two decimals and rates whole numbers. Example: half-dB min 10, mean 12
    // and max 14 give "5.00/6.00/7.00".
    const auto value = [&](double v) { return halfDecibels ? fixed(v * 0.5, 2) : fixed(v, 0); };
    return value(static_cast<double>(range.min)) + "/" + value(*range.mean()) + "/" +
           value(static_cast<double>(range.max));
}

std::string rangeCsv(const history::Range& range, bool halfDecibels) {
    if (range.count == 0) {
        // Two commas keep the three columns of an empty range in place.
        return ",,";
    }
    const auto value = [&](double v) { return halfDecibels ? fixed(v * 0.5, 2) : fixed(v, 1); };
    return value(static_cast<double>(range.min)) + "," + value(*range.mean()) + "," +
           value(static_cast<double>(range.max));
}

std::string durationText(double seconds) {
    // Cuts off fractional seconds and prints hours without a limit. Example: 3725.9 s gives
    // "1:02:05" and 90000 s gives "25:00:00".
    const auto whole = static_cast<long long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                  whole % 60);
    return text;
}

} // namespace

std::string samplesText(const std::vector<history::Sample>& samples, HistoryFormat format,
                        std::int32_t useIsdn) {
    std::string out;
    if (format == HistoryFormat::Json) {
        std::vector<JsonObject> objects;
        objects.reserve(samples.size());
        for (const history::Sample& sample : samples) {
            // The panel's own sections read the sample back, as adslstat
            // reads the line.
            SampleReplay replay(sample);
            // Each sample gets a fresh replay and report, so nothing read for one sample carries
            // into the next.
            SampleReport report(useIsdn);
            report.read(replay);
            JsonObject object;
            // The sample's time comes first, followed by the members the sections add.
            object.str("time", history::isoTime(sample.time));
            report.addJson(object);
            objects.push_back(object);
        }
        return linkpanel::jsonArray(objects);
    }
    if (format == HistoryFormat::Csv) {
        // Each row below follows this header: the rate columns come from s.bitRates in order, and
        // the counter columns come from s.counters in kErrorCounterFields' order.
        out = "time,modemState,remoteReport,failureCode,failureKind,timeConnectedTicks,"
              "nearEndFast,farEndFast,nearEndInterleaved,farEndInterleaved,modulation,"
              "capacityDown,capacityUp,noiseMarginDown,noiseMarginUp,attenuationDown,"
              "attenuationUp,outputPowerDown,outputPowerUp";
        for (const auto& field : linkpanel::kErrorCounterFields) {
            out += std::string(",") + field.name;
        }
        out += ",nearDefects,farDefects\n";
        for (const history::Sample& s : samples) {
            out += history::isoTime(s.time) + "," + std::to_string(s.modemState) + "," +
                   std::to_string(s.remoteReport) + "," + std::to_string(s.failureCode) + "," +
                   std::to_string(s.failureKind) + "," + std::to_string(s.timeConnected);
            for (const auto rate : s.bitRates) {
                out += "," + std::to_string(rate);
            }
            out += "," + std::to_string(s.modulation) + "," + std::to_string(s.capacityDown) + "," +
                   std::to_string(s.capacityUp) + "," + halfDb(s.marginDown) + "," +
                   halfDb(s.marginUp) + "," + halfDb(s.attenuationDown) + "," +
                   halfDb(s.attenuationUp) + "," + halfDb(s.powerDown) + "," + halfDb(s.powerUp);
            for (const auto counter : s.counters) {
                out += "," + std::to_string(counter);
            }
            out += "," + std::to_string(s.nearDefects) + "," + std::to_string(s.farDefects) + "\n";
        }
        return out;
    }
    // The text table shows only the main values per sample; the full set is in CSV or JSON.
    out = padded("Time", 21) + padded("State", 17) + padded("Rate down/up (kbps)", 21) +
          padded("Margin down/up (dB)", 21) + padded("Attenuation down/up (dB)", 26) + "Defects\n";
    for (const history::Sample& s : samples) {
        out += padded(history::humanTime(s.time), 21) +
               padded(linkpanel::modemStateText(s.modemState), 17) +
               padded(std::to_string(s.rateDown()) + "/" + std::to_string(s.rateUp()), 21) +
               padded(halfDb(s.marginDown) + "/" + halfDb(s.marginUp), 21) +
               padded(halfDb(s.attenuationDown) + "/" + halfDb(s.attenuationUp), 26) +
               defectsText(s.nearDefects, s.farDefects) + "\n";
    }
    return out;
}

std::string binsText(const std::vector<history::Bin>& bins, HistoryFormat format) {
    std::string out;
    if (format == HistoryFormat::Json) {
        std::vector<JsonObject> objects;
        for (const history::Bin& bin : bins) {
            JsonObject object;
            object.str("start", history::isoTime(bin.start)).str("end", history::isoTime(bin.end));
            // counterDeltas[i] is the change of the counter kErrorCounterFields[i] names over the
            // bin.
            for (std::size_t i = 0; i < history::kCounterCount; ++i) {
                object.unum(linkpanel::kErrorCounterFields[i].name, bin.counterDeltas[i]);
            }
            object.decimal("erroredSeconds", bin.erroredSeconds, 0)
                .decimal("showtimeSeconds", bin.showtimeSeconds, 0)
                .num("retrains", bin.retrains);
            JsonObject margin;
            margin.object("downstream", rangeJson(bin.marginDown, true))
                .object("upstream", rangeJson(bin.marginUp, true));
            JsonObject rate;
            rate.object("downstream", rangeJson(bin.rateDown, false))
                .object("upstream", rangeJson(bin.rateUp, false));
            object.object("noiseMargin", margin).object("bitRate", rate);
            objects.push_back(object);
        }
        return linkpanel::jsonArray(objects);
    }
    if (format == HistoryFormat::Csv) {
        out = "start,end";
        for (const auto& field : linkpanel::kErrorCounterFields) {
            out += std::string(",") + field.name;
        }
        out += ",erroredSeconds,showtimeSeconds,retrains,noiseMarginDownMin,noiseMarginDownMean,"
               "noiseMarginDownMax,noiseMarginUpMin,noiseMarginUpMean,noiseMarginUpMax,"
               "bitRateDownMin,bitRateDownMean,bitRateDownMax,bitRateUpMin,bitRateUpMean,"
               "bitRateUpMax\n";
        for (const history::Bin& bin : bins) {
            out += history::isoTime(bin.start) + "," + history::isoTime(bin.end);
            for (const auto delta : bin.counterDeltas) {
                out += "," + std::to_string(delta);
            }
            // Errored and showtime seconds are rounded to whole seconds, and retrains are a plain
            // count.
            out += "," + fixed(bin.erroredSeconds, 0) + "," + fixed(bin.showtimeSeconds, 0) + "," +
                   std::to_string(bin.retrains) + "," + rangeCsv(bin.marginDown, true) + "," +
                   rangeCsv(bin.marginUp, true) + "," + rangeCsv(bin.rateDown, false) + "," +
                   rangeCsv(bin.rateUp, false) + "\n";
        }
        return out;
    }
    // FEC, CRC and HEC summed over both channels, near end / far end.
    const auto sum = [](const history::Bin& bin, std::size_t first) {
        // The near-end sum adds counterDeltas[first] and [first + 3]; the far-end sum adds [first
        // + 6] and [first + 9]. Example: first 1 adds deltas 1 and 4 for the near end and 7 and 10
        // for the far end.
        return std::to_string(bin.counterDeltas[first] + bin.counterDeltas[first + 3]) + "/" +
               std::to_string(bin.counterDeltas[first + 6] + bin.counterDeltas[first + 9]);
    };
    out = padded("Start", 21) + padded("Showtime", 10) + padded("Retrains", 9) +
          padded("Err. s", 7) + padded("FEC near/far", 16) + padded("CRC near/far", 14) +
          padded("HEC near/far", 14) + padded("Margin down min/mean/max (dB)", 31) +
          "Rate down min/mean/max (kbps)\n";
    for (const history::Bin& bin : bins) {
        out += padded(history::humanTime(bin.start), 21) +
               padded(durationText(bin.showtimeSeconds), 10) +
               padded(std::to_string(bin.retrains), 9) + padded(fixed(bin.erroredSeconds, 0), 7) +
               padded(sum(bin, 0), 16) + padded(sum(bin, 1), 14) + padded(sum(bin, 2), 14) +
               padded(rangeText(bin.marginDown, true), 31) + rangeText(bin.rateDown, false) + "\n";
    }
    return out;
}

std::string eventsText(const std::vector<history::Event>& events, HistoryFormat format) {
    const auto describe = [](const history::Event& e) -> std::string {
        switch (e.kind) {
        case history::EventKind::StateChange:
            return linkpanel::modemStateText(e.previous) + " -> " +
                   linkpanel::modemStateText(e.code);
        case history::EventKind::Retrain:
            // A retrain whose new state is showtime means both samples were in showtime, yet the
            // line trained again between them.
            return e.code == history::kShowtime
                       ? std::string("the line trained again between two samples")
                       : "the line left SHOWTIME_L0 for " + linkpanel::modemStateText(e.code);
        case history::EventKind::Failure:
            return linkpanel::lastFailureText(e.code, e.previous);
        case history::EventKind::Gap:
            // A gap's code holds the missing time in seconds.
            return "no samples for " + durationText(e.code) + " (recorder not running)";
        }
        return {};
    };
    std::string out;
    if (format == HistoryFormat::Json) {
        std::vector<JsonObject> objects;
        for (const history::Event& e : events) {
            JsonObject object;
            object.str("time", history::isoTime(e.time))
                .str("kind", history::eventKindName(e.kind));
            if (e.kind == history::EventKind::StateChange) {
                // code and previous mean different things for each kind, so JSON names them per
                // kind; a retrain gives only its text.
                object.num("state", e.code).num("previousState", e.previous);
            } else if (e.kind == history::EventKind::Failure) {
                object.num("failureCode", e.code).num("failureKind", e.previous);
            } else if (e.kind == history::EventKind::Gap) {
                object.num("seconds", e.code);
            }
            object.str("text", describe(e));
            objects.push_back(object);
        }
        return linkpanel::jsonArray(objects);
    }
    if (format == HistoryFormat::Csv) {
        out = "time,kind,code,previous,text\n";
        for (const history::Event& e : events) {
            out += history::isoTime(e.time) + "," + history::eventKindName(e.kind) + "," +
                   std::to_string(e.code) + "," + std::to_string(e.previous) + "," +
                   platform::jsonDocument(platform::jsonText(describe(e))) + "\n";
        }
        return out;
    }
    for (const history::Event& e : events) {
        out += padded(history::humanTime(e.time), 21) + padded(history::eventKindName(e.kind), 9) +
               describe(e) + "\n";
    }
    return out;
}

namespace {

// Without --database the default history file is read. since and until stay empty unless given,
// and readMain fills in their defaults.
struct ReadOptions {
    std::string database = history::defaultHistoryPath();
    std::optional<std::string> since;
    std::optional<std::string> until;
    history::BinSize bins = history::BinSize::Raw;
    HistoryFormat format = HistoryFormat::Text;
};

void printHistoryUsage(std::FILE* out) {
    std::fputs("usage: adslstat history [--database FILE] [--since WHEN] [--until WHEN]\n"
               "                        [--bins raw|15min|1day] [--format text|csv|json]\n"
               "       adslstat events [--database FILE] [--since WHEN] [--until WHEN]\n"
               "                       [--format text|csv|json]\n"
               "  WHEN: now, -30m, -2h, -7d, -1w, 2026-12-12, \"2026-12-12 21:00\", an ISO 8601\n"
               "  time with offset, or @SECONDS; local time. Default: the last day (raw and\n"
               "  15min), the last 30 days (1day), the last 7 days (events).\n",
               out);
}

// Every option takes a value, so a last argument with nothing after it fails with the
// missing-value message, even when it is a known option. --bins is accepted only when bins is set;
// for events it falls through to unknown argument. An empty result means the parse succeeded.
std::string parseReadOptions(const std::vector<std::string>& arguments, bool bins,
                             ReadOptions& options) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (i + 1 >= arguments.size()) {
            return "unknown argument or missing value: " + name;
        }
        const std::string& value = arguments[++i];
        if (name == "--database") {
            options.database = value;
        } else if (name == "--since") {
            options.since = value;
        } else if (name == "--until") {
            options.until = value;
        } else if (name == "--bins" && bins) {
            if (value == "raw") {
                options.bins = history::BinSize::Raw;
            } else if (value == "15min") {
                options.bins = history::BinSize::Quarter;
            } else if (value == "1day") {
                options.bins = history::BinSize::Day;
            } else {
                return "--bins takes raw, 15min or 1day";
            }
        } else if (name == "--format") {
            if (value == "text") {
                options.format = HistoryFormat::Text;
            } else if (value == "csv") {
                options.format = HistoryFormat::Csv;
            } else if (value == "json") {
                options.format = HistoryFormat::Json;
            } else {
                return "--format takes text, csv or json";
            }
        } else {
            return "unknown argument: " + name;
        }
    }
    return {};
}

int readMain(const char* command, const std::vector<std::string>& arguments, bool bins) {
    // Help is looked for before parsing, so --help anywhere, even in a value's place, prints the
    // usage and exits with 0.
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            printHistoryUsage(stdout);
            return 0;
        }
    }
    ReadOptions options;
    if (const std::string error = parseReadOptions(arguments, bins, options); !error.empty()) {
        std::fprintf(stderr, "adslstat %s: %s\n", command, error.c_str());
        printHistoryUsage(stderr);
        return kBadUsage;
    }
    const Millis now = historyNow();
    // Example: events look back 7 days, history with --bins 1day looks back 30 days, and raw or
    // 15min history looks back one day.
    const Millis defaultSpan = !bins                                   ? 7 * kDay
                               : options.bins == history::BinSize::Day ? 30 * kDay
                                                                       : kDay;
    Millis since = now - defaultSpan;
    // Without --until, everything after --since (a line run on a fast clock
    // may have stamped samples ahead of this clock).
    Millis until = std::numeric_limits<Millis>::max();
    // since and until are handled alike: a given text replaces the default bound, and a text that
    // parseWhen rejects ends the command with kBadUsage.
    for (const auto& [text, target] :
         {std::pair{&options.since, &since}, {&options.until, &until}}) {
        if (!*text) {
            continue;
        }
        // Relative times such as -2h count back from the now taken above, so both bounds share one
        // clock reading.
        const auto when = history::parseWhen(**text, now);
        if (!when) {
            std::fprintf(stderr, "adslstat %s: not a time: %s\n", command, (*text)->c_str());
            printHistoryUsage(stderr);
            return kBadUsage;
        }
        *target = *when;
    }
    try {
        // Opening or reading the store throws HistoryError; this is caught below and ends the
        // command with 1, apart from the 2 used for bad usage.
        const history::HistoryStore store(options.database, history::HistoryStore::Mode::Read);
        std::string out;
        if (!bins) {
            out = eventsText(store.readEvents(since, until), options.format);
        } else if (options.bins == history::BinSize::Raw) {
            // Replaying raw samples needs the machine's useISDN setting, which is read only on
            // this path.
            out = samplesText(store.readSamples(since, until), options.format, useIsdnSetting());
        } else {
            out = binsText(store.readBins(options.bins, since, until), options.format);
        }
        std::fputs(out.c_str(), stdout);
    } catch (const history::HistoryError& error) {
        std::fprintf(stderr, "adslstat %s: no history to read: %s\n", command, error.what());
        return 1;
    }
    return 0;
}

} // namespace

int historyMain(const std::vector<std::string>& arguments) {
    // history accepts --bins and reads samples or bins.
    return readMain("history", arguments, true);
}

int eventsMain(const std::vector<std::string>& arguments) {
    // events rejects --bins and reads the event list.
    return readMain("events", arguments, false);
}

} // namespace adslstat
