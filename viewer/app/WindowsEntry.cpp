/*
 * Entry of the window module: it parses the arguments after the program name and hands render,
 * history and window commands to their runners, returning the exit status.
 */
#include "WindowsEntry.h"

#include "HistoryCommand.h"
#include "LineScope.h"
#include "viewer/model/CommandLine.h"
#include "viewer/model/HeadlessCommand.h"

#include <string>
#include <vector>

extern "C" __attribute__((visibility("default"))) int linescope_run_windows(int argc, char** argv) {
    using Kind = viewer::CommandLine::Kind;
    // argv[0] is skipped, so the parser sees only the user's arguments.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const viewer::CommandLine command = viewer::parseCommandLine(arguments);
    switch (command.kind) {
    case Kind::Render:
        // A comparison render reads its two files from files[0] and files[1]; otherwise the single
        // file is drawn.
        if (command.compare) {
            return viewer::renderComparison(command.output, command.files[0], command.files[1]);
        }
        return viewer::renderDocument(command.output, command.file());
    case Kind::History:
        // A history command that needs no window runs without one; the rest open the windows with
        // the full argv.
        if (!command.needsWindows()) {
            return viewer::runHistoryCommand(command);
        }
        return viewer::runLineScopeWindows(argc, argv, command);
    case Kind::Open:
    case Kind::Print:
    case Kind::PrintTo:
    case Kind::Screenshot:
        return viewer::runLineScopeWindows(argc, argv, command);
    default:
        // The program answers the other commands itself.
        return viewer::kExitUsage;
    }
}
