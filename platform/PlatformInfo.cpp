/*
 * Answers the platform questions for the running Linux system from the file system. Admin rights
 * mean the machine settings file may be replaced, the system directory is resolved from the
 * process environment and created, and both suite folders come from the running program's folder.
 */
#include "PlatformInfo.h"

#include "platform/files/SystemDirectory.h"
#include "platform/settings/FileAccess.h"
#include "platform/settings/RegFileSettingsStore.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

} // namespace

bool SystemPlatformInfo::isNtFamily() const {
    return true;
}

bool SystemPlatformInfo::hasAdminRights() const {
    return mayReplaceFile(machineSettingsPath());
}

std::string SystemPlatformInfo::systemDirectory() const {
    FileSystem& files = FileSystem::standard();
    const std::string directory =
        ResolveSystemDirectory(DirectoryEnvironment::fromProcess(), files);
    // Created on each call before it is returned.
    files.makeDirectories(directory);
    return directory;
}

std::string SystemPlatformInfo::suiteLibraryDirectory() const {
    return suiteLibraryDirectoryOf(programDirectory());
}

std::string SystemPlatformInfo::suiteProgramDirectory() const {
    return programDirectory();
}

std::string suiteLibraryDirectoryOf(const std::string& program) {
    // A build tree keeps the libraries beside the programs.
    for (const char* library : {"libriredur.so", "linkpanel.cpl"}) {
        // Either library beside the program is enough to mark a build tree.
        if (exists(program + "/" + library)) {
            return program;
        }
    }
    return directoryOf(program) + "/" + ADSL_INSTALL_LIBDIR;
}

} // namespace platform
