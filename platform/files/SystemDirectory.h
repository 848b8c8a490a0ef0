#pragma once

// The suite's system directory, where the default profile directory lives.

#include "FileSystem.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What the directory resolution reads from the process environment.
struct DirectoryEnvironment {
    std::optional<std::string> systemDirectory; // ADSL_SYSTEM_DIR
    std::optional<std::string> dataHome;        // XDG_DATA_HOME
    std::optional<std::string> home;            // HOME

    static DirectoryEnvironment fromProcess();
};

inline constexpr std::string_view kDefaultSystemDirectory = "/var/lib/zephrix-adsl";

// ADSL_SYSTEM_DIR when set; else the shared default, or the user's data
// directory when the shared one cannot be created or written by this user
// (said once on stderr). Only the shared default is created here.
std::string ResolveSystemDirectory(const DirectoryEnvironment& environment,
                                   FileSystem& files = FileSystem::standard());

} // namespace platform
