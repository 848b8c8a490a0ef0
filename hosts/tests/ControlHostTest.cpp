/*
 * Tests the control host's pieces without a display: where a bare or path applet name is loaded
 * from, that runOnce removes each string command before starting it and leaves a number value
 * alone, that a value it cannot remove is never run, and that a missing module reports a load
 * error. All settings live in a memory store.
 */
#include "hosts/control/AppletHost.h"
#include "hosts/control/RunOnce.h"
#include "platform/settings/MemorySettingsStore.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace hosts {
namespace {

using platform::MemorySettingsStore;
using platform::SettingsRoot;
using platform::SettingValue;

TEST(AppletPath, BareNamesComeFromTheLibraryFolder) {
    EXPECT_EQ(appletPath("linkpanel.cpl", "/usr/lib/zephrix-adsl"),
              "/usr/lib/zephrix-adsl/linkpanel.cpl");
    EXPECT_EQ(appletPath("./linkpanel.cpl", "/usr/lib/zephrix-adsl"), "./linkpanel.cpl");
    EXPECT_EQ(appletPath("/opt/x/linkpanel.cpl", "/usr/lib/zephrix-adsl"), "/opt/x/linkpanel.cpl");
}

TEST(RunOnce, RunsAndRemovesEachCommand) {
    MemorySettingsStore store;
    ASSERT_TRUE(store.writeValue(SettingsRoot::User, kRunOnceKey, "LINKPANEL",
                                 SettingValue::fromString("control linkpanel.cpl")));
    ASSERT_TRUE(store.writeValue(SettingsRoot::User, kRunOnceKey, "Other",
                                 SettingValue::fromString("profilekit list /tmp")));
    ASSERT_TRUE(
        store.writeValue(SettingsRoot::User, kRunOnceKey, "Number", SettingValue::fromDword(5)));

    std::vector<std::string> started;
    const auto run = runOnce(store, [&](const std::string& command) {
        // Each command is gone before it starts.
        EXPECT_EQ(store.valueNames(SettingsRoot::User, kRunOnceKey).size(),
                  3u - started.size() - 1);
        started.push_back(command);
        return true;
    });
    const std::vector<std::string> expected = {"control linkpanel.cpl", "profilekit list /tmp"};
    EXPECT_EQ(started, expected);
    EXPECT_EQ(run, expected);
    EXPECT_EQ(store.valueNames(SettingsRoot::User, kRunOnceKey),
              std::vector<std::string>{"Number"});

    // Nothing is run twice.
    started.clear();
    runOnce(store, [&](const std::string& command) {
        started.push_back(command);
        return true;
    });
    EXPECT_TRUE(started.empty());
}

TEST(RunOnce, ACommandThatCannotBeRemovedIsNotRun) {
    MemorySettingsStore store;
    ASSERT_TRUE(store.writeValue(SettingsRoot::User, kRunOnceKey, "LINKPANEL",
                                 SettingValue::fromString("control linkpanel.cpl")));
    // With writes refused, deleting the value fails, so its command must not start.
    store.refuseWrites(SettingsRoot::User, true);
    bool ran = false;
    runOnce(store, [&](const std::string&) { return ran = true; });
    EXPECT_FALSE(ran);
}

TEST(AppletHost, ReportsWhatCannotBeLoaded) {
    AppletHost missing;
    EXPECT_FALSE(missing.load("/nonexistent/linkpanel.cpl"));
    EXPECT_NE(missing.error().find("cannot load"), std::string::npos);
}

} // namespace
} // namespace hosts
