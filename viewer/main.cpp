// linescope: the command line is read before anything else; --help,
// --version, bad usage and the headless commands (report, chart tables,
// acquisition, rendering) are answered without any window, the others open
// the windows.

#include "platform/files/FileSystem.h"
#include "viewer/app/HistoryCommand.h"
#include "viewer/app/LineScope.h"
#include "viewer/model/CommandLine.h"
#include "viewer/model/HeadlessCommand.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using Kind = viewer::CommandLine::Kind;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const viewer::CommandLine command = viewer::parseCommandLine(arguments);
    switch (command.kind) {
    case Kind::Help:
        std::cout << viewer::usageText();
        return viewer::kExitSuccess;
    case Kind::Version:
        std::cout << viewer::versionText();
        return viewer::kExitSuccess;
    case Kind::BadUsage:
        std::cerr << "linescope: " << command.usageError << '\n' << viewer::usageText();
        return viewer::kExitUsage;
    case Kind::Report:
        return viewer::runReportCommand(command.file(), std::cout, std::cerr);
    case Kind::Table:
        return viewer::runTableCommand(command.tableKind, command.file(), std::cout, std::cerr);
    case Kind::Acquire:
        return viewer::runAcquireCommand(platform::programDirectory(), command.output, std::cerr);
    case Kind::Compare:
        return viewer::runCompareCommand(command.tableKind, command.files[0], command.files[1],
                                         std::cout, std::cerr);
    case Kind::Render:
        if (command.compare) {
            return viewer::renderComparison(command.output, command.files[0], command.files[1]);
        }
        return viewer::renderDocument(command.output, command.file());
    case Kind::Open:
    case Kind::Print:
    case Kind::PrintTo:
    case Kind::History:
        if (!command.needsWindows()) {
            return viewer::runHistoryCommand(command);
        }
        return viewer::runLineScopeWindows(argc, argv, command);
    case Kind::Screenshot:
        return viewer::runLineScopeWindows(argc, argv, command);
    }
    return viewer::kExitUsage;
}
