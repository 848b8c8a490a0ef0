/*
 * Tests SystemPlatformInfo and the helpers behind it. Admin rights are judged by whether the
 * machine settings file named in ADSL_MACHINE_SETTINGS could be written. The system directory
 * comes from ADSL_SYSTEM_DIR, or else from a per-user data folder that the code creates. The
 * suite's libraries are found beside the program or else in the installed library folder. Each
 * test works in its own temporary folder, and TearDown clears the variables and makes the folder
 * writable again so it can be removed.
 */
#include "platform/PlatformInfo.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace platform {
namespace {

class PlatformInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/platform-info-test-XXXXXX";
        // mkdtemp replaces the XXXXXX in place, so pattern then holds the created path.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        ::unsetenv("ADSL_MACHINE_SETTINGS");
        ::unsetenv("ADSL_SYSTEM_DIR");
        ::chmod(folder_.c_str(), 0700);
        // This runs after the folder is set back to 0700, because a test may leave it read-only
        // and its entries could not be deleted otherwise.
        std::system(("rm -rf '" + folder_ + "'").c_str());
    }
    std::string folder_;
    SystemPlatformInfo info_;
};

TEST_F(PlatformInfoTest, LinuxCountsAsTheNtFamily) {
    EXPECT_TRUE(info_.isNtFamily());
}

TEST_F(PlatformInfoTest, AdminRightsFollowWhetherTheMachineSettingsMayBeWritten) {
    std::ofstream(folder_ + "/file") << "x";
    struct Case {
        std::string settings;
        bool expected;
    } const cases[] = {
        {folder_ + "/machine.reg", true},         // missing file, writable folder
        {folder_ + "/new/sub/machine.reg", true}, // folders that can be created
        {folder_ + "/file/machine.reg", false},   // below a regular file
    };
    for (const auto& c : cases) {
        ::setenv("ADSL_MACHINE_SETTINGS", c.settings.c_str(), 1);
        // A missing file counts as writable when its folder exists or can be created. A path below
        // a regular file can never be created.
        EXPECT_EQ(info_.hasAdminRights(), c.expected) << c.settings;
    }
    // A write-protected file, for the superuser too.
    ::setenv("ADSL_MACHINE_SETTINGS", (folder_ + "/machine.reg").c_str(), 1);
    // The file is created empty, so the next chmod to 0444 makes it read-only.
    std::ofstream(folder_ + "/machine.reg") << "";
    ::chmod((folder_ + "/machine.reg").c_str(), 0444);
    EXPECT_FALSE(info_.hasAdminRights());
    ::chmod((folder_ + "/machine.reg").c_str(), 0644);
    EXPECT_TRUE(info_.hasAdminRights());
    // Root ignores folder permissions, so the read-only folder case can only be checked for other
    // users.
    if (::geteuid() != 0) {
        ::chmod(folder_.c_str(), 0500);
        EXPECT_FALSE(info_.hasAdminRights()); // folder not writable
    }
}

TEST_F(PlatformInfoTest, SystemDirectoryFromTheEnvironmentElseAWritablePlace) {
    ::setenv("ADSL_SYSTEM_DIR", folder_.c_str(), 1);
    EXPECT_EQ(info_.systemDirectory(), folder_);
    ::unsetenv("ADSL_SYSTEM_DIR");
    // The fallback to XDG_DATA_HOME is only reached when the machine-wide folder cannot be
    // written, so the test stops where root or a writable folder would be chosen instead.
    if (::geteuid() == 0 || ::access("/var/lib/zephrix-adsl", W_OK) == 0) {
        GTEST_SKIP() << "the machine-wide folder is writable here";
    }
    // The text is copied because setenv may invalidate the pointer getenv returned.
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const std::string saved = oldData ? oldData : "";
    ::setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    // The fallback is the suite's folder under XDG_DATA_HOME, and the stat below shows that it was
    // created.
    EXPECT_EQ(info_.systemDirectory(), folder_ + "/zephrix-adsl");
    struct stat created {};
    EXPECT_EQ(::stat((folder_ + "/zephrix-adsl").c_str(), &created), 0);
    if (oldData) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

TEST_F(PlatformInfoTest, SuiteLibrariesBesideTheProgramElseInTheInstalledFolder) {
    const std::string bin = folder_ + "/bin";
    ::mkdir(bin.c_str(), 0755);
    // With nothing beside the program, the result is the install library folder taken relative to
    // the program folder's parent, here folder_ plus ADSL_TEST_INSTALL_LIBDIR.
    EXPECT_EQ(suiteLibraryDirectoryOf(bin), folder_ + "/" + ADSL_TEST_INSTALL_LIBDIR);
    // An empty file with this name is enough to switch to the program's own folder, so only its
    // presence is checked.
    std::ofstream(bin + "/libriredur.so") << "";
    EXPECT_EQ(suiteLibraryDirectoryOf(bin), bin);
    // The member function applies the same rule to the running program's folder.
    EXPECT_EQ(info_.suiteLibraryDirectory(), suiteLibraryDirectoryOf(programDirectory()));
    EXPECT_FALSE(programDirectory().empty());
}

} // namespace
} // namespace platform
