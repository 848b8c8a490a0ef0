// linescope: the command line is read before anything else; --help,
// --version, bad usage and the headless commands (report, chart tables,
// comparison tables, acquisition) are answered here without the window
// toolkit. The picture of the charts (--render OUT.png) is drawn by the
// picture module, which needs the toolkit's drawing alone; the printed pages,
// printing, the history and the windows are in the window module. Each is
// loaded only for its commands.

#include "platform/files/FileSystem.h"
#include "viewer/app/WindowsEntry.h"
#include "viewer/model/CommandLine.h"
#include "viewer/model/HeadlessCommand.h"

#include <dlfcn.h>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Reads the font configuration on a second thread, for a picture: the
// dynamic loader takes the picture module and the toolkit's libraries one at
// a time meanwhile, and the toolkit finds the configuration read. The same
// library is loaded either way; without it the toolkit reads it itself.
std::thread readFontConfiguration() {
    return std::thread([] {
        if (void* fontconfig = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL)) {
            if (auto init = reinterpret_cast<int (*)()>(dlsym(fontconfig, "FcInit"))) {
                init();
            }
        }
    });
}

// Runs the command in the module `name`: beside the program (a build tree),
// else in the suite's library folder it is installed to. `loading`, when
// given, is waited for once the module is loaded.
int runModule(const char* name, const char* entryName, int argc, char** argv,
              std::thread loading = {}) {
    const std::string programDir = platform::programDirectory();
    const std::string candidates[] = {
        programDir + "/" + name,
        programDir + "/../" ADSL_INSTALL_LIBDIR "/" + name,
    };
    std::string error;
    for (const std::string& path : candidates) {
        std::error_code ignored;
        if (!std::filesystem::exists(path, ignored)) {
            continue;
        }
        void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (module == nullptr) {
            error = dlerror();
            continue;
        }
        auto entry = reinterpret_cast<viewer::ModuleEntry>(dlsym(module, entryName));
        if (entry == nullptr) {
            error = dlerror();
            continue;
        }
        if (loading.joinable()) {
            loading.join();
        }
        // The module stays loaded until the process ends: the toolkit's
        // objects it leaves behind are destroyed at exit.
        return entry(argc, argv);
    }
    if (loading.joinable()) {
        loading.join();
    }
    std::cerr << "linescope: the module " << name << " cannot be loaded"
              << (error.empty() ? "" : ": ") << error << '\n';
    return viewer::kExitFailure;
}

} // namespace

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
        if (viewer::renderOutputOf(command.output) != viewer::RenderOutput::Pages) {
            return runModule(viewer::kPictureModuleName, viewer::kPictureEntryName, argc, argv,
                             readFontConfiguration());
        }
        return runModule(viewer::kWindowsModuleName, viewer::kWindowsEntryName, argc, argv);
    case Kind::Open:
    case Kind::Print:
    case Kind::PrintTo:
    case Kind::History:
    case Kind::Screenshot:
        return runModule(viewer::kWindowsModuleName, viewer::kWindowsEntryName, argc, argv);
    }
    return viewer::kExitUsage;
}
