// Every save of the suite on a full disk and into a read-only folder, with
// the fault made for real: the command says why and exits non-zero, the old
// file keeps its contents and no temporary file is left beside it.

#include "platform/files/testing/FaultyFolder.h"
#include "platform/settings/RegFileSettingsStore.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using platform::testing::Fault;
using platform::testing::FaultyFolder;

// exitCode stays -1 when the pipe cannot be opened.
struct Outcome {
    int exitCode = -1;
    std::string output; // stdout and stderr
};

// Runs the command through the shell with stderr folded into stdout and collects it all. A command
// killed by a signal reports 128 plus the signal number, as shells do; SIGKILL (9) gives 137.
Outcome run(const std::string& commandLine) {
    Outcome result;
    FILE* pipe = ::popen((commandLine + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 512> buffer{};
    // fgets null-terminates each chunk, so appending data() is correct; a line longer than 511
    // bytes arrives in several chunks joined in order.
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        result.output += buffer.data();
    }
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

// Reads raw bytes; an unreadable file yields an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// Single quotes keep paths containing spaces together as one shell argument.
std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

// What the system says of the fault, which the message must carry.
std::string reasonOf(Fault fault) {
    if (fault == Fault::FullDisk) {
        return std::strerror(ENOSPC);
    }
    // Permission bits do not stop root, so for root the read-only fault is expected to report
    // EROFS instead of EACCES.
    return std::strerror(::geteuid() == 0 ? EROFS : EACCES);
}

// A save done by a program: the file it replaces, what is there before, and
// its command line for a folder.
struct CommandSave {
    // Names the test case.
    const char* name;
    // The file's name inside the faulty folder, seeded with oldContents.
    const char* fileName;
    std::string oldContents;
    // Builds the shell command that saves into the given folder.
    std::string (*commandLine)(const FaultyFolder& folder);
};

// Read at static initialisation from paths fixed at build time; an unreadable file gives an empty
// string, which the test's ASSERT_FALSE catches.
const std::string kOldProfile = readFile(ADSL_TEST_PROFILE);
const std::string kOldSnapshot = readFile(ADSL_TEST_SNAPSHOT);

// Lets gtest print the parameter by its name in failure messages instead of dumping its bytes.
void PrintTo(const CommandSave& save, std::ostream* out) {
    *out << save.name;
}

// Written once at static initialisation; the temporary ofstream is closed at the end of its
// statement, so the file is complete before the path is used.
const std::string kShowtime = [] {
    const std::string path = ::testing::TempDir() + "save-faults-showtime.ini";
    std::ofstream(path) << "[modem]\nstate=9\n";
    return path;
}();

// Each entry runs under both faults, giving eight test cases.
const CommandSave kCommandSaves[] = {
    {"profile_upgrade", "line.ins", kOldProfile,
     [](const FaultyFolder& folder) {
         // Upgrade rewrites the seeded file in place, so it is both the input and the output.
         return quoted(ADSL_TEST_PROFILEKIT) + " upgrade " + quoted(folder.file("line.ins"));
     }},
    {"snapshot_acquire", "line.cht", "the snapshot taken yesterday",
     [](const FaultyFolder& folder) {
         // A line in showtime, whose state lives in a folder of its own.
         return "RIREDUR_LIBRARY=" + quoted(ADSL_TEST_RIREDUR) +
                " RIREDUR_STATE_DIR=" + quoted(::testing::TempDir()) +
                " RIREDUR_SCENARIO=" + quoted(kShowtime) + " " + quoted(ADSL_TEST_LINESCOPE) +
                " --acquire " + quoted(folder.file("line.cht"));
     }},
    {"render_png", "line.png", "the image rendered yesterday",
     [](const FaultyFolder& folder) {
         // The snapshot it reads lies outside the faulty folder, so only the write into the folder
         // can fail.
         return quoted(ADSL_TEST_LINESCOPE) + " --render " + quoted(folder.file("line.png")) + " " +
                quoted(ADSL_TEST_SNAPSHOT);
     }},
    {"render_pdf", "line.pdf", "the pages rendered yesterday",
     [](const FaultyFolder& folder) {
         return quoted(ADSL_TEST_LINESCOPE) + " --render " + quoted(folder.file("line.pdf")) + " " +
                quoted(ADSL_TEST_SNAPSHOT);
     }},
};

class CommandSaveFault : public testing::TestWithParam<std::tuple<Fault, CommandSave>> {};

// Compares the whole folder afterwards, so a temporary file left behind fails the test just as
// changed old contents would.
TEST_P(CommandSaveFault, SaysWhyFailsAndKeepsTheOldFile) {
    const auto& [fault, save] = GetParam();
    // Empty old contents could not be told apart from a file truncated by the failed save.
    ASSERT_FALSE(save.oldContents.empty());
    const std::map<std::string, std::string> before = {{save.fileName, save.oldContents}};
    FaultyFolder folder(fault, before);
    // Where the fault cannot be produced on this machine, the case is skipped with the folder's
    // reason.
    if (!folder.inject()) {
        GTEST_SKIP() << folder.skipReason();
    }

    const Outcome result = run(save.commandLine(folder));

    EXPECT_NE(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find(reasonOf(fault)), std::string::npos)
        << "the message does not say why: " << result.output;
    EXPECT_EQ(folder.files(), before);
}

// Names cases like FullDisk_render_png.
INSTANTIATE_TEST_SUITE_P(Saves, CommandSaveFault,
                         testing::Combine(testing::Values(Fault::FullDisk, Fault::ReadOnly),
                                          testing::ValuesIn(kCommandSaves)),
                         [](const testing::TestParamInfo<CommandSaveFault::ParamType>& name) {
                             return std::string(std::get<0>(name.param) == Fault::FullDisk
                                                    ? "FullDisk_"
                                                    : "ReadOnly_") +
                                    std::get<1>(name.param).name;
                         });

class SettingsSaveFault : public testing::TestWithParam<Fault> {};

TEST_P(SettingsSaveFault, RefusesTheWriteAndKeepsTheOldFile) {
    // The file as the store writes it, made in a folder that works.
    const std::string scratch = std::string(::testing::TempDir()) + "settings-before.reg";
    // Clears any file left by an earlier run, so the store starts from nothing.
    std::remove(scratch.c_str());
    {
        // The scope ends the store before its file is read, so the saved bytes and any lock file
        // are complete.
        platform::RegFileSettingsStore store(scratch + ".machine", scratch);
        ASSERT_TRUE(store.writeValue(platform::SettingsRoot::User, platform::kPackageKey, "Page",
                                     platform::SettingValue::fromDword(2)));
    }
    // The store keeps a lock file beside its file for good: part of the folder.
    std::map<std::string, std::string> before = {{"user.reg", readFile(scratch)}};
    // The lock file is included only when the store made one.
    if (::access((scratch + ".lock").c_str(), F_OK) == 0) {
        before["user.reg.lock"] = readFile(scratch + ".lock");
    }
    // The scratch files are removed; the faulty folder gets copies of their contents instead.
    std::remove(scratch.c_str());
    std::remove((scratch + ".lock").c_str());
    ASSERT_FALSE(before["user.reg"].empty());

    FaultyFolder folder(GetParam(), before);
    // A reason right after construction means the folder could not be set up at all, so the test
    // skips before opening the store.
    if (!folder.skipReason().empty()) {
        GTEST_SKIP() << folder.skipReason();
    }
    // Opened on the seeded files before the fault, so the read below still works.
    platform::RegFileSettingsStore store(folder.file("machine.reg"), folder.file("user.reg"));
    // A missing value becomes a default SettingValue, so the check fails instead of reading an
    // empty optional.
    ASSERT_EQ(store.readValue(platform::SettingsRoot::User, platform::kPackageKey, "Page")
                  .value_or(platform::SettingValue{})
                  .dword,
              2u);
    // The fault is injected only after the store has loaded its file.
    if (!folder.inject()) {
        GTEST_SKIP() << folder.skipReason();
    }

    EXPECT_FALSE(store.writeValue(platform::SettingsRoot::User, platform::kPackageKey, "Page",
                                  platform::SettingValue::fromDword(5)));
    // Both user.reg and any lock file must be byte for byte as seeded, with nothing added.
    EXPECT_EQ(folder.files(), before);
}

INSTANTIATE_TEST_SUITE_P(Saves, SettingsSaveFault,
                         testing::Values(Fault::FullDisk, Fault::ReadOnly),
                         [](const testing::TestParamInfo<Fault>& name) {
                             return name.param == Fault::FullDisk ? "FullDisk" : "ReadOnly";
                         });

} // namespace
