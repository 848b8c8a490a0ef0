/*
 * Tests for listing installed connection profiles and recording which one is installed.
 * LoadInstalledProfileList reads the profile directory from machine settings: InsSourcePath first,
 * then SourcePath, then the current directory. It keeps the profile files that pass the listing
 * rule, with each file's description at the same index. ProfileChoices turns that list into menu
 * entries, SelectedChoice finds the entry for the installed file, and ChosenProfile maps a chosen
 * index back to a file name. WriteInsFile and ReinstallEnabled are checked against an in-memory
 * settings store, so no real settings are touched.
 */
#include "panel/core/InstalledProfiles.h"

#include "editor/profile/tests/TempDirectory.h"
#include "panel/core/PanelSettings.h"
#include "platform/settings/MemorySettingsStore.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

using platform::SettingsRoot;
using platform::SettingValue;
using profile::testing::TempDirectory;

// The profile text has a [BroadbandInsFormat] section, CRLF line ends and a quoted ServiceName.
// The listing returns the description without the quotes, as in "Home line".
std::string profileText(std::string_view version, std::string_view description) {
    std::string text = "[BroadbandInsFormat]\r\n";
    text += "ScriptVersion=" + std::string(version) + "\r\n";
    text += "ServiceName=\"" + std::string(description) + "\"\r\n";
    return text;
}

// A failed ASSERT here leaves only this helper; the calling test goes on.
void putMachineText(platform::MemorySettingsStore& settings, std::string_view name,
                    std::string text) {
    ASSERT_TRUE(settings.writeValue(SettingsRoot::Machine, platform::kPackageKey, name,
                                    SettingValue::fromString(std::move(text))));
}

// A profile directory with one listable profile of each version and every
// kind of file the listing rule turns away.
class ProfileDirectory : public ::testing::Test {
protected:
    // Only home.ins (version 1.1) and Office.INS (version 1.0) pass the rule. Versions 1.2 and
    // 1.00, a missing version, an empty description, a leading dot, a .txt name, a directory named
    // like a profile and a file inside that directory are all turned away.
    void SetUp() override {
        dir.write("home.ins", profileText("1.1", "Home line"));
        dir.write("Office.INS", profileText("1.0", "office line"));
        dir.write("v12.ins", profileText("1.2", "Version 1.2"));
        dir.write("v100.ins", profileText("1.00", "Version 1.00"));
        // This file uses LF line ends and an unquoted name, but it is rejected anyway because it
        // has no ScriptVersion.
        dir.write("noversion.ins", "[BroadbandInsFormat]\nServiceName=No version\n");
        dir.write("nameless.ins", profileText("1.0", ""));
        dir.write(".hidden.ins", profileText("1.1", "Hidden"));
        dir.write("notes.txt", profileText("1.1", "Not a profile name"));
        // A directory whose name ends in .ins must be skipped, and the listing must not descend
        // into it to find inner.ins.
        std::filesystem::create_directory(dir.file("folder.ins"));
        dir.write("folder.ins/inner.ins", profileText("1.1", "Inside a folder"));
    }

    // Sorting lets the tests compare file sets without relying on the order in which the listing
    // returns them.
    std::vector<std::string> sortedFiles(const InstalledProfileList& list) const {
        std::vector<std::string> files = list.files;
        std::sort(files.begin(), files.end());
        return files;
    }

    TempDirectory dir;
    platform::MemorySettingsStore settings;
};

TEST_F(ProfileDirectory, ListsOnlyListableProfilesWithTheirDescriptions) {
    // The directory is stored with a trailing separator. The next test also covers values stored
    // without one.
    putMachineText(settings, kInsSourcePathValue, dir.path() + "/");
    putMachineText(settings, kInsFileValue, "HOME.ins");
    const InstalledProfileList list = LoadInstalledProfileList(settings);

    EXPECT_EQ(list.directory, dir.path() + "/");
    // The installed name is returned exactly as stored, with its letters in upper case. Only the
    // index lookup below ignores case.
    EXPECT_EQ(list.installedProfile, "HOME.ins");
    EXPECT_EQ(sortedFiles(list), (std::vector<std::string>{"Office.INS", "home.ins"}));
    // The descriptions must be parallel to the files: description i belongs to file i, whatever
    // order the files come in.
    ASSERT_EQ(list.descriptions.size(), list.files.size());
    for (std::size_t i = 0; i < list.files.size(); ++i) {
        EXPECT_EQ(list.descriptions[i], list.files[i] == "home.ins" ? "Home line" : "office line");
    }
    // The installed file is found whatever the case of its letters.
    ASSERT_GE(InstalledIndex(list), 0);
    EXPECT_EQ(list.files[static_cast<std::size_t>(InstalledIndex(list))], "home.ins");
}

// The listed directory always ends in a separator when it comes from a setting. When there is no
// package key at all, the directory is empty and the current directory is listed.
TEST_F(ProfileDirectory, WhereTheDirectoryComesFrom) {
    const struct Case {
        const char* name;
        std::string insSourcePath;
        std::string sourcePath;
        bool key;
        std::string directory;
    } cases[] = {
        {"separator-terminated", dir.path() + "/", "", true, dir.path() + "/"},
        {"without separator", dir.path(), "", true, dir.path() + "/"},
        {"SourcePath when InsSourcePath is empty", "", dir.path() + "/", true, dir.path() + "/"},
        {"InsSourcePath before SourcePath", dir.path(), "/nonexistent/", true, dir.path() + "/"},
        {"no key: the current directory", "", "", false, ""},
    };
    // The test moves into the temporary directory so the no-key case lists the same two profiles
    // as the others. The original directory is restored after the loop.
    const std::string here = std::filesystem::current_path();
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    for (const Case& c : cases) {
        // Each case uses a fresh store, so values written by one case cannot leak into the next.
        platform::MemorySettingsStore store;
        if (c.key) {
            ASSERT_TRUE(store.createKey(SettingsRoot::Machine, platform::kPackageKey));
            // Both values are written even when empty. An empty InsSourcePath has to fall through
            // to SourcePath, not stop the search.
            putMachineText(store, kInsSourcePathValue, c.insSourcePath);
            putMachineText(store, kSourcePathValue, c.sourcePath);
        }
        const InstalledProfileList list = LoadInstalledProfileList(store);
        EXPECT_EQ(list.directory, c.directory) << c.name;
        EXPECT_EQ(sortedFiles(list), (std::vector<std::string>{"Office.INS", "home.ins"}))
            << c.name;
    }
    ASSERT_EQ(::chdir(here.c_str()), 0);
}

// A value that is not usable text counts as empty.
TEST(InstalledProfiles, UnreadableValuesCountAsEmpty) {
    platform::MemorySettingsStore settings;
    // InsSourcePath holds a DWORD (7) instead of a string. It is treated as absent, so SourcePath
    // supplies the directory.
    ASSERT_TRUE(settings.writeValue(SettingsRoot::Machine, platform::kPackageKey,
                                    kInsSourcePathValue, SettingValue::fromDword(7)));
    // A 600-character InsFile is cut down to kMaxSettingText characters, as checked below.
    putMachineText(settings, kInsFileValue, std::string(600, 'x'));
    TempDirectory dir;
    putMachineText(settings, kSourcePathValue, dir.path());
    const InstalledProfileList list = LoadInstalledProfileList(settings);
    EXPECT_EQ(list.directory, dir.path() + "/"); // a number is no path: SourcePath is used
    EXPECT_EQ(list.installedProfile, std::string(kMaxSettingText, 'x'));
}

// Builds a list by hand, with no directory and no files on disk, for the pure choice and selection
// functions.
InstalledProfileList listOf(std::vector<std::string> files, std::vector<std::string> descriptions,
                            std::string installed) {
    InstalledProfileList list;
    list.files = std::move(files);
    list.descriptions = std::move(descriptions);
    list.installedProfile = std::move(installed);
    return list;
}

// Each choice pairs a text with an index into files; the Unknown entry carries -1. Here the files
// c, a, b have descriptions zeta, Alpha, beta, so sorting gives Alpha→1, beta→2, zeta→0.
TEST(InstalledProfiles, ChoicesAreUnknownThenTheSortedDescriptions) {
    const InstalledProfileList list =
        listOf({"c.ins", "a.ins", "b.ins"}, {"zeta", "Alpha", "beta"}, "");
    const std::vector<ProfileChoice> expected = {
        {"Unknown", -1}, {"Alpha", 1}, {"beta", 2}, {"zeta", 0}};
    EXPECT_EQ(ProfileChoices(list, "Unknown"), expected);

    // A caller's order is used instead when given.
    const auto reversed = [](const std::string& a, const std::string& b) { return a > b; };
    const std::vector<ProfileChoice> byBytesReversed = {
        {"Unknown", -1}, {"zeta", 0}, {"beta", 2}, {"Alpha", 1}};
    EXPECT_EQ(ProfileChoices(list, "Unknown", reversed), byBytesReversed);
}

// The result is a position in the choices list, so 0 means the Unknown entry. In the
// case-insensitive case, the choices are Unknown, Alpha(1), Beta(0); A.INS matches a.ins, whose
// description Alpha is at position 1.
TEST(InstalledProfiles, SelectedEntry) {
    const struct Case {
        const char* name;
        InstalledProfileList list;
        int selected;
    } cases[] = {
        {"nothing installed", listOf({"a.ins"}, {"Alpha"}, ""), 0},
        {"installed file not listed", listOf({"a.ins"}, {"Alpha"}, "gone.ins"), 0},
        {"installed file in other case", listOf({"b.ins", "a.ins"}, {"Beta", "Alpha"}, "A.INS"), 1},
        // The first entry of that description is shown, whichever file is installed.
        {"same description, later file installed",
         listOf({"one.ins", "two.ins"}, {"Same", "Same"}, "two.ins"), 1},
        {"same description in other case",
         listOf({"one.ins", "two.ins"}, {"SAME", "same"}, "two.ins"), 1},
        // The description is searched as the beginning of an entry.
        {"prefix of a longer description",
         listOf({"long.ins", "short.ins"}, {"Home office", "Home"}, "short.ins"), 1},
    };
    // The choices are built with the same Unknown text as in production use, so position 0 is
    // always that entry.
    for (const Case& c : cases) {
        const std::vector<ProfileChoice> choices = ProfileChoices(c.list, "Unknown");
        EXPECT_EQ(SelectedChoice(choices, c.list), c.selected) << c.name;
    }
}

// ChosenProfile takes an index into files: -1 (the Unknown entry) and any index past the end give
// an empty name. InsFileText keeps only the part after the last backslash or slash.
TEST(InstalledProfiles, ChosenProfileAndItsInsFileText) {
    const InstalledProfileList list = listOf({"a.ins", "b.ins"}, {"A", "B"}, "");
    EXPECT_EQ(ChosenProfile(list, 1), "b.ins");
    EXPECT_EQ(ChosenProfile(list, -1), "");
    EXPECT_EQ(ChosenProfile(list, 2), "");

    EXPECT_EQ(InsFileText("b.ins"), "b.ins");
    EXPECT_EQ(InsFileText("C:\\Profiles\\b.ins"), "b.ins");
    EXPECT_EQ(InsFileText("/srv/profiles/b.ins"), "b.ins");
    EXPECT_EQ(InsFileText(""), "");
}

// Without the package key, WriteInsFile fails and does not create the key.
TEST(InstalledProfiles, InsFileIsWrittenAsTextOnlyIntoAnExistingKey) {
    platform::MemorySettingsStore settings;
    EXPECT_FALSE(WriteInsFile(settings, "b.ins"));
    EXPECT_FALSE(settings.keyExists(SettingsRoot::Machine, platform::kPackageKey));

    ASSERT_TRUE(settings.createKey(SettingsRoot::Machine, platform::kPackageKey));
    EXPECT_TRUE(WriteInsFile(settings, "b.ins"));
    EXPECT_EQ(settings.readValue(SettingsRoot::Machine, platform::kPackageKey, "insfile"),
              SettingValue::fromString("b.ins"));
    // Writing an empty name stores an empty string; it does not remove the value.
    EXPECT_TRUE(WriteInsFile(settings, ""));
    EXPECT_EQ(settings.readValue(SettingsRoot::Machine, platform::kPackageKey, kInsFileValue),
              SettingValue::fromString(""));
}

// The setting is absent at first, then 0 under the package key; both count as off. The value 1 is
// written under cplKeyPath().
TEST(InstalledProfiles, ReinstallIsEnabledByTheMachineSetting) {
    platform::MemorySettingsStore settings;
    EXPECT_FALSE(ReinstallEnabled(settings));
    ASSERT_TRUE(settings.writeValue(SettingsRoot::Machine, platform::kPackageKey,
                                    kEnableReinstallValue, SettingValue::fromDword(0)));
    EXPECT_FALSE(ReinstallEnabled(settings));
    ASSERT_TRUE(settings.writeValue(SettingsRoot::Machine, cplKeyPath(), kEnableReinstallValue,
                                    SettingValue::fromDword(1)));
    EXPECT_TRUE(ReinstallEnabled(settings));
    // A user cannot enable it for themselves.
    platform::MemorySettingsStore user;
    // The same value under the User root is ignored; only the Machine root counts.
    ASSERT_TRUE(user.writeValue(SettingsRoot::User, platform::kPackageKey, kEnableReinstallValue,
                                SettingValue::fromDword(1)));
    EXPECT_FALSE(ReinstallEnabled(user));
}

} // namespace
} // namespace linkpanel
