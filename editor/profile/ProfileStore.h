#pragma once

// The profile directory and the store operations on it: where the directory
// is, which of its files are listed, the name rule for a new profile, and
// delete, import and export. Every failure of the file system is returned to
// the caller. File names are checked so that nothing outside the profile
// directory is ever read, written or deleted through them.

#include "ProfileList.h"
#include "platform/files/FileSystem.h"
#include "platform/files/SystemDirectory.h"
#include "platform/settings/SettingsStore.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace profile {

using platform::DirectoryEnvironment;
using platform::kDefaultSystemDirectory;
using platform::ResolveSystemDirectory;

inline constexpr std::string_view kInsSourcePathValue = "InsSourcePath";

// The profile directory, ending in '/', created when missing: InsSourcePath of
// the machine settings when it holds a text, else "InsFiles" in the system
// directory.
std::string ResolveProfileDirectory(
    const platform::SettingsStore& settings,
    const DirectoryEnvironment& environment = DirectoryEnvironment::fromProcess(),
    platform::FileSystem& files = platform::FileSystem::standard());

// The listable profiles of the directory, sorted as the editor lists them.
std::vector<ProfileEntry> ScanProfiles(const std::string& directory,
                                       platform::FileSystem& files = platform::FileSystem::standard());

// A bare file name that stays inside the directory: not empty, no '/' or '\\',
// not "." or "..", no NUL.
bool IsPlainFileName(std::string_view name);
// directory + name, or nullopt when the name would lead out of the directory.
std::optional<std::string> ProfilePath(const std::string& directory, std::string_view name);

struct NewFileName {
    enum class Verdict { Accepted, Invalid, Duplicate };
    Verdict verdict = Verdict::Invalid;
    std::string name; // the adjusted name, shown back to the user in every case
};

// Trims the text, appends ".ins" unless it ends so (without case), and refuses
// names that begin with a dot (hidden, never listed), hold one of "\/*?" or
// are already listed.
NewFileName NormaliseNewFileName(std::string_view text, const ProfileList& list);

// Removes directory + name.
platform::IoResult DeleteProfileFile(const std::string& directory, std::string_view name,
                           platform::FileSystem& files = platform::FileSystem::standard());

struct ImportResult {
    enum class Outcome { Imported, Duplicate, Failed };
    Outcome outcome = Outcome::Failed;
    std::string name;  // the file name taken from the source path
    std::string error; // for Failed
};

// Copies the file into the directory under its own name; refuses a name that
// is listed, and fails (leaving the directory as it was) when a file of that
// name is there already.
ImportResult ImportProfileFile(const std::string& directory, const std::string& sourcePath,
                               const ProfileList& listed,
                               platform::FileSystem& files = platform::FileSystem::standard());

// Copies directory + name to the target, replacing it atomically.
platform::IoResult ExportProfileFile(const std::string& directory, std::string_view name,
                           const std::string& targetPath,
                           platform::FileSystem& files = platform::FileSystem::standard());

} // namespace profile
