/*
 * Builds the Setup page's profile list from the machine package key and the file system, then
 * turns it into the entries the page shows. LoadInstalledProfileList fills an InstalledProfileList
 * once, and InstalledIndex, ProfileChoices, SelectedChoice and ChosenProfile only read it. They
 * rely on files and descriptions having the same length and order. ProfileChoices puts the unknown
 * entry at position 0 and stores each other entry's index into those vectors, which SelectedChoice
 * and ChosenProfile map back. WriteInsFile and ReinstallEnabled work on the settings directly.
 */
#include "InstalledProfiles.h"

#include "PanelSettings.h"
#include "editor/profile/ProfileListing.h"
#include "platform/text/AsciiCase.h"

#include <algorithm>
#include <numeric>

namespace linkpanel {

namespace {

using platform::SettingsRoot;

// A text value as a 512-byte buffer holds it; anything but text reads empty.
std::string readMachineText(const platform::SettingsStore& settings, std::string_view name) {
    const auto value = settings.readValue(SettingsRoot::Machine, platform::kPackageKey, name);
    if (!value || value->type != platform::SettingValue::Type::String) {
        return {};
    }
    // Cuts at the first NUL, as reading into a C buffer would; with no NUL, find gives npos and
    // substr keeps the whole text.
    std::string text = value->text.substr(0, value->text.find('\0'));
    if (text.size() > kMaxSettingText) {
        // Backs up from index 511, the first byte dropped: if it is a continuation byte, the lead
        // byte of its character goes too. For example, when bytes 510 and 511 form one two-byte
        // character, end stops at 510 and 510 bytes remain.
        std::size_t end = kMaxSettingText;
        // Never keep half of a UTF-8 character.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        text.resize(end);
    }
    return text;
}

// Compares byte by byte with only ASCII letters folded, so "apple" sorts before "Banana". Texts
// differing only in case compare equal, and the stable sort then keeps them in directory order.
bool lessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return platform::lowerAscii(x) < platform::lowerAscii(y);
    });
}

} // namespace

InstalledProfileList LoadInstalledProfileList(const platform::SettingsStore& settings,
                                              platform::FileSystem& files) {
    InstalledProfileList list;
    // Without the package key nothing is read: directory stays empty, so the current directory is
    // listed, and installedProfile stays empty, so InstalledIndex matches no non-empty file name.
    if (settings.keyExists(SettingsRoot::Machine, platform::kPackageKey)) {
        list.directory = readMachineText(settings, kInsSourcePathValue);
        // An InsSourcePath that is missing, not text or empty all fall back to SourcePath.
        if (list.directory.empty()) {
            list.directory = readMachineText(settings, kSourcePathValue);
        }
        list.installedProfile = readMachineText(settings, kInsFileValue);
    }
    // The value names the folder that holds the profiles, with or without a
    // closing separator.
    if (!list.directory.empty() && list.directory.back() != '/') {
        list.directory += '/';
    }
    // An empty directory is listed as "."; names are still joined to the empty prefix below, so
    // each profile is checked by its bare relative name.
    const std::string folder = list.directory.empty() ? std::string(".") : list.directory;
    for (std::string& name : files.listDirectory(folder)) {
        // Only names the listing rule accepts are kept, and each is pushed to both vectors
        // together, so files[i] and descriptions[i] always describe the same profile.
        if (auto description = profile::IsListableProfile(list.directory + name, files)) {
            list.files.push_back(std::move(name));
            list.descriptions.push_back(std::move(*description));
        }
    }
    return list;
}

int InstalledIndex(const InstalledProfileList& list) {
    for (std::size_t i = 0; i < list.files.size(); ++i) {
        // Compares bare file names, not paths; when several differ only in case, the first in
        // directory order wins.
        if (platform::equalsNoCase(list.files[i], list.installedProfile)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<ProfileChoice> ProfileChoices(const InstalledProfileList& list,
                                          const std::string& unknownText,
                                          const DescriptionLess& less) {
    // Sorts indices rather than descriptions so each entry keeps its profile's position in files,
    // which ChosenProfile maps back.
    std::vector<int> order(list.descriptions.size());
    std::iota(order.begin(), order.end(), 0);
    // An empty function object selects the case-folding order; the conditional yields a temporary
    // that the reference keeps alive through the sort.
    const DescriptionLess& compare = less ? less : DescriptionLess(lessIgnoringCase);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return compare(list.descriptions[static_cast<std::size_t>(a)],
                       list.descriptions[static_cast<std::size_t>(b)]);
    });

    std::vector<ProfileChoice> choices;
    choices.reserve(order.size() + 1);
    // Entry 0 is always the unknown entry with index -1, so there is one more entry than there are
    // profiles.
    choices.push_back({unknownText, -1});
    for (const int index : order) {
        choices.push_back({list.descriptions[static_cast<std::size_t>(index)], index});
    }
    return choices;
}

int SelectedChoice(const std::vector<ProfileChoice>& choices, const InstalledProfileList& list) {
    const int installed = InstalledIndex(list);
    if (installed < 0 || choices.empty()) {
        return 0;
    }
    const std::string& description = list.descriptions[static_cast<std::size_t>(installed)];
    const std::size_t count = choices.size();
    // Starts at entry 1 and wraps, trying entry 0 last: with 4 entries, steps 1 to 4 give entries
    // 1, 2, 3, 0. Matching is by prefix, so an empty description matches entry 1 whenever there is
    // one.
    for (std::size_t step = 1; step <= count; ++step) {
        const std::size_t entry = step % count;
        if (platform::startsWithNoCase(choices[entry].text, description)) {
            return static_cast<int>(entry);
        }
    }
    return 0;
}

std::string ChosenProfile(const InstalledProfileList& list, int profileIndex) {
    // Index -1 from the unknown entry and any index past the end both give an empty name.
    if (profileIndex < 0 || static_cast<std::size_t>(profileIndex) >= list.files.size()) {
        return {};
    }
    return list.files[static_cast<std::size_t>(profileIndex)];
}

std::string InsFileText(std::string_view profile) {
    // Either separator counts, so "dir\sub/x.ins" gives "x.ins"; a trailing separator gives an
    // empty text.
    const std::size_t separator = profile.find_last_of("\\/");
    return std::string(separator == std::string_view::npos ? profile
                                                           : profile.substr(separator + 1));
}

bool WriteInsFile(platform::SettingsStore& settings, std::string_view profile) {
    // A missing key returns false without writing, the same result the caller sees for a failed
    // write.
    if (!settings.keyExists(SettingsRoot::Machine, platform::kPackageKey)) {
        return false;
    }
    return settings.writeValue(SettingsRoot::Machine, platform::kPackageKey, kInsFileValue,
                               platform::SettingValue::fromString(InsFileText(profile)));
}

bool ReinstallEnabled(const platform::SettingsStore& settings) {
    // Either location enables reinstallation; the second value is read only when the package key's
    // value is zero or missing, since || stops at the first true.
    return platform::readSettingInt(settings, SettingsRoot::Machine, platform::kPackageKey,
                                    kEnableReinstallValue, 0) != 0 ||
           platform::readSettingInt(settings, SettingsRoot::Machine, cplKeyPath(),
                                    kEnableReinstallValue, 0) != 0;
}

} // namespace linkpanel
