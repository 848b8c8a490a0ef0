#pragma once

// The rule that says whether a file in the profile directory is a profile the
// lists show. The editor's profile list and the control panel's installed
// profile list both use it, so this file and the INI engine it reads with stand
// apart from the rest of the profile code.

#include "platform/files/FileSystem.h"

#include <optional>
#include <string>

namespace profile {

// The description of the file when it is a profile the lists show: a regular,
// non-hidden "*.ins" file whose version reads "1.0" or "1.1" and whose
// description is not empty.
std::optional<std::string>
IsListableProfile(const std::string& path,
                  platform::FileSystem& files = platform::FileSystem::standard());

} // namespace profile
