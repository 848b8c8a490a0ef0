/*
 * Runs the default adslstat command: it turns the command line into options, loads the modem
 * library, and prints one reading of the panel's pages as text or JSON, or one reading per
 * interval until interrupted. parseOptions decides whether to go on, to stop with status 0 after
 * help or version, or to fail with kBadUsage. runReading then places every reading between
 * InitAdsl and ExitAdsl. In watch mode one AdslstatReport serves every reading, and printReading
 * redraws the screen in place only when text goes to a terminal.
 */
#include "ReadingCommand.h"

#include "AdslstatReport.h"
#include "CommandSupport.h"
#include "InformationSection.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace adslstat {

namespace {

// What the command line asked for; seconds matters only with watch, and stays 1.0 when --watch has
// no number after it.
struct Options {
    bool json = false;
    bool watch = false;
    double seconds = 1.0;
};

void printUsage(std::FILE* out) {
    std::fputs("usage: adslstat [--json] [--watch [SECONDS]]\n"
               "       adslstat oam VPI/VCI [--seconds N]\n"
               "       adslstat record [--database FILE] [--interval SECONDS] ...\n"
               "       adslstat history [--since WHEN] [--until WHEN] [--bins raw|15min|1day]\n"
               "                        [--format text|csv|json]\n"
               "       adslstat events [--since WHEN] [--until WHEN] [--format text|csv|json]\n"
               "       adslstat metrics [--output FILE]\n"
               "       adslstat serve [--listen ADDR:PORT]\n"
               "       adslstat --help | --version\n"
               "Prints what the ADSL modem panel's pages show: state, rates, line data,\n"
               "error counters, defects, far-end identity and firmware.\n"
               "\n"
               "  --json             one reading as JSON\n"
               "  --watch [SECONDS]  a reading every SECONDS (default 1) until Ctrl-C\n"
               "  oam VPI/VCI        the ATM OAM F5 loopback test on a circuit, for\n"
               "    --seconds N      N seconds (see adslstat oam --help)\n"
               "  record             sample the line into the history database until Ctrl-C\n"
               "                     (see adslstat record --help)\n"
               "  history            the recorded samples or their 15-minute or daily bins\n"
               "  events             the recorded state changes, retrains and failures\n"
               "  metrics            one reading in the Prometheus text format\n"
               "  serve              the metrics over HTTP at /metrics (127.0.0.1:9470)\n"
               "  --help             this text\n"
               "  --version          the version of the suite\n"
               "\n"
               "Exit status: 0 on success, 1 when the modem library cannot be loaded, 2 on bad\n"
               "usage.\n",
               out);
}

// Accepts only a whole string that strtod reads as a number above 0 and at most 86400, and leaves
// `seconds` unchanged on any refusal; "1.5" sets 1.5, while "0", "2x", "" and "nan" are refused,
// the last because the negated comparison is false for NaN.
bool parseSeconds(const char* text, double& seconds) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !(value > 0.0) || value > 86400.0) {
        return false;
    }
    seconds = value;
    return true;
}

// 0 when the options were read, -1 after --help or --version, else the exit status.
int parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--json") {
            options.json = true;
        } else if (argument == "--watch") {
            options.watch = true;
            // The number after --watch is optional: the next argument is taken as seconds only if
            // it exists and does not begin with '-', so `--watch --json` keeps 1 second while
            // `--watch 2` takes the 2.
            if (i + 1 < argc && argv[i + 1][0] != '-') {
                if (!parseSeconds(argv[i + 1], options.seconds)) {
                    std::fprintf(stderr, "adslstat: not a number of seconds: %s\n", argv[i + 1]);
                    return kBadUsage;
                }
                // Skips the value just taken so that the loop does not read it as an argument of
                // its own.
                ++i;
            }
        } else if (argument == "--help" || argument == "-h") {
            printUsage(stdout);
            // -1 tells runReading to end with status 0 before the modem library is loaded.
            return -1;
        } else if (argument == "--version") {
            std::printf("adslstat %s\n", ADSLSTAT_VERSION);
            return -1;
        } else {
            std::fprintf(stderr, "adslstat: unknown argument: %s\n", argument.c_str());
            printUsage(stderr);
            return kBadUsage;
        }
    }
    return 0;
}

// Takes a fresh reading into the report and prints it; with inPlace the cursor goes home and the
// screen is cleared first, so each watch reading overwrites the last instead of scrolling, and the
// flush shows each reading at once even when stdout is a pipe.
void printReading(modem::ModemLibrary& library, AdslstatReport& report, const Options& options,
                  bool inPlace) {
    report.read(library);
    const std::string out = options.json ? report.json() : report.text();
    if (inPlace) {
        std::fputs("\x1b[H\x1b[J", stdout); // home, then clear to the end of the screen
    }
    std::fputs(out.c_str(), stdout);
    std::fflush(stdout);
}

} // namespace

int runReading(int argc, char** argv) {
    Options options;
    // A positive status is a usage error and is passed on; a negative one, after --help or
    // --version, becomes success.
    if (const int status = parseOptions(argc, argv, options); status != 0) {
        return status < 0 ? 0 : status;
    }

    // Without the modem library nothing can be read, so the command ends with status 1, as the
    // usage text says.
    modem::DynamicModemLibrary library;
    if (!loadModemLibrary(library)) {
        return 1;
    }

    AdslstatReport report(useIsdnSetting(), installedPackage());
    // Every read of the line happens between this InitAdsl and the ExitAdsl below; the report is
    // built before either.
    library.InitAdsl();
    if (!options.watch) {
        printReading(library, report, options, false);
    } else {
        catchInterrupts();
        // Redrawing in place applies only to text on a terminal; JSON and redirected output get
        // one reading after another.
        const bool inPlace = !options.json && isatty(STDOUT_FILENO) != 0;
        // The flag is checked only between readings, so each reading printed is complete before
        // ExitAdsl runs.
        while (!interrupted()) {
            printReading(library, report, options, inPlace);
            sleepUnlessInterrupted(std::chrono::duration<double>(options.seconds));
        }
    }
    library.ExitAdsl();
    return 0;
}

} // namespace adslstat
