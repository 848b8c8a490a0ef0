/*
 * Implements adslstat record: it builds the options from the user's settings and then from the
 * command line, opens the history database for writing, and samples the line into it with a
 * Recorder until interrupted or until the requested number of samples is taken. Settings are read
 * first, so arguments override them. Time is the line's clock from historyNow, and both pruning
 * and the pacing between samples count in that clock; sleeps are converted back to real time
 * through riredur::timeScale. InitAdsl runs only after the database is open, and ExitAdsl follows
 * the last sample even when a history error ends the loop.
 */
#include "RecordCommand.h"

#include "CommandSupport.h"
#include "Recorder.h"
#include "panel/core/PanelSettings.h"
#include "platform/settings/RegFileSettingsStore.h"
#include "riredur/LineClock.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace adslstat {

namespace {

using history::Millis;

// Old rows are pruned at the start and then at most once per hour of line time, measured between
// sample timestamps.
constexpr Millis kPruneEvery = 3600 * 1000; // of the line's time

// samples stays empty to record without end; retention starts from history::Retention's own values
// until settings or arguments change them.
struct RecordOptions {
    std::string database = history::defaultHistoryPath();
    double intervalSeconds = 10.0;
    std::optional<long long> samples;
    history::Retention retention;
};

void printRecordUsage(std::FILE* out) {
    std::fputs("usage: adslstat record [--database FILE] [--interval SECONDS] [--samples N]\n"
               "                       [--keep-raw DAYS] [--keep-15min DAYS] [--keep-1day DAYS]\n"
               "  samples the line every SECONDS (default 10) into the history database\n"
               "  (default $XDG_STATE_HOME/zephrix-adsl/history.sqlite) until interrupted;\n"
               "  raw samples are kept 7 days, 15-minute bins 90 days, daily bins 5 years\n",
               out);
}

// A whole-string number strictly above 0 and at most maximum, else nullopt; with maximum 3600,
// "2.5" gives 2.5, and "3601", "0" and "nan" give nullopt.
std::optional<double> positive(const std::string& text, double maximum) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !(value > 0.0) || value > maximum) {
        return std::nullopt;
    }
    return value;
}

// The retention and interval settings of the user's CPL key, where set.
void readSettings(RecordOptions& options) {
    const auto store = platform::openSystemSettings();
    // A stored value of 0 or below is treated like an absent one and gives the fallback.
    const auto read = [&](std::string_view name, int fallback) {
        const std::int32_t value = platform::readSettingInt(
            *store, platform::SettingsRoot::User, linkpanel::cplKeyPath(), name, fallback);
        return value > 0 ? value : fallback;
    };
    // The interval from settings is whole seconds; only --interval gives a fractional one.
    options.intervalSeconds = read("HistoryInterval", 10);
    options.retention.rawDays = read("HistoryRawDays", options.retention.rawDays);
    options.retention.quarterDays = read("HistoryQuarterHourDays", options.retention.quarterDays);
    options.retention.dayDays = read("HistoryDailyDays", options.retention.dayDays);
}

// An empty text when the arguments were read, else why not.
std::string parseRecordOptions(const std::vector<std::string>& arguments, RecordOptions& options) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Each argument is a name followed by a value, so a last name without a value is refused
        // before its name is checked; `--samples 5 --interval` fails on the last word.
        if (i + 1 >= arguments.size()) {
            return "unknown argument or missing value: " + name;
        }
        const std::string& value = arguments[++i];
        if (name == "--database") {
            options.database = value;
            continue;
        }
        // Parsed for every name except --database and used only by the three --keep options; the
        // limit is 100 * 366 = 36600 days.
        const auto days = positive(value, 100 * 366);
        if (name == "--interval") {
            const auto seconds = positive(value, 3600);
            if (!seconds) {
                return "--interval needs seconds from 0 to 3600";
            }
            options.intervalSeconds = *seconds;
        } else if (name == "--samples") {
            const auto count = positive(value, 1e12);
            // positive already requires more than 0, and the floor check refuses fractions, so 5
            // passes and 2.5 fails.
            if (!count || *count != std::floor(*count)) {
                return "--samples needs a whole number";
            }
            options.samples = static_cast<long long>(*count);
        } else if (name == "--keep-raw" || name == "--keep-15min" || name == "--keep-1day") {
            if (!days || *days != std::floor(*days)) {
                return name + " needs a whole number of days";
            }
            // Picks the retention field by name; the three names were matched above, so the last
            // branch is --keep-1day.
            int& target = name == "--keep-raw"     ? options.retention.rawDays
                          : name == "--keep-15min" ? options.retention.quarterDays
                                                   : options.retention.dayDays;
            target = static_cast<int>(*days);
        } else {
            return "unknown argument: " + name;
        }
    }
    return {};
}

// The history database for writing; a damaged one is moved aside and a new
// one started. nullopt (and a message) when it cannot be had.
std::unique_ptr<history::HistoryStore> openForWriting(const std::string& path) {
    // At most two opens: when the first finds the file damaged, it is moved aside and the loop
    // opens a new file at the same path; damage on the second attempt, or a move that gives an
    // empty path, ends with nullptr. A locked database ends at once without another attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            return std::make_unique<history::HistoryStore>(path,
                                                           history::HistoryStore::Mode::Write);
        } catch (const history::HistoryLocked&) {
            std::fprintf(stderr,
                         "adslstat record: another recorder is already writing %s; this one "
                         "ends\n",
                         path.c_str());
            return nullptr;
        } catch (const history::HistoryCorrupt& error) {
            const std::string aside = history::moveAsideCorrupt(path);
            if (attempt > 0 || aside.empty()) {
                std::fprintf(stderr,
                             "adslstat record: %s is damaged (%s) and cannot be moved aside\n",
                             path.c_str(), error.what());
                return nullptr;
            }
            std::fprintf(stderr,
                         "adslstat record: %s is damaged (%s); moved aside to %s, a new "
                         "history starts\n",
                         path.c_str(), error.what(), aside.c_str());
        } catch (const history::HistoryError& error) {
            std::fprintf(stderr, "adslstat record: %s\n", error.what());
            return nullptr;
        }
    }
    return nullptr;
}

} // namespace

// The line's wall-clock seconds times 1000, rounded to the nearest millisecond; 12.3456 s gives
// 12346.
long long historyNow() {
    return std::llround(riredur::lineWallSeconds() * 1000.0);
}

int recordMain(const std::vector<std::string>& arguments) {
    // --help anywhere wins over every other argument, before settings are read or arguments
    // checked.
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            printRecordUsage(stdout);
            return 0;
        }
    }
    RecordOptions options;
    // Settings first, arguments after, so the command line overrides what is stored.
    readSettings(options);
    if (const std::string error = parseRecordOptions(arguments, options); !error.empty()) {
        std::fprintf(stderr, "adslstat record: %s\n", error.c_str());
        printRecordUsage(stderr);
        return kBadUsage;
    }
    modem::DynamicModemLibrary library;
    if (!loadModemLibrary(library)) {
        return 1;
    }
    // The database is opened before InitAdsl, so a locked or damaged database ends the command
    // before the modem is started.
    const auto store = openForWriting(options.database);
    if (!store) {
        return 1;
    }
    catchInterrupts();
    library.InitAdsl();
    // The interval in whole milliseconds of line time; 2.5 s gives 2500.
    const Millis interval = std::llround(options.intervalSeconds * 1000.0);
    Recorder recorder(*store, library, historyNow, interval, useIsdnSetting());
    int status = 0;
    try {
        Millis lastPrune = historyNow();
        // One prune at the start applies the retention even when the recorder stops before an hour
        // of line time has passed.
        store->prune(lastPrune, options.retention);
        // The line-clock time at which the next sample is due; it starts now and advances by one
        // interval per sample.
        Millis due = historyNow();
        // Without --samples the loop runs until interrupted; with it, taken counts the samples
        // already stored.
        for (long long taken = 0; !interrupted() && (!options.samples || taken < *options.samples);
             ++taken) {
            const history::Sample sample = recorder.recordOnce();
            // Pruning goes by the sample's own timestamp: with the last prune at 0 ms, a sample at
            // 3600000 ms or later prunes again.
            if (sample.time - lastPrune >= kPruneEvery) {
                store->prune(sample.time, options.retention);
                lastPrune = sample.time;
            }
            // After the last requested sample the loop ends without sleeping, so --samples 1
            // returns right after one sample.
            if (options.samples && taken + 1 >= *options.samples) {
                break;
            }
            // The interval counts on the line's clock, which may run faster
            // than real time; a recorder that fell behind starts afresh.
            due += interval;
            const Millis now = historyNow();
            // With an interval of 10000 and due advanced to 50000, a now of 70000 is more than one
            // interval behind (50000 < 60000), so due becomes 70000 and the next sample follows at
            // once instead of a run of back-to-back samples catching up.
            if (due < now - interval) {
                due = now;
            }
            // Line-clock milliseconds are divided by 1000 and by timeScale to give real seconds:
            // 10000 ms at a time scale of 10 sleeps 1 s, and a due time already past sleeps 0.
            sleepUnlessInterrupted(
                std::chrono::duration<double>(static_cast<double>(std::max<Millis>(0, due - now)) /
                                              1000.0 / riredur::timeScale()));
        }
    } catch (const history::HistoryError& error) {
        std::fprintf(stderr, "adslstat record: %s\n", error.what());
        status = 1;
    }
    library.ExitAdsl();
    return status;
}

} // namespace adslstat
