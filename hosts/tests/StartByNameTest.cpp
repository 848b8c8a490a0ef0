// rundll32: the command line, the names a library stands for, and the
// program's answers when the library or its entry point is missing.

#include "hosts/rundll32/StartByName.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hosts {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(StartRequest, TakesLibraryCommaEntryAndTheRestAsCommandLine) {
    const auto request = parseStartRequest({"rovazi32.dll,Reinstall", "a b", "c"});
    ASSERT_TRUE(request);
    EXPECT_EQ(request->library, "rovazi32.dll");
    EXPECT_EQ(request->entry, "Reinstall");
    EXPECT_EQ(request->commandLine, "a b c");
    EXPECT_EQ(parseStartRequest({"rovazi32.dll,Reinstall"})->commandLine, "");

    // Rejected forms: no argument, no comma, an empty entry, an empty library, and library and
    // entry given as two separate arguments.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{},
                                               {"rovazi32.dll"},
                                               {"rovazi32.dll,"},
                                               {",Reinstall"},
                                               {"rovazi32.dll", "Reinstall"}}) {
        // Streams the first argument, or "(nothing)", so a failing case names itself.
        EXPECT_FALSE(parseStartRequest(bad)) << (bad.empty() ? "(nothing)" : bad.front());
    }
}

// The expected candidates show how a name is searched for.
TEST(LibraryCandidates, WindowsNamesStandForTheSuitesSharedObjects) {
    const std::vector<std::string> folders{"/usr/lib/zephrix-adsl", "/usr/bin"};
    // For each folder, in the given order, the "lib"-prefixed name comes first and then the bare
    // name, with ".dll" replaced by ".so".
    EXPECT_THAT(libraryCandidates("rovazi32.dll", folders),
                ElementsAre("/usr/lib/zephrix-adsl/librovazi32.so",
                            "/usr/lib/zephrix-adsl/rovazi32.so", "/usr/bin/librovazi32.so",
                            "/usr/bin/rovazi32.so"));
    // Case is kept, but an upper-case ".DLL" is still replaced.
    EXPECT_THAT(libraryCandidates("ROVAZI32.DLL", {"/l"}),
                ElementsAre("/l/libROVAZI32.so", "/l/ROVAZI32.so"));
    // A name without an extension gets ".so" appended.
    EXPECT_THAT(libraryCandidates("rovazi32", {"/l"}),
                ElementsAre("/l/librovazi32.so", "/l/rovazi32.so"));
    // A name that already has the prefix and ".so" gets no second prefix, and a folder listed
    // twice yields only one candidate.
    EXPECT_THAT(libraryCandidates("librovazi32.so", {"/l", "/l"}),
                ElementsAre("/l/librovazi32.so"));
    // A name that contains a path is tried as given, with no folder search and no extension
    // change.
    EXPECT_THAT(libraryCandidates("./x/rovazi32.dll", folders), ElementsAre("./x/rovazi32.dll"));
}

// exitCode stays -1 when the command cannot be started or does not exit normally.
struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Runs the built program through the shell, with environment assignments in front of it, and
// returns stdout and stderr merged.
RunResult runRundll32(const std::string& arguments, const std::string& environment = "") {
    RunResult result;
    // With no environment the command just starts with a space, which the shell ignores; 2>&1 puts
    // error messages into output.
    const std::string command = environment + " " + RUNDLL32_PATH + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return result;
    }
    char buffer[512];
    // fgets reads at most 511 characters at a time, so a longer line arrives in pieces;
    // concatenating them keeps the output exact.
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        result.output += buffer;
    }
    const int status = ::pclose(pipe);
    // pclose returns a wait status. A child killed by a signal counts as -1, so it fails every
    // exit-code check.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class Rundll32 : public ::testing::Test {
protected:
    void SetUp() override {
        // The name includes the process id so parallel test processes use different files. A file
        // left over from an earlier run is removed so it cannot pass as a fresh recording.
        out_ = std::filesystem::temp_directory_path() /
               ("rundll32-test-" + std::to_string(::getpid()) + ".txt");
        std::filesystem::remove(out_);
    }
    void TearDown() override { std::filesystem::remove(out_); }

    // Gives an empty string when the entry never created the file.
    std::string recorded() const {
        std::ifstream in(out_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Placed in front of the command so the recording entry writes into out_.
    std::string environment() const { return "RECORDING_ENTRY_OUT=" + out_.string(); }

    std::filesystem::path out_;
};

TEST_F(Rundll32, CallsTheEntryWithTheCommandLineAndShowNormal) {
    // The shell splits "one  two" into two arguments, and rundll32 joins them with one space, so
    // the entry sees "one two".
    const auto run =
        runRundll32(std::string(RECORDING_ENTRY_PATH) + ",Record one  two", environment());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Both handles are expected to be null and the show value to be 1.
    EXPECT_EQ(recorded(), "window=null instance=null show=1 line=[one two]\n");
}

// Each case expects exit code 1, the "rundll32: " prefix and its own message fragment.
TEST_F(Rundll32, MissingLibraryOrEntryFailsWithAMessageAndCallsNothing) {
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"nosuchlibrary.dll,Reinstall", "cannot find nosuchlibrary.dll; looked for"},
        {"nosuchlibrary.dll,Reinstall", "/libnosuchlibrary.so\n"},
        {"/nonexistent/lib.so,Record", "cannot find /nonexistent/lib.so"},
        {std::string(RECORDING_ENTRY_PATH) + ",Reinstall", "has no entry point Reinstall"},
        {std::string(RECORDING_ENTRY_PATH) + ",record", "has no entry point record"},
        {"rovazi32.dll,NoSuchEntry", "librovazi32.so) has no entry point NoSuchEntry"},
    };
    for (const auto& c : cases) {
        const auto run = runRundll32(c.arguments, environment());
        EXPECT_EQ(run.exitCode, 1) << c.arguments;
        EXPECT_THAT(run.output, HasSubstr("rundll32: ")) << c.arguments;
        EXPECT_THAT(run.output, HasSubstr(c.message)) << c.arguments;
    }
    // If any case had called Record, out_ would hold a line.
    EXPECT_EQ(recorded(), "") << "no entry ran";

    // A file that is no library: the loader's own words.
    std::ofstream(out_) << "not a library";
    // out_ now holds plain text. The loader's message is expected after "cannot load PATH:" on an
    // indented next line.
    const auto garbage = runRundll32(out_.string() + ",Record", "");
    EXPECT_EQ(garbage.exitCode, 1);
    EXPECT_THAT(garbage.output, HasSubstr("cannot load " + out_.string() + ":\n  "));
}

TEST_F(Rundll32, UsageHelpAndVersion) {
    // Usage errors (no argument, a missing part, an unknown option) exit with 2 and print the
    // usage line; the empty string runs the program with no arguments.
    for (const char* bad : {"", "rovazi32.dll", "rovazi32.dll,", ",Reinstall", "--bogus"}) {
        const auto run = runRundll32(bad);
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_THAT(run.output, HasSubstr("Usage: rundll32 LIBRARY,ENTRY")) << bad;
    }
    // --help and --version succeed with exit code 0.
    const auto help = runRundll32("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, HasSubstr("Usage: rundll32 LIBRARY,ENTRY"));
    const auto version = runRundll32("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_THAT(version.output, HasSubstr("rundll32 "));
}

} // namespace
} // namespace hosts
