// linescope: the headless commands (report, chart tables, acquisition) are
// answered before any window is set up; any other command line opens the
// windows.

#include "viewer/app/LineScope.h"
#include "viewer/model/HeadlessCommand.h"

#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The folder of the running program, where the modem library is looked for
// first after $RIREDUR_LIBRARY.
std::string programDirectory(const char* argv0) {
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    path = length > 0 ? path.substr(0, static_cast<std::size_t>(length))
                      : std::string(argv0 != nullptr ? argv0 : "");
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

} // namespace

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
        return viewer::runAcquireCommand(programDirectory(argv[0]), command.output, std::cerr);
    case Kind::Render:
        return viewer::renderDocument(command.output, command.file);
    }
    return viewer::kExitUsage;
}
