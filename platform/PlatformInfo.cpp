#include "PlatformInfo.h"

#include "platform/settings/FileAccess.h"
#include "platform/settings/RegFileSettingsStore.h"

#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool writableFolder(const std::string& folder) {
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::string userDataFolder() {
    std::string data = environment("XDG_DATA_HOME");
    if (data.empty() || data.front() != '/') {
        std::string home = environment("HOME");
        if (home.empty()) {
            if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) {
                home = entry->pw_dir;
            }
        }
        data = home + "/.local/share";
    }
    return data;
}

} // namespace

std::string programDirectory() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    return parentFolder(std::string(path, static_cast<std::size_t>(length)));
}

bool SystemPlatformInfo::isNtFamily() const {
    return true;
}

bool SystemPlatformInfo::hasAdminRights() const {
    return mayReplaceFile(machineSettingsPath());
}

std::string SystemPlatformInfo::systemDirectory() const {
    const std::string configured = environment("ADSL_SYSTEM_DIR");
    if (!configured.empty()) {
        return configured;
    }
    const std::string machineWide = "/var/lib/zephrix-adsl";
    if (makeFolders(machineWide, 0755) && writableFolder(machineWide)) {
        return machineWide;
    }
    const std::string own = userDataFolder() + "/zephrix-adsl";
    makeFolders(own, 0700);
    return own;
}

std::string SystemPlatformInfo::suiteLibraryDirectory() const {
    return suiteLibraryDirectoryOf(programDirectory());
}

std::string suiteLibraryDirectoryOf(const std::string& program) {
    // A build tree keeps the libraries beside the programs.
    for (const char* library : {"libriredur.so", "linkpanel.cpl"}) {
        if (exists(program + "/" + library)) {
            return program;
        }
    }
    return parentFolder(program) + "/" + ADSL_INSTALL_LIBDIR;
}

} // namespace platform
