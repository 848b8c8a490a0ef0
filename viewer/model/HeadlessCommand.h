#pragma once

// The linescope commands that need no window: the report or a chart table of
// a .cht file on standard output, and a snapshot taken into a file.

#include "ChartSeries.h"
#include "CommandLine.h"
#include "panel/modem/ModemLibrary.h"

#include <ostream>
#include <string>
#include <vector>

namespace viewer {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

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
