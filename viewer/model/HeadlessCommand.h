#pragma once

// The linescope commands that need no window: the report or a chart table of
// a .cht file on standard output, and a snapshot taken into a file.

#include "ChartSeries.h"
#include "panel/modem/ModemLibrary.h"

#include <ostream>
#include <string>
#include <vector>

namespace viewer {

struct HeadlessCommand {
    enum class Kind {
        None,     // not a headless command: the program opens its windows
        Report,   // --report FILE
        Table,    // --table load|power FILE
        Acquire,  // --acquire OUT
        Render,   // --render OUT FILE
        BadUsage, // a headless option with wrong arguments
    };

    Kind kind = Kind::None;
    ChartKind tableKind = ChartKind::CarrierLoad;
    std::string file;   // the document read
    std::string output; // the file written
    std::string usageError;
};

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// `arguments` are the program's arguments without the program name.
HeadlessCommand parseHeadlessCommand(const std::vector<std::string>& arguments);

std::string headlessUsage();

// Each returns the program's exit code; `out` receives the text exactly,
// `err` one line per problem.
int runReportCommand(const std::string& file, std::ostream& out, std::ostream& err);
int runTableCommand(ChartKind kind, const std::string& file, std::ostream& out, std::ostream& err);

// Takes a snapshot through `library` (null when the viewer's entry points are
// not all bound) and saves it as `output`. Nothing is written unless the
// snapshot is complete.
int runAcquireCommand(modem::ModemLibrary* library, const std::string& output, std::ostream& err);

// Binds the modem library from the usual places (beside the program among
// them) and runs the command above; says which part of the library is missing.
int runAcquireCommand(const std::string& programDir, const std::string& output, std::ostream& err);

} // namespace viewer
