/*
 * Locates the separate tray program and runs it once per request. statusIconProgram looks beside
 * the file this code was loaded from, then in the install program folder derived from that file's
 * folder. runTray spawns the program with one option and blocks until it exits. Failures are
 * reported on stderr and otherwise ignored.
 */
#include "StatusIcon.h"

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace riredur {

namespace {

constexpr char kTrayProgram[] = "riredur-tray";

std::string folderOfThisCode() {
    // dladdr on a function defined here gives the path of the shared library or program containing
    // it.
    Dl_info info{};
    if (::dladdr(reinterpret_cast<const void*>(&startStatusIcon), &info) == 0 ||
        info.dli_fname == nullptr) {
        return {};
    }
    std::string path = info.dli_fname;
    char resolved[4096];
    // realpath resolves symlinks, so the folder is where the file really is; if it fails the
    // unresolved path is used, and a name without a slash yields ".".
    if (::realpath(path.c_str(), resolved) != nullptr) {
        path = resolved;
    }
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool isExecutable(const std::string& path) {
    return ::access(path.c_str(), X_OK) == 0;
}

// Runs the tray program with one option and waits for it; the program's own
// output goes where the caller's goes.
void runTray(const char* option) {
    const auto program = statusIconProgram();
    if (!program) {
        std::fprintf(stderr, "riredur: no %s found for the status icon\n", kTrayProgram);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The caller's descriptors (the panel's windows, sockets, locks) stay with the caller.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    std::vector<char*> argv{const_cast<char*>(program->c_str()), const_cast<char*>(option),
                            nullptr};
    pid_t child = 0;
    const int error =
        ::posix_spawn(&child, program->c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "riredur: cannot start %s\n", program->c_str());
        return;
    }
    int status = 0;
    // waitpid is retried on EINTR; the tray program's exit status is not examined.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

std::optional<std::string> installedProgramFolder(const std::string& libraryFolder,
                                                  const std::string& installLibDir,
                                                  const std::string& installBinDir) {
    // Example: folder "/usr/local/lib", libdir "lib", bindir "bin": suffix "/lib" matches, giving
    // "/usr/local/bin". The folder must be strictly longer than the suffix, so "/lib" alone yields
    // nullopt.
    const std::string suffix = "/" + installLibDir;
    if (installLibDir.empty() || libraryFolder.size() <= suffix.size() ||
        libraryFolder.compare(libraryFolder.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return std::nullopt;
    }
    return libraryFolder.substr(0, libraryFolder.size() - suffix.size()) + "/" + installBinDir;
}

std::optional<std::string> statusIconProgram() {
    const std::string folder = folderOfThisCode();
    if (folder.empty()) {
        return std::nullopt;
    }
    // A copy beside this code wins over the installed one.
    const std::string beside = folder + "/" + kTrayProgram;
    if (isExecutable(beside)) {
        return beside;
    }
    if (const auto programs =
            installedProgramFolder(folder, RIREDUR_INSTALL_LIBDIR, RIREDUR_INSTALL_BINDIR)) {
        const std::string installed = *programs + "/" + kTrayProgram;
        if (isExecutable(installed)) {
            return installed;
        }
    }
    return std::nullopt;
}

void startStatusIcon() {
    runTray("--background");
}

void endStatusIcon() {
    runTray("--quit");
}

} // namespace riredur
