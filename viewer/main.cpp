// linescope: the headless commands (report, chart tables, acquisition) are
// answered before any window is set up; any other command line opens the
// windows.

#include "platform/files/FileSystem.h"
#include "viewer/app/LineScope.h"
#include "viewer/model/HeadlessCommand.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using Kind = viewer::HeadlessCommand::Kind;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const viewer::HeadlessCommand command = viewer::parseHeadlessCommand(arguments);
    switch (command.kind) {
    case Kind::None:
        return viewer::runLineScopeWindows(argc, argv);
    case Kind::BadUsage:
        std::cerr << "linescope: " << command.usageError << '\n' << viewer::headlessUsage();
        return viewer::kExitUsage;
    case Kind::Report:
        return viewer::runReportCommand(command.file, std::cout, std::cerr);
    case Kind::Table:
        return viewer::runTableCommand(command.tableKind, command.file, std::cout, std::cerr);
    case Kind::Acquire:
        return viewer::runAcquireCommand(platform::programDirectory(), command.output, std::cerr);
    case Kind::Render:
        return viewer::renderDocument(command.output, command.file);
    }
    return viewer::kExitUsage;
}
