// adslstat: prints what the panel's pages show, from the terminal.
//
//   adslstat                    one reading as text
//   adslstat --json             one reading as JSON
//   adslstat --watch [SECONDS]  a reading every SECONDS (default 1), in place
//   adslstat oam VPI/VCI [--seconds N]  the OAM F5 loopback test on a circuit

#include "OamCommand.h"
#include "panel/core/LineReport.h"
#include "panel/core/PanelSettings.h"
#include "panel/modem/DynamicModemLibrary.h"
#include "platform/files/FileSystem.h"
#include "platform/settings/RegFileSettingsStore.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kBadUsage = 2;

volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int) {
    interrupted = 1;
}

struct Options {
    bool json = false;
    bool watch = false;
    double seconds = 1.0;
};

void printUsage(std::FILE* out) {
    std::fputs("usage: adslstat [--json] [--watch [SECONDS]]\n"
               "       adslstat oam VPI/VCI [--seconds N]\n",
               out);
}

bool parseSeconds(const char* text, double& seconds) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !(value > 0.0) || value > 86400.0) {
        return false;
    }
    seconds = value;
    return true;
}

// 0 when the options were read, else the exit status.
int parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--json") {
            options.json = true;
        } else if (argument == "--watch") {
            options.watch = true;
            if (i + 1 < argc && argv[i + 1][0] != '-') {
                if (!parseSeconds(argv[i + 1], options.seconds)) {
                    std::fprintf(stderr, "adslstat: not a number of seconds: %s\n", argv[i + 1]);
                    return kBadUsage;
                }
                ++i;
            }
        } else if (argument == "--help" || argument == "-h") {
            printUsage(stdout);
            return -1;
        } else {
            std::fprintf(stderr, "adslstat: unknown argument: %s\n", argument.c_str());
            printUsage(stderr);
            return kBadUsage;
        }
    }
    return 0;
}

std::vector<std::string> libraryCandidates() {
    return modem::defaultLibraryCandidates(platform::programDirectory());
}

std::int32_t useIsdnSetting() {
    const auto store = platform::openSystemSettings();
    return linkpanel::readPanelSettings(*store).useIsdn;
}

void printReading(modem::ModemLibrary& library, linkpanel::StatusTracker& tracker,
                  linkpanel::StatusFields& fields, std::int32_t useIsdn, const Options& options,
                  bool inPlace) {
    const linkpanel::LineReading reading = linkpanel::readLine(library, tracker, fields, useIsdn);
    const linkpanel::LineTexts texts = linkpanel::lineTexts(reading, fields);
    const std::string out = options.json ? linkpanel::formatLineJson(reading, texts)
                                         : linkpanel::formatLineReport(texts);
    if (inPlace) {
        std::fputs("\x1b[H\x1b[J", stdout); // home, then clear to the end of the screen
    }
    std::fputs(out.c_str(), stdout);
    std::fflush(stdout);
}

bool loadModemLibrary(modem::DynamicModemLibrary& library) {
    if (library.loadFirst(libraryCandidates())) {
        return true;
    }
    std::fprintf(stderr, "adslstat: the modem library libriredur.so was not found (looked at "
                         "$RIREDUR_LIBRARY, beside adslstat, in the suite's library folder and in "
                         "the system library paths)\n");
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "oam") {
        return adslstat::oamMain(std::vector<std::string>(argv + 2, argv + argc), loadModemLibrary);
    }
    Options options;
    if (const int status = parseOptions(argc, argv, options); status != 0) {
        return status < 0 ? 0 : status;
    }

    modem::DynamicModemLibrary library;
    if (!loadModemLibrary(library)) {
        return 1;
    }

    const std::int32_t useIsdn = useIsdnSetting();
    linkpanel::StatusTracker tracker;
    linkpanel::StatusFields fields;
    library.InitAdsl();
    if (!options.watch) {
        printReading(library, tracker, fields, useIsdn, options, false);
    } else {
        std::signal(SIGINT, onInterrupt);
        std::signal(SIGTERM, onInterrupt);
        const bool inPlace = !options.json && isatty(STDOUT_FILENO) != 0;
        const auto period = std::chrono::duration<double>(options.seconds);
        while (interrupted == 0) {
            printReading(library, tracker, fields, useIsdn, options, inPlace);
            const auto until = std::chrono::steady_clock::now() + period;
            while (interrupted == 0 && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
    }
    library.ExitAdsl();
    return 0;
}
