// profilekit: the profile editor. With a headless command (show, upgrade,
// list) it runs the command and ends; otherwise it opens the editor's windows.

#include "editor/profile/HeadlessCommands.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// The editor's windows. This build holds the headless commands only, so there
// is nothing to open yet.
int runEditorWindows(int /*argc*/, char** /*argv*/) {
    std::cerr << "profilekit: this build has no editor window; use a command\n";
    profile::printHeadlessUsage(std::cerr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const auto status = profile::runHeadlessCommand(arguments, std::cout, std::cerr)) {
        std::cout.flush();
        if (!std::cout) {
            std::cerr << "profilekit: cannot write the output\n";
            return 1;
        }
        return *status;
    }
    return runEditorWindows(argc, argv);
}
