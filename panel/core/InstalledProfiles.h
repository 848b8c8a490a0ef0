#pragma once

// The Setup page's installed-profile list: the profiles of the profile
// directory the machine settings name, which of them is installed, the order
// the page lists them in and the entry it shows selected, and the value a
// reinstallation leaves for the installer.

#include "platform/files/FileSystem.h"
#include "platform/settings/SettingsStore.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace linkpanel {

// Values of the machine's package key.
inline constexpr std::string_view kInsSourcePathValue = "InsSourcePath";
inline constexpr std::string_view kSourcePathValue = "SourcePath";
inline constexpr std::string_view kInsFileValue = "InsFile";
// Non-zero shows the reinstallation controls and lets the list be changed.
inline constexpr std::string_view kEnableReinstallValue = "EnableReinstall";

// Text values are read as into a 512-byte buffer: at most this many bytes.
inline constexpr std::size_t kMaxSettingText = 511;

struct InstalledProfileList {
    std::string directory;                 // ends in '/' unless empty (the current directory)
    std::string installedProfile;          // InsFile as read
    std::vector<std::string> files;        // listable profiles, in directory order
    std::vector<std::string> descriptions; // their ServiceName, same order
};

// Reads InsSourcePath (else SourcePath) and InsFile, then lists the directory's
// profiles by the shared listing rule. A missing key leaves all three values
// empty and lists the current directory.
InstalledProfileList
LoadInstalledProfileList(const platform::SettingsStore& settings,
                         platform::FileSystem& files = platform::FileSystem::standard());

// The first profile whose file name equals the installed one without regard
// to case; -1 when none does.
int InstalledIndex(const InstalledProfileList& list);

// One entry of the page's list: its text and the index of its profile (-1 for
// the "Unknown" entry).
struct ProfileChoice {
    std::string text;
    int profileIndex = -1;
    bool operator==(const ProfileChoice&) const = default;
};

// Orders two descriptions in the list.
using DescriptionLess = std::function<bool(const std::string&, const std::string&)>;

// The list as the page shows it: the "Unknown" entry first, then every
// description in order (descriptions that compare equal keep directory order).
// Without an order the descriptions are ordered alphabetically, ignoring the
// case of ASCII letters.
std::vector<ProfileChoice> ProfileChoices(const InstalledProfileList& list,
                                          const std::string& unknownText,
                                          const DescriptionLess& less = {});

// The entry shown selected: the first entry after "Unknown" (wrapping round to
// it) whose text begins with the installed profile's description, ignoring
// case; the "Unknown" entry when no profile is installed or none matches.
int SelectedChoice(const std::vector<ProfileChoice>& choices, const InstalledProfileList& list);

// The file a reinstallation installs for the entry's profile index: empty for
// the "Unknown" entry (or an index outside the list).
std::string ChosenProfile(const InstalledProfileList& list, int profileIndex);

// The text stored in InsFile for a profile: what follows its last path
// separator, the whole text when it has none.
std::string InsFileText(std::string_view profile);

// Stores InsFile as a text value in the machine's package key. Nothing is
// written when that key does not exist: it is never created here.
bool WriteInsFile(platform::SettingsStore& settings, std::string_view profile);

// The machine setting EnableReinstall, in the package key or its CPL subkey.
bool ReinstallEnabled(const platform::SettingsStore& settings);

} // namespace linkpanel
