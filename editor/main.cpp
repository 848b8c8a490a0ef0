// profilekit: the profile editor. With a headless command (show, upgrade,
// list) it runs the command and ends; otherwise it opens the editor's sheet.

#include "editor/app/EditorDialogs.h"
#include "editor/app/ProfileKitApp.h"
#include "editor/pages/EditingPages.h"
#include "editor/profile/HeadlessCommands.h"
#include "platform/files/FileSystem.h"

#include <iostream>
#include <string>
#include <vector>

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
    // Options are checked before any window exists, so --version and bad usage
    // need no display.
    const profilekit::EditorOptions options = profilekit::parseEditorOptions(arguments);
    switch (options.kind) {
    case profilekit::EditorOptions::Kind::Version:
        std::cout << "profilekit " << profilekit::kEditorVersion << '\n';
        return 0;
    case profilekit::EditorOptions::Kind::BadUsage:
        std::cerr << "profilekit: " << options.error << '\n';
        profile::printHeadlessUsage(std::cerr);
        return 2;
    case profilekit::EditorOptions::Kind::Run:
    case profilekit::EditorOptions::Kind::Screenshot:
        break;
    }
    // A file that cannot be read is said here, before any window.
    if (!options.file.empty()) {
        const auto read = platform::FileSystem::standard().readFile(options.file);
        if (read.status != platform::FileSystem::ReadStatus::Ok) {
            std::cerr << "profilekit: "
                      << (read.error.empty() ? "cannot read " + options.file : read.error) << '\n';
            return 1;
        }
    }
    return profilekit::runEditorWindows(argc, argv, options, profilekit::createEditingPages);
}
