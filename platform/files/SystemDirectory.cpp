/*
 * Chooses the folder where the suite keeps its files. ADSL_SYSTEM_DIR is taken as given. Otherwise
 * the shared default is used if its InsFiles folder can be created and written. Failing that, the
 * user's own data directory is used, with a one-time notice on stderr. When no user directory can
 * be derived, the shared default is returned anyway.
 */
#include "SystemDirectory.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// A variable that is set but empty counts as unset, so the optionals filled by fromProcess never
// hold an empty string.
std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

// For example, XDG_DATA_HOME=/data gives "/data/zephrix-adsl". A relative XDG_DATA_HOME such as
// "data" is ignored and the HOME default is used.
std::optional<std::string> userDataDirectory(const DirectoryEnvironment& environment) {
    // Only an absolute XDG_DATA_HOME counts; otherwise its default under HOME.
    if (environment.dataHome && environment.dataHome->front() == '/') {
        return *environment.dataHome + "/zephrix-adsl";
    }
    if (environment.home) {
        return *environment.home + "/.local/share/zephrix-adsl";
    }
    return std::nullopt;
}

// The flag is shared by the whole process, so only the first message ever passed here is printed,
// whatever its text.
void sayOnce(const std::string& message) {
    static std::atomic<bool> said{false};
    if (!said.exchange(true)) {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

} // namespace

DirectoryEnvironment DirectoryEnvironment::fromProcess() {
    return {environmentValue("ADSL_SYSTEM_DIR"), environmentValue("XDG_DATA_HOME"),
            environmentValue("HOME")};
}

std::string ResolveSystemDirectory(const DirectoryEnvironment& environment, FileSystem& files) {
    if (environment.systemDirectory) {
        return *environment.systemDirectory;
    }
    const std::string shared(kDefaultSystemDirectory);
    // Testing goes through makeDirectories, which already creates the shared InsFiles folder as a
    // side effect.
    if (files.makeDirectories(shared + "/InsFiles") &&
        files.isWritableDirectory(shared + "/InsFiles")) {
        return shared;
    }
    const auto own = userDataDirectory(environment);
    if (!own) {
        // Without HOME there is nowhere else to go, so the shared path is returned even though it
        // was just found unwritable.
        return shared;
    }
    sayOnce(shared + " cannot be written by this user; the suite keeps its files in " + *own +
            " instead");
    return *own;
}

} // namespace platform
