/*
 * Tests RegFileSettingsStore, which keeps each root in its own registry-syntax file whose paths
 * the constructor takes. The tests show user keys written under HKEY_CURRENT_USER. Each write
 * reads the current file, applies the change through the document, and saves it at once under a
 * lock file, so separate processes can write without losing each other's values. A corrupt or
 * unreadable file reads as empty and is set aside under a user.reg.corrupt- name before the next
 * write. A failed save keeps the old file and reports why through lastError. Also tests
 * readSettingInt and the settings paths taken from the environment.
 */
#include "platform/settings/RegFileSettingsStore.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr char kCpl[] = "SOFTWARE\\Vendor\\CPL";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The prefix matches at the start of the file name only, so an empty prefix lists every file.
std::vector<fs::path> filesIn(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            found.push_back(entry.path());
        }
    }
    return found;
}

class RegFileSettingsStoreTest : public ::testing::Test {
protected:
    // Both settings paths lie in subfolders that do not exist yet, so the first write must create
    // them.
    void SetUp() override {
        char pattern[] = "/tmp/settings-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        machine_ = folder_ / "etc" / "machine.reg";
        user_ = folder_ / "config" / "user.reg";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Each call makes a new store object over the same files, as a second program would.
    RegFileSettingsStore store() const {
        return RegFileSettingsStore(machine_.string(), user_.string());
    }

    fs::path folder_;
    fs::path machine_;
    fs::path user_;
};

TEST_F(RegFileSettingsStoreTest, WritesCreateTheFolderAndTheFileInRegistrySyntax) {
    auto settings = store();
    EXPECT_FALSE(settings.keyExists(SettingsRoot::User, kCpl));
    // The first write creates the missing folder and the file.
    EXPECT_TRUE(
        settings.writeValue(SettingsRoot::User, kCpl, "ontop", SettingValue::fromDword(10)));
    EXPECT_TRUE(settings.writeValue(
        SettingsRoot::User, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce", "LINKPANEL",
        SettingValue::fromString("control linkpanel.cpl")));
    EXPECT_TRUE(settings.flush(SettingsRoot::User));
    // A new file gets LF line ends, a header, and a blank line before and after each key.
    EXPECT_EQ(readFile(user_),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_CURRENT_USER\\SOFTWARE\\Vendor\\CPL]\n"
              "\"ontop\"=dword:0000000a\n"
              "\n"
              "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce]\n"
              "\"LINKPANEL\"=\"control linkpanel.cpl\"\n"
              "\n");
    EXPECT_FALSE(fs::exists(machine_)); // the other root is untouched
    // The created folder gets mode 0700.
    EXPECT_EQ(fs::status(user_.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(RegFileSettingsStoreTest, RoundTripThroughAnotherStoreObject) {
    // Covers both dword extremes, the empty text, and backslashes and quotes, including a trailing
    // backslash.
    const SettingValue values[] = {SettingValue::fromDword(0), SettingValue::fromDword(0xFFFFFFFF),
                                   SettingValue::fromString(""),
                                   SettingValue::fromString("C:\\Program Files\\\"quoted\"\\")};
    auto writer = store();
    for (std::size_t i = 0; i < std::size(values); ++i) {
        ASSERT_TRUE(
            writer.writeValue(SettingsRoot::Machine, kCpl, "v" + std::to_string(i), values[i]));
    }
    // A separate object, so the values must come from the file and not from the writer's memory.
    const auto reader = store();
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(reader.readValue(SettingsRoot::Machine, kCpl, "V" + std::to_string(i)),
                  values[i]);
    }
    EXPECT_EQ(reader.valueNames(SettingsRoot::Machine, "software\\vendor\\cpl"),
              (std::vector<std::string>{"v0", "v1", "v2", "v3"}));
    EXPECT_TRUE(reader.keyExists(SettingsRoot::Machine, "SOFTWARE\\VENDOR"));
    EXPECT_FALSE(reader.keyExists(SettingsRoot::User, "SOFTWARE\\VENDOR"));
}

TEST_F(RegFileSettingsStoreTest, KeepsUnknownKeysValuesAndCommentsByteForByte) {
    const std::string handWritten = "Windows Registry Editor Version 5.00\r\n"
                                    "; kept\r\n"
                                    "\r\n"
                                    "[HKEY_CURRENT_USER\\SOFTWARE\\Other]\r\n"
                                    "\"blob\"=hex:00,01,\\\r\n"
                                    "  02\r\n"
                                    "\r\n"
                                    "[HKEY_CURRENT_USER\\SOFTWARE\\Vendor\\CPL]\r\n"
                                    "\"left\"=dword:00000001\r\n"
                                    "\r\n";
    fs::create_directories(user_.parent_path());
    writeFile(user_, handWritten);
    ::chmod(user_.c_str(), 0640);

    auto settings = store();
    // The existing line is replaced in place with the name as written, the file keeps its 0640
    // mode, and no temporary file is left.
    ASSERT_TRUE(settings.writeValue(SettingsRoot::User, kCpl, "LEFT", SettingValue::fromDword(2)));
    std::string expected = handWritten;
    expected.replace(expected.find("00000001"), 8, "00000002");
    expected.replace(expected.find("\"left\""), 6, "\"LEFT\"");
    EXPECT_EQ(readFile(user_), expected);
    EXPECT_EQ(fs::status(user_).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(filesIn(user_.parent_path(), ".user.reg.tmp").empty());

    // Deleting restores the other lines untouched too.
    ASSERT_TRUE(settings.deleteValue(SettingsRoot::User, kCpl, "left"));
    expected.erase(expected.find("\"LEFT\""), std::string("\"LEFT\"=dword:00000002\r\n").size());
    EXPECT_EQ(readFile(user_), expected);
    // Deleting a missing value counts as done.
    EXPECT_TRUE(settings.deleteValue(SettingsRoot::User, kCpl, "left")); // already gone
}

TEST_F(RegFileSettingsStoreTest, FileBehindASymbolicLinkIsChangedWhereItLies) {
    const fs::path kept = folder_ / "dotfiles" / "user.reg";
    fs::create_directories(kept.parent_path());
    fs::create_directories(user_.parent_path());
    writeFile(kept, "REGEDIT4\n");
    // The user path is a symbolic link. The write must land in the target and leave the link in
    // place.
    fs::create_symlink(kept, user_);

    auto settings = store();
    ASSERT_TRUE(settings.writeValue(SettingsRoot::User, kCpl, "top", SettingValue::fromDword(3)));
    EXPECT_TRUE(settings.flush(SettingsRoot::User));
    EXPECT_TRUE(fs::is_symlink(user_));
    // The target held only the REGEDIT4 header. It is kept, and the new key follows with LF line
    // ends.
    EXPECT_EQ(readFile(kept), "REGEDIT4\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Vendor\\CPL]\n"
                              "\"top\"=dword:00000003\n\n");
}

TEST_F(RegFileSettingsStoreTest, CorruptFileReadsAsEmptyAndIsKeptAsideBeforeAWrite) {
    // No header, so the whole file is refused as corrupt.
    const std::string corrupt = "this is not a settings file\n\"ontop\"=dword:00000001\n";
    fs::create_directories(user_.parent_path());
    writeFile(user_, corrupt);

    auto settings = store();
    EXPECT_FALSE(settings.readValue(SettingsRoot::User, kCpl, "ontop"));
    EXPECT_FALSE(settings.keyExists(SettingsRoot::User, kCpl));
    EXPECT_EQ(readSettingInt(settings, SettingsRoot::User, kCpl, "ontop", -1), -1);
    // Deleting a value that cannot be read succeeds without rewriting the file.
    EXPECT_TRUE(settings.deleteValue(SettingsRoot::User, kCpl, "ontop"));
    EXPECT_EQ(readFile(user_), corrupt); // reads and no-op deletes leave it alone

    testing::internal::CaptureStderr();
    // This write sets the corrupt file aside, names the kept copy on stderr, and starts a new file
    // that holds only the new value.
    ASSERT_TRUE(settings.writeValue(SettingsRoot::User, kCpl, "top", SettingValue::fromDword(5)));
    const std::string warning = testing::internal::GetCapturedStderr();

    const auto kept = filesIn(user_.parent_path(), "user.reg.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(kept.front()), corrupt);
    EXPECT_NE(warning.find(kept.front().string()), std::string::npos) << warning;
    EXPECT_EQ(settings.readValue(SettingsRoot::User, kCpl, "top"), SettingValue::fromDword(5));
    EXPECT_FALSE(settings.readValue(SettingsRoot::User, kCpl, "ontop"));

    // A second corrupt file in the same second gets its own name.
    writeFile(user_, "garbage\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(settings.createKey(SettingsRoot::User, kCpl));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(filesIn(user_.parent_path(), "user.reg.corrupt-").size(), 2u);
    EXPECT_TRUE(settings.keyExists(SettingsRoot::User, kCpl));
}

TEST_F(RegFileSettingsStoreTest, UnreadableFileIsKeptAsideNotOverwritten) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    fs::create_directories(user_.parent_path());
    writeFile(user_,
              "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n\"v\"=dword:1\n");
    ::chmod(user_.c_str(), 0200);
    auto settings = store();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(settings.readValue(SettingsRoot::User, "A", "v"));
    EXPECT_TRUE(settings.writeValue(SettingsRoot::User, "A", "w", SettingValue::fromDword(2)));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(filesIn(user_.parent_path(), "user.reg.corrupt-").size(), 1u);
}

TEST_F(RegFileSettingsStoreTest, WritesToARootThatCannotBeWrittenFail) {
    // A folder below a regular file can be created by nobody, root included.
    const fs::path blocker = folder_ / "blocker";
    writeFile(blocker, "x");
    // The user path lies below a regular file, so its folder cannot be made. The machine root is
    // not affected.
    RegFileSettingsStore settings(machine_.string(), (blocker / "sub" / "user.reg").string());
    EXPECT_FALSE(settings.createKey(SettingsRoot::User, kCpl));
    EXPECT_FALSE(
        settings.writeValue(SettingsRoot::User, kCpl, "ontop", SettingValue::fromDword(1)));
    EXPECT_FALSE(settings.readValue(SettingsRoot::User, kCpl, "ontop"));
    EXPECT_TRUE(
        settings.writeValue(SettingsRoot::Machine, kCpl, "ontop", SettingValue::fromDword(1)));
}

// A save that fails says why: a folder that cannot be made, a disk that
// fills up while the new file is written (a file size limit plays it). The
// old file stays and no temporary file is left beside it.
TEST_F(RegFileSettingsStoreTest, FailedSaveSaysWhy) {
    const fs::path blocker = folder_ / "blocker";
    writeFile(blocker, "x");
    RegFileSettingsStore blocked(machine_.string(), (blocker / "sub" / "user.reg").string());
    EXPECT_EQ(blocked.lastError(SettingsRoot::User), "");
    EXPECT_FALSE(blocked.writeValue(SettingsRoot::User, kCpl, "ontop", SettingValue::fromDword(1)));
    // The message names the folder and gives the system's error text.
    EXPECT_EQ(blocked.lastError(SettingsRoot::User),
              "cannot create the folder " + (blocker / "sub").string() + ": Not a directory");

    auto settings = store();
    ASSERT_TRUE(settings.writeValue(SettingsRoot::User, kCpl, "v", SettingValue::fromDword(1)));
    const std::string before = readFile(user_);
    // SIGXFSZ is ignored so that going past RLIMIT_FSIZE makes the write fail with EFBIG instead
    // of ending the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // The limit leaves 8 bytes above the current size, too few for a copy that adds a
    // 200-character value.
    small.rlim_cur = before.size() + 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = settings.writeValue(SettingsRoot::User, kCpl, "long",
                                             SettingValue::fromString(std::string(200, 'x')));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_NE(settings.lastError(SettingsRoot::User).find(std::strerror(EFBIG)), std::string::npos)
        << settings.lastError(SettingsRoot::User);
    EXPECT_EQ(readFile(user_), before);
    // Only user.reg and its lock file remain, because the partial temporary file was removed.
    EXPECT_EQ(filesIn(user_.parent_path(), "").size(), 2u); // user.reg and its lock file
}

TEST_F(RegFileSettingsStoreTest, WriteProtectedFolderOrFileRefusesWrites) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes everywhere";
    }
    auto settings = store();
    ASSERT_TRUE(settings.writeValue(SettingsRoot::Machine, kCpl, "v", SettingValue::fromDword(1)));
    const std::string before = readFile(machine_);

    ::chmod(machine_.c_str(), 0444);
    // A read-only file refuses both writes and createKey, even though the key already exists.
    EXPECT_FALSE(settings.writeValue(SettingsRoot::Machine, kCpl, "v", SettingValue::fromDword(2)));
    EXPECT_FALSE(settings.createKey(SettingsRoot::Machine, kCpl)); // even when nothing changes
    ::chmod(machine_.c_str(), 0644);

    ::chmod(machine_.parent_path().c_str(), 0555);
    // With the folder read-only, no temporary file can be created beside the settings file.
    EXPECT_FALSE(settings.writeValue(SettingsRoot::Machine, kCpl, "v", SettingValue::fromDword(2)));
    ::chmod(machine_.parent_path().c_str(), 0755);
    EXPECT_EQ(readFile(machine_), before);
}

TEST_F(RegFileSettingsStoreTest, TextsWithLineBreaksAreRefused) {
    auto settings = store();
    EXPECT_FALSE(
        settings.writeValue(SettingsRoot::User, kCpl, "v", SettingValue::fromString("a\nb")));
    // The text is refused before anything is saved, so no file appears.
    EXPECT_FALSE(fs::exists(user_));
}

// Six forked processes write 15 values each, 90 in all. Every write reads, changes and saves the
// whole file, so any value missing at the end means one process saved over another's change.
TEST_F(RegFileSettingsStoreTest, ConcurrentWritersInSeveralProcessesLoseNothing) {
    constexpr int kProcesses = 6;
    constexpr int kValuesEach = 15;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto own = store(); // a store object of its own, as another program would have
            bool ok = true;
            for (int i = 0; i < kValuesEach; ++i) {
                const std::string name = "p" + std::to_string(p) + "v" + std::to_string(i);
                // The write is called before ok is tested, so one failure does not skip the later
                // writes through short-circuit evaluation.
                ok = own.writeValue(
                         SettingsRoot::User, kCpl, name,
                         SettingValue::fromDword(static_cast<std::uint32_t>(p * 100 + i))) &&
                     ok;
            }
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that exits 1 had at least one failed write.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const auto settings = store();
    EXPECT_EQ(settings.valueNames(SettingsRoot::User, kCpl).size(),
              static_cast<std::size_t>(kProcesses * kValuesEach));
    for (int p = 0; p < kProcesses; ++p) {
        for (int i = 0; i < kValuesEach; ++i) {
            const std::string name = "p" + std::to_string(p) + "v" + std::to_string(i);
            EXPECT_EQ(settings.readValue(SettingsRoot::User, kCpl, name),
                      SettingValue::fromDword(static_cast<std::uint32_t>(p * 100 + i)));
        }
    }
}

TEST_F(RegFileSettingsStoreTest, ReadSettingIntTakesUpToFourBytesWhateverTheType) {
    auto settings = store();
    settings.writeValue(SettingsRoot::User, kCpl, "dword", SettingValue::fromDword(0x12345678));
    settings.writeValue(SettingsRoot::User, kCpl, "short", SettingValue::fromString("5"));
    settings.writeValue(SettingsRoot::User, kCpl, "long", SettingValue::fromString("ABCDEF"));
    struct Case {
        const char* key;
        const char* name;
        std::int32_t defaultValue;
        std::int32_t expected;
    } const cases[] = {
        {kCpl, "DWORD", -1, 0x12345678},
        {kCpl, "short", -1, static_cast<std::int32_t>(0xFFFF0035)}, // '5' and its zero
        {kCpl, "long", 0, 0x44434241},
        {kCpl, "missing", -1, -1},
        {"SOFTWARE\\Nowhere", "dword", 7, 7},
    };
    // The default fills a number that up to four stored bytes then overwrite, read little-endian.
    // "short" stores '5' (0x35) and a zero, which replace the low two bytes of -1 and give
    // 0xFFFF0035. "long" gives its first four bytes, A B C D, as 0x44434241. A missing value or
    // key gives the default.
    for (const auto& c : cases) {
        EXPECT_EQ(readSettingInt(settings, SettingsRoot::User, c.key, c.name, c.defaultValue),
                  c.expected)
            << c.name;
    }
}

// The environment variables take precedence. Without them, the machine file lies in the suite's
// folder under /etc and the user file in the suite's folder under XDG_CONFIG_HOME, or else under
// HOME/.config.
TEST(SettingsPaths, ComeFromTheEnvironmentElseTheStandardPlaces) {
    ::setenv("ADSL_MACHINE_SETTINGS", "/x/m.reg", 1);
    ::setenv("ADSL_USER_SETTINGS", "/x/u.reg", 1);
    EXPECT_EQ(machineSettingsPath(), "/x/m.reg");
    EXPECT_EQ(userSettingsPath(), "/x/u.reg");

    ::unsetenv("ADSL_MACHINE_SETTINGS");
    ::unsetenv("ADSL_USER_SETTINGS");
    ::setenv("HOME", "/home/someone", 1);
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(machineSettingsPath(), "/etc/zephrix-adsl/machine.reg");
    EXPECT_EQ(userSettingsPath(), "/cfg/zephrix-adsl/user.reg");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(userSettingsPath(), "/home/someone/.config/zephrix-adsl/user.reg");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    // A relative XDG_CONFIG_HOME is ignored in favour of HOME/.config.
    EXPECT_EQ(userSettingsPath(), "/home/someone/.config/zephrix-adsl/user.reg");
}

} // namespace
} // namespace platform
