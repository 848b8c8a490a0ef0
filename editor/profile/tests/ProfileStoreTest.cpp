/*
 * Exercises the profile store against real temporary directories. It covers where profiles live,
 * how a directory is scanned into a sorted, selectable list, how a typed name is checked, and how
 * files are deleted, imported and exported without reaching outside the profile directory.
 * Settings come from an in-memory store, and a failing file system comes from a subclass that
 * overrides one method. This lets each fallback be reached without the machine's real settings or
 * shared folders. TempDirectory removes everything a test writes, including read-only files.
 */
#include "editor/profile/ProfileStore.h"

#include "TempDirectory.h"
#include "platform/settings/MemorySettingsStore.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace profile {
namespace {

using platform::SettingsRoot;
using platform::SettingValue;
using testing::TempDirectory;

// Builds the smallest text ScanProfiles lists: a format section with ScriptVersion and a quoted
// ServiceName. The description becomes the listed name, and an empty one makes ScanProfiles leave
// the file out, as nodesc.ins shows below.
std::string profileText(const std::string& description) {
    std::string text = "[BroadbandInsFormat]\nScriptVersion=1.1\nServiceName=\"";
    return text.append(description).append("\"\n");
}

TEST(ResolveProfileDirectory, TakesInsSourcePathElseTheSystemDirectory) {
    TempDirectory dir;
    // Only the system directory is set, so every fallback below lands in system/InsFiles/.
    const DirectoryEnvironment environment{dir.file("system"), std::nullopt, std::nullopt};
    platform::MemorySettingsStore settings;

    // No package key: InsFiles in the system directory, created.
    EXPECT_EQ(ResolveProfileDirectory(settings, environment), dir.file("system/InsFiles/"));
    // Resolving creates the directory as well as returning its name.
    EXPECT_TRUE(platform::FileSystem::standard().status(dir.file("system/InsFiles"))->isDirectory);

    // A key without a usable InsSourcePath falls back to the same place.
    settings.createKey(SettingsRoot::Machine, platform::kPackageKey);
    EXPECT_EQ(ResolveProfileDirectory(settings, environment), dir.file("system/InsFiles/"));
    // An empty string and, further down, a DWORD-typed value are both treated as if no path were
    // set.
    settings.writeValue(SettingsRoot::Machine, platform::kPackageKey, "InsSourcePath",
                        SettingValue::fromString(""));
    EXPECT_EQ(ResolveProfileDirectory(settings, environment), dir.file("system/InsFiles/"));
    settings.writeValue(SettingsRoot::Machine, platform::kPackageKey, "InsSourcePath",
                        SettingValue::fromDword(7));
    EXPECT_EQ(ResolveProfileDirectory(settings, environment), dir.file("system/InsFiles/"));

    // A set value wins, gains its trailing separator and is created.
    settings.writeValue(SettingsRoot::Machine, platform::kPackageKey, "insSOURCEpath",
                        SettingValue::fromString(dir.file("mine")));
    // The value was written as insSOURCEpath, so the lookup matches value names without regard to
    // case.
    EXPECT_EQ(ResolveProfileDirectory(settings, environment), dir.file("mine/"));
    EXPECT_TRUE(platform::FileSystem::standard().status(dir.file("mine"))->isDirectory);
}

// A file system on which the shared system directory cannot be created.
class NoSharedDirectory : public platform::FileSystem {
public:
    // Refuses only paths under kDefaultSystemDirectory, which forces ResolveSystemDirectory onto
    // its per-user fallbacks. Every other path goes to the real implementation.
    bool makeDirectories(const std::string& directory) override {
        return directory.starts_with(kDefaultSystemDirectory)
                   ? false
                   : platform::FileSystem::makeDirectories(directory);
    }
};

TEST(ResolveSystemDirectory, FallsBackToTheUsersDataDirectory) {
    NoSharedDirectory files;
    // An absolute data directory gets the application folder appended. A relative one is ignored
    // in favour of the home directory plus .local/share. An explicit system directory is returned
    // as given, without any attempt to create it.
    EXPECT_EQ(ResolveSystemDirectory({std::nullopt, "/data", "/home/u"}, files),
              "/data/zephrix-adsl");
    EXPECT_EQ(ResolveSystemDirectory({std::nullopt, "relative", "/home/u"}, files),
              "/home/u/.local/share/zephrix-adsl");
    EXPECT_EQ(ResolveSystemDirectory({std::nullopt, std::nullopt, "/home/u"}, files),
              "/home/u/.local/share/zephrix-adsl");
    EXPECT_EQ(ResolveSystemDirectory({"/sys-dir", "/data", "/home/u"}, files), "/sys-dir");
}

TEST(ScanProfiles, ListsProfilesSortedWithoutCase) {
    TempDirectory dir;
    dir.write("beta.ins", profileText("Beta"));
    dir.write("Alpha.INS", profileText("Alpha"));
    dir.write("alpha2.ins", profileText("Alpha two"));
    dir.write("_under.ins", profileText("Under"));
    dir.write(".hidden.ins", profileText("Hidden"));
    dir.write("nodesc.ins", profileText(""));
    dir.write("notes.txt", profileText("Text"));
    ::mkdir(dir.file("folder.ins").c_str(), 0755);
    ::mkdir(dir.file("inner").c_str(), 0755);
    dir.write("inner/deep.ins", profileText("Deep"));

    // Left out are .hidden.ins (leading dot), nodesc.ins (empty description), notes.txt (wrong
    // extension), folder.ins (a directory) and inner/deep.ins (no recursion). The extension test
    // ignores case, so Alpha.INS is kept. _under.ins sorts first because names are compared in
    // lower case, where '_' is below the letters. Alpha.INS precedes alpha2.ins because '.' is
    // below '2'.
    const std::vector<ProfileEntry> expected = {{"_under.ins", "Under"},
                                                {"Alpha.INS", "Alpha"},
                                                {"alpha2.ins", "Alpha two"},
                                                {"beta.ins", "Beta"}};
    EXPECT_EQ(ScanProfiles(dir.path()), expected);
    // A missing directory yields an empty list rather than an error.
    EXPECT_TRUE(ScanProfiles(dir.file("missing")).empty());
}

TEST(NormaliseNewFileName, AdjustsAndRefusesNames) {
    ProfileList list;
    list.assign({{"Home.ins", "Home"}, {"Work.ins", "Work"}});
    using Verdict = NewFileName::Verdict;
    struct Case {
        const char* typed;
        const char* name;
        Verdict verdict;
    };
    // The rules these cases show: surrounding spaces and tabs are trimmed. .ins is appended unless
    // the name already ends in it in any case, so a.b becomes a.b.ins. A leading dot is refused,
    // so blank input becomes the hidden name .ins. '/', '\\', '*' and '?' are refused, while ':',
    // '<', '>', '|' and '"' pass. Duplicates are matched against listed names without case.
    const Case cases[] = {
        {"  Office \t", "Office.ins", Verdict::Accepted},
        {"office.INS", "office.INS", Verdict::Accepted},
        {"a:b<c>|\"", "a:b<c>|\".ins", Verdict::Accepted},
        {"   ", ".ins", Verdict::Invalid},
        {" .hidden", ".hidden.ins", Verdict::Invalid},
        {"..ins", "..ins", Verdict::Invalid},
        {"a.b", "a.b.ins", Verdict::Accepted},
        {"home", "home.ins", Verdict::Duplicate},
        {"WORK.INS", "WORK.INS", Verdict::Duplicate},
        {"a/b", "a/b.ins", Verdict::Invalid},
        {"..\\up", "..\\up.ins", Verdict::Invalid},
        {"star*", "star*.ins", Verdict::Invalid},
        {"what?", "what?.ins", Verdict::Invalid},
    };
    for (const Case& c : cases) {
        const NewFileName result = NormaliseNewFileName(c.typed, list);
        EXPECT_EQ(result.name, c.name) << c.typed;
        EXPECT_EQ(result.verdict, c.verdict) << c.typed;
    }
    list.insert({".ins", ""}); // a hidden file stays refused, never a duplicate
    EXPECT_EQ(NormaliseNewFileName(" ", list).verdict, Verdict::Invalid);
}

TEST(ProfileList, KeepsSortedOrderAndTheSelectionRuleOnRemoval) {
    struct Case {
        int selection;
        std::size_t remaining;
        int after;
    };
    // The removed index is kept when entries remain after it. It drops to the new last index when
    // the last entry went (2 with 2 left gives 1). It becomes -1 when nothing remains.
    const Case cases[] = {{2, 2, 1}, {0, 0, -1}, {0, 2, 0}, {1, 2, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(SelectionAfterRemoval(c.selection, c.remaining), c.after)
            << c.selection << "/" << c.remaining;
    }

    ProfileList list;
    // assign sorts without case, giving A.ins, b.ins, c.ins, and selects the first entry.
    list.assign({{"c.ins", "C"}, {"A.ins", "A"}, {"b.ins", "B"}});
    EXPECT_EQ(list.selection(), 0);
    // The return value is the sorted position: b.ins sorts before B2.ins because '.' is below '2',
    // so B2.ins lands at index 2, ahead of c.ins.
    EXPECT_EQ(list.insert({"B2.ins", "B two"}), 2);
    list.select(3);
    EXPECT_EQ(list.selectedFileName(), "c.ins");
    EXPECT_EQ(list.removeSelected(), 2); // the last went: the new last is selected
    EXPECT_EQ(list.selectedFileName(), "B2.ins");
    list.select(0);
    EXPECT_EQ(list.removeSelected(), 0); // the next entry moves into place
    EXPECT_EQ(list.selectedFileName(), "b.ins");
    list.removeSelected();
    // Removing the only entry returns -1, and an empty list reports an empty selected file name.
    EXPECT_EQ(list.removeSelected(), -1);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.selectedFileName(), "");
}

TEST(DeleteProfileFile, RemovesReadOnlyFilesAndNothingOutsideTheDirectory) {
    TempDirectory dir;
    ::mkdir(dir.file("profiles").c_str(), 0755);
    const std::string profiles = dir.file("profiles");
    const std::string kept = dir.write("outside.ins", profileText("Outside"));
    // Mode 0444 shows that deletion does not depend on the file being writable.
    const std::string readOnly = dir.write("profiles/ro.ins", profileText("RO"));
    ::chmod(readOnly.c_str(), 0444);

    EXPECT_TRUE(DeleteProfileFile(profiles, "ro.ins"));
    EXPECT_FALSE(platform::FileSystem::standard().status(readOnly));
    // A name with no file behind it still succeeds, so a profile that was never written can be
    // removed from the list.
    EXPECT_TRUE(DeleteProfileFile(profiles, "never-saved.ins")); // already gone

    // ProfilePath adds a separator only when the directory lacks one, and gives no path for a name
    // containing '/'.
    EXPECT_EQ(ProfilePath("/p/", "a.ins"), "/p/a.ins");
    EXPECT_EQ(ProfilePath("/p", "a.ins"), "/p/a.ins");
    EXPECT_FALSE(ProfilePath("/p", "sub/a.ins"));
    // Names that escape or name the directory itself are refused before any file is touched, so
    // outside.ins survives.
    EXPECT_FALSE(DeleteProfileFile(profiles, "../outside.ins"));
    EXPECT_FALSE(DeleteProfileFile(profiles, ".."));
    EXPECT_FALSE(DeleteProfileFile(profiles, ""));
    EXPECT_TRUE(platform::FileSystem::standard().status(kept));

    ::mkdir(dir.file("profiles/sub.ins").c_str(), 0755);
    // A directory with a profile's name is not removed, and the result carries error text.
    const platform::IoResult directory = DeleteProfileFile(profiles, "sub.ins");
    EXPECT_FALSE(directory);
    EXPECT_FALSE(directory.error.empty());
}

TEST(ImportProfileFile, RefusesListedNamesAndNeverOverwrites) {
    TempDirectory dir;
    ::mkdir(dir.file("profiles").c_str(), 0755);
    ::mkdir(dir.file("outside").c_str(), 0755);
    const std::string profiles = dir.file("profiles");
    dir.write("profiles/home.ins", profileText("Home"));
    dir.write("profiles/unlisted.ins", "not a profile");
    ProfileList listed;
    listed.assign(ScanProfiles(profiles));

    const std::string first = dir.write("outside/HOME.ins", profileText("Other home"));
    const std::string second = dir.write("outside/new.ins", profileText("New"));
    // Duplicates are matched against listed names without case, so HOME.ins collides with
    // home.ins. The reported name is the source's own file name.
    const ImportResult duplicate = ImportProfileFile(profiles, first, listed);
    EXPECT_EQ(duplicate.outcome, ImportResult::Outcome::Duplicate);
    EXPECT_EQ(duplicate.name, "HOME.ins");
    const ImportResult imported = ImportProfileFile(profiles, second, listed);
    EXPECT_EQ(imported.outcome, ImportResult::Outcome::Imported);
    EXPECT_EQ(dir.read("profiles/new.ins"), profileText("New"));
    EXPECT_EQ(dir.read("profiles/home.ins"), profileText("Home"));

    // A file of that name that is not listed is not overwritten: the import fails.
    const std::string clash = dir.write("outside/unlisted.ins", profileText("Clash"));
    const ImportResult refused = ImportProfileFile(profiles, clash, listed);
    // unlisted.ins was never listed, because it lacks a profile header. The refusal therefore
    // comes from the file already on disk, not from the list.
    EXPECT_EQ(refused.outcome, ImportResult::Outcome::Failed);
    EXPECT_FALSE(refused.error.empty());
    EXPECT_EQ(dir.read("profiles/unlisted.ins"), "not a profile");

    EXPECT_EQ(ImportProfileFile(profiles, dir.file("outside/missing.ins"), listed).outcome,
              ImportResult::Outcome::Failed);
    EXPECT_EQ(ImportProfileFile(profiles, dir.file("outside/.."), listed).outcome,
              ImportResult::Outcome::Failed);
    // Only new.ins was added, and home.ins and unlisted.ins keep their earlier contents.
    EXPECT_EQ(dir.listing("profiles"), "home.ins\nnew.ins\nunlisted.ins\n");
    listed.assign(ScanProfiles(profiles));
    // A rescan still lists two entries, because unlisted.ins does not parse as a profile.
    EXPECT_EQ(listed.size(), 2u);
}

TEST(ExportProfileFile, ReplacesTheTargetAndReportsFailure) {
    TempDirectory dir;
    ::mkdir(dir.file("profiles").c_str(), 0755);
    const std::string profiles = dir.file("profiles");
    dir.write("profiles/home.ins", profileText("Home"));
    const std::string target = dir.write("copy.ins", "old text");

    // Export overwrites an existing target file.
    EXPECT_TRUE(ExportProfileFile(profiles, "home.ins", target));
    EXPECT_EQ(dir.read("copy.ins"), profileText("Home"));

    // A missing target directory, a missing source and a name that leaves the profile directory
    // all fail, and none of them touches the earlier copy.
    EXPECT_FALSE(ExportProfileFile(profiles, "home.ins", dir.file("no/such/dir/x.ins")));
    EXPECT_FALSE(ExportProfileFile(profiles, "missing.ins", target));
    EXPECT_FALSE(ExportProfileFile(profiles, "../copy.ins", dir.file("again.ins")));
    EXPECT_EQ(dir.read("copy.ins"), profileText("Home"));
}

} // namespace
} // namespace profile
