/*
 * Implements adslstat metrics: reads the line once and writes the metrics text. After the
 * arguments are parsed and the modem library is loaded, the report reads between InitAdsl and
 * ExitAdsl. Its metrics text then goes to standard output or replaces the --output file.
 */
#include "MetricsCommand.h"

#include "AdslstatReport.h"
#include "CommandSupport.h"
#include "InformationSection.h"
#include "platform/files/FileSystem.h"

#include <cstdio>

namespace adslstat {

namespace {

void printUsage(std::FILE* out) {
    std::fputs("usage: adslstat metrics [--output FILE]\n"
               "  prints the line's values and counters in the text format of monitoring\n"
               "  stacks; --output replaces FILE atomically (for a textfile collector)\n",
               out);
}

} // namespace

int metricsMain(const std::vector<std::string>& arguments) {
    std::string output;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--help" || arguments[i] == "-h") {
            printUsage(stdout);
            return 0;
        }
        // --output is taken once and needs a value; a second --output, or one at the end, falls
        // through to the unknown-argument error.
        if (arguments[i] == "--output" && i + 1 < arguments.size() && output.empty()) {
            output = arguments[++i];
        } else {
            std::fprintf(stderr, "adslstat metrics: unknown argument: %s\n", arguments[i].c_str());
            printUsage(stderr);
            return kBadUsage;
        }
    }

    modem::DynamicModemLibrary library;
    if (!loadModemLibrary(library)) {
        return 1;
    }
    AdslstatReport report(useIsdnSetting(), installedPackage());
    // The report is built before InitAdsl, and reading happens only between InitAdsl and ExitAdsl.
    library.InitAdsl();
    report.read(library);
    library.ExitAdsl();

    const std::string text = report.metrics();
    if (output.empty()) {
        std::fputs(text.c_str(), stdout);
        // The flush result decides the exit status, so a failed write to standard output returns
        // 1.
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // Everything is read and rendered before the file is touched.
    const platform::IoResult saved = platform::FileSystem::standard().replaceFile(output, text);
    if (!saved) {
        std::fprintf(stderr, "adslstat metrics: %s\n", saved.error.c_str());
        return 1;
    }
    return 0;
}

} // namespace adslstat
