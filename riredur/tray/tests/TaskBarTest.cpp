// TaskBarRun and TaskBarExit of the modem library start and end the status
// icon program; whoever calls TaskBarRun, one icon runs at most. The icon
// runs here on the offscreen platform, which has no tray: it waits for one.

#include "panel/core/PanelSettings.h"
#include "panel/modem/riredur.h"
#include "platform/settings/RegFileSettingsStore.h"
#include "riredur/tray/TrayInstance.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace riredur {
namespace {

using ::testing::HasSubstr;

// Tests the library's TaskBarRun and TaskBarExit and the riredur-tray program: each test gets its
// own runtime and state folder named after the test process, with Qt on the offscreen platform.
// Live icons are found by scanning /proc for riredur-tray processes whose environment names this
// folder, and runningTray gives the process the lock names. TearDown ends any icon left running
// before the folder goes. runTray runs the program through a shell and collects its exit code and
// merged output.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TaskBar : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps two test binaries running at once from sharing a lock;
        // removing first clears a leftover folder of an earlier process with the same id.
        runtime_ = std::filesystem::temp_directory_path() /
                   ("riredur-tray-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(runtime_);
        std::filesystem::create_directories(runtime_ / "state");
        // An XDG runtime folder must be owner-only; the variables set next point the icon's
        // runtime and state here and choose the offscreen platform for every icon started from
        // this process.
        std::filesystem::permissions(runtime_, std::filesystem::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
        ::setenv("RIREDUR_STATE_DIR", (runtime_ / "state").c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    void TearDown() override {
        // Exit comes first so no icon keeps using the folder removed below; the settings variables
        // are set only by the logon test.
        TaskBarExit();
        ::unsetenv("ADSL_MACHINE_SETTINGS");
        ::unsetenv("ADSL_USER_SETTINGS");
        std::filesystem::remove_all(runtime_);
    }

    // Live status icon processes of this test's session (other sessions
    // have another runtime folder).
    std::vector<pid_t> trays() const {
        const std::string mark = "XDG_RUNTIME_DIR=" + runtime_.string();
        std::vector<pid_t> found;
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const std::string name = entry.path().filename();
            // Only all-digit entries of /proc are processes.
            if (name.find_first_not_of("0123456789") != std::string::npos) {
                continue;
            }
            std::string comm = readAll(entry.path() / "comm");
            const std::string stat = readAll(entry.path() / "stat");
            // The state letter is two characters after the last parenthesis, since the command
            // name inside the parentheses may hold one itself; a zombie has ended but still shows
            // in /proc.
            const auto close = stat.rfind(')');
            const bool zombie =
                close != std::string::npos && stat.size() > close + 2 && stat[close + 2] == 'Z';
            // comm ends in a newline.
            if (comm == "riredur-tray\n" && !zombie) {
                const std::string environment = readAll(entry.path() / "environ");
                // environ holds NUL-terminated entries, so appending the NUL keeps a folder ending
                // in -12 from matching one ending in -123.
                if (environment.find(mark + '\0') != std::string::npos) {
                    found.push_back(static_cast<pid_t>(std::stol(name)));
                }
            }
        }
        return found;
    }

    // An ended process may take a moment to leave /proc after it released its lock.
    // The deadline is generous: a sanitizer build on a busy machine is slow.
    bool traysGone() const {
        for (int i = 0; i < kPolls; ++i) {
            if (trays().empty()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // 30 s in polls of 20 ms.
    static constexpr int kPolls = 1500;

    std::filesystem::path runtime_;
};

TEST_F(TaskBar, RunTwiceGivesOneIconAndExitEndsIt) {
    TaskBarRun();
    const auto first = trays();
    ASSERT_EQ(first.size(), 1u) << "TaskBarRun returns once the icon runs";
    // runningTray gives the pid held in the lock, and 0 when no icon runs, as the checks below
    // rely on.
    EXPECT_EQ(runningTray(), first.front()) << "the lock names the icon's process";

    TaskBarRun();
    EXPECT_EQ(trays(), first) << "a second TaskBarRun leaves the one icon";

    TaskBarExit();
    EXPECT_EQ(runningTray(), 0) << "TaskBarExit returns once the icon has ended";
    EXPECT_TRUE(traysGone());

    TaskBarExit(); // nothing runs: nothing happens
    // Two callers race to start the icon; the lock must leave exactly one.
    std::thread other([] { TaskBarRun(); });
    TaskBarRun();
    other.join();
    EXPECT_EQ(trays().size(), 1u) << "two callers at once start one icon";
}

struct Run {
    int exitCode = -1;
    std::string output;
};

Run runTray(const std::string& arguments, const std::string& environment = "") {
    Run result;
    // The environment prefix, such as env -u NAME, goes before the program, and 2>&1 merges error
    // output into the pipe.
    const std::string command = environment + " " + RIREDUR_TRAY_PATH + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return result;
    }
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        result.output += buffer;
    }
    const int status = ::pclose(pipe);
    // A program ended by a signal gives -1, as does a failed popen.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST_F(TaskBar, ProgramUsageAndADesktopWithoutDisplay) {
    EXPECT_EQ(runTray("--help").exitCode, 0);
    EXPECT_THAT(runTray("--version").output, HasSubstr("riredur-tray "));
    EXPECT_EQ(runTray("--bogus").exitCode, 2);
    // --render without a file name is a usage error, exit 2 like an unknown option.
    EXPECT_EQ(runTray("--render").exitCode, 2);
    EXPECT_EQ(runTray("--quit").exitCode, 0) << "no icon runs";

    // env -u removes every display variable, so the program finds no desktop, says so and exits 1
    // without leaving an icon.
    const auto headless = runTray("", "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(headless.exitCode, 1);
    EXPECT_THAT(headless.output, HasSubstr("no desktop to show the status icon on"));
    EXPECT_TRUE(trays().empty());

    const auto picture = runtime_ / "tray.png";
    EXPECT_EQ(runTray("--render " + picture.string()).exitCode, 0);
    // A PNG file starts with one byte and then the letters PNG.
    EXPECT_THAT(readAll(picture).substr(1, 3), "PNG");
}

TEST_F(TaskBar, AtLogonTheIconFollowsThePanelsOption) {
    const auto machine = runtime_ / "machine.reg";
    const auto user = runtime_ / "user.reg";
    ::setenv("ADSL_MACHINE_SETTINGS", machine.c_str(), 1);
    ::setenv("ADSL_USER_SETTINGS", user.c_str(), 1);
    platform::RegFileSettingsStore settings(machine.string(), user.string());

    ASSERT_TRUE(linkpanel::savePanelSettings(settings, false, false));
    EXPECT_EQ(runTray("--logon").exitCode, 0);
    EXPECT_TRUE(trays().empty()) << "the user turned the icon off";

    ASSERT_TRUE(linkpanel::savePanelSettings(settings, true, false));
    // With the option on the icon keeps running, so it starts in the background and the shell
    // returns at once; the loop waits up to kPolls times 20 ms for the lock to name it.
    ASSERT_EQ(std::system((std::string(RIREDUR_TRAY_PATH) + " --logon 2>/dev/null &").c_str()), 0);
    bool started = false;
    for (int i = 0; i < kPolls && !started; ++i) {
        started = runningTray() != 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(started);
    TaskBarExit();
    EXPECT_TRUE(traysGone());
}

} // namespace
} // namespace riredur
