/*
 * Tests startProcess, which runs a program with a list of separate arguments and gives back a pid
 * or an errno, and waitForProcess, which returns the wait status that the WIF macros decode.
 */
#include "platform/ProcessStart.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ProcessStart, RunsTheProgramWithItsArgumentsAndWaitsForItsEnd) {
    // With -c, "sh" becomes $0 and the two remaining arguments become the positional ones, so $#
    // is 2 and the exit status is 2.
    const ProcessStart start = startProcess("/bin/sh", {"-c", "exit $#", "sh", "a b", "c"});
    ASSERT_TRUE(start.started());
    const int status = waitForProcess(start.pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2); // "a b" stays one argument
}

TEST(ProcessStart, AMissingProgramIsNotStarted) {
    const ProcessStart start = startProcess("/nonexistent/rundll32", {"rovazi32.dll,Reinstall"});
    EXPECT_FALSE(start.started());
    // A missing program is reported here with ENOENT.
    EXPECT_EQ(start.error, ENOENT);
}

TEST(ProcessStart, TheProgramGetsNoneOfOurOpenFiles) {
    // Plain open leaves the descriptor inheritable. The child tests whether its own /proc/self/fd
    // entry exists, so a nonzero exit means startProcess did not pass the descriptor on.
    const int inherited = ::open("/dev/null", O_RDONLY); // no close-on-exec
    ASSERT_GE(inherited, 3);
    const std::string test = "test -e /proc/self/fd/" + std::to_string(inherited);
    const ProcessStart start = startProcess("/bin/sh", {"-c", test});
    ASSERT_TRUE(start.started());
    const int status = waitForProcess(start.pid);
    ::close(inherited);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
}

} // namespace
} // namespace platform
