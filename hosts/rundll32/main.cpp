// rundll32: the start-by-name host.
//
//   rundll32 LIBRARY,ENTRY [ARGUMENTS]   loads LIBRARY and calls ENTRY

#include "StartByName.h"
#include "platform/PlatformInfo.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kBadUsage = 2;

void printUsage(std::FILE* out) {
    std::fputs("Usage: rundll32 LIBRARY,ENTRY [ARGUMENTS]\n"
               "Loads a library of the suite and calls its entry point with the arguments.\n"
               "A name such as rovazi32.dll stands for librovazi32.so or rovazi32.so in the\n"
               "suite's library folder or beside the programs; a path is loaded as it is.\n"
               "\n"
               "  --help      this text\n"
               "  --version   the version of the suite\n"
               "\n"
               "Exit status: 0 when the entry point has run, 1 when the library or the entry\n"
               "point is missing, 2 on bad usage.\n",
               out);
}

// The suite's library folder comes first. The programs' folder is added after it unless it is
// empty or the same text, so a build tree finds libraries beside its programs.
std::vector<std::string> libraryFolders() {
    std::vector<std::string> folders{platform::SystemPlatformInfo().suiteLibraryDirectory()};
    const std::string programs = platform::programDirectory();
    if (!programs.empty() && programs != folders.front()) {
        folders.push_back(programs);
    }
    return folders;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // With no arguments the first word is empty, which falls through to the usage text and status
    // 2.
    const std::string_view first = arguments.empty() ? "" : std::string_view(arguments.front());
    if (first == "--help" || first == "-h") {
        printUsage(stdout);
        return 0;
    }
    if (first == "--version") {
        std::printf("rundll32 %s\n", RUNDLL32_VERSION);
        return 0;
    }
    // Any other word beginning with '-' is bad usage rather than a library name.
    const auto request =
        first.starts_with("-") ? std::nullopt : hosts::parseStartRequest(arguments);
    if (!request) {
        printUsage(stderr);
        return kBadUsage;
    }
    hosts::StartByName host;
    if (!host.load(*request, libraryFolders())) {
        std::fprintf(stderr, "rundll32: %s\n", host.error().c_str());
        return 1;
    }
    // The entry returns no status, so once it has run the exit status is 0 whatever it did.
    host.run();
    return 0;
}
