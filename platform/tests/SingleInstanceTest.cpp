/*
 * Tests the lock-file single-instance guard. It checks where the lock path lands: under
 * XDG_RUNTIME_DIR, or else in a private cache folder under HOME. A second claim of a name is
 * refused until the first is released or its process ends, and a location that cannot hold the
 * lock yields Failed. The fixture gives each test a fresh folder as XDG_RUNTIME_DIR and deletes it
 * afterwards. A last test checks that window activation does nothing on Qt's offscreen platform.
 */
#include "platform/SingleInstance.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace platform {
namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so afterwards the array holds the name of the
        // folder it created.
        char pattern[] = "/tmp/instance-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("XDG_RUNTIME_DIR");
        // Removes the folder along with every lock file and private folder the test made inside
        // it.
        std::system(("rm -rf '" + folder_ + "'").c_str());
    }
    std::string folder_;
};

TEST_F(SingleInstanceTest, LockFileLivesInTheRuntimeFolder) {
    // A slash in the name becomes an underscore, so "a/b" gives "a_b.lock" and the lock cannot
    // reach into a subfolder.
    EXPECT_EQ(instanceLockPath("LINESCOPEMUTEX"), folder_ + "/LINESCOPEMUTEX.lock");
    EXPECT_EQ(instanceLockPath("a/b"), folder_ + "/a_b.lock");
}

// Without a runtime folder the lock goes to a folder of this user alone, never
// to a name in /tmp that another user could take first.
TEST_F(SingleInstanceTest, WithoutRuntimeFolderTheLockIsInAPrivateFolder) {
    ::unsetenv("XDG_RUNTIME_DIR");
    ::unsetenv("XDG_CACHE_HOME");
    // Copied at once, because the pointer getenv returns need not stay valid after setenv changes
    // HOME.
    const char* previousHome = std::getenv("HOME");
    const std::string savedHome = previousHome != nullptr ? previousHome : "";
    ::setenv("HOME", folder_.c_str(), 1);
    // With XDG_RUNTIME_DIR and XDG_CACHE_HOME both unset, the expected folder is
    // HOME/.cache/zephrix-adsl.
    const std::string privateFolder = folder_ + "/.cache/zephrix-adsl";

    EXPECT_EQ(instanceLockPath("RIREDURPANELMUTEX"), privateFolder + "/RIREDURPANELMUTEX.lock");
    struct stat info {};
    ASSERT_EQ(::stat(privateFolder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // Only the owner may read, write or enter the folder.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    LockFileSingleInstance first;
    LockFileSingleInstance second;
    EXPECT_EQ(first.claim("RIREDURPANELMUTEX"), SingleInstance::Claim::Created);
    // The same name is refused while the first instance still holds it, even within one process.
    EXPECT_EQ(second.claim("RIREDURPANELMUTEX"), SingleInstance::Claim::AlreadyExists);
    first.release();

    // A folder others may enter is made private again; a file in its place is refused.
    ASSERT_EQ(::chmod(privateFolder.c_str(), 0777), 0);
    // Asking for the folder again must put its mode back to 0700 after the chmod above opened it
    // to everyone.
    EXPECT_EQ(instanceLockFolder(), privateFolder);
    ASSERT_EQ(::stat(privateFolder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    std::system(("rm -rf '" + privateFolder + "'").c_str());
    // A regular file now sits where the folder should be, so the folder cannot be made and the
    // claim below must fail.
    std::ofstream(privateFolder) << "x";
    // The first instance is reused after its release; a claim on a released instance is allowed.
    EXPECT_EQ(first.claim("RIREDURPANELMUTEX"), SingleInstance::Claim::Failed);

    ::setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(SingleInstanceTest, SecondClaimIsRefusedUntilTheFirstIsReleased) {
    LockFileSingleInstance first;
    LockFileSingleInstance second;
    EXPECT_EQ(first.claim("PROFILEKITAPPMUTEX"), SingleInstance::Claim::Created);
    EXPECT_EQ(second.claim("PROFILEKITAPPMUTEX"), SingleInstance::Claim::AlreadyExists);
    // A refused claim leaves the instance holding nothing, so it can still claim a different name
    // next.
    EXPECT_FALSE(second.holdsLock());
    EXPECT_EQ(second.claim("LINESCOPEMUTEX"), SingleInstance::Claim::Created); // other name
    first.release();
    // Once the first lock is released, a fresh instance gets the name as Created.
    LockFileSingleInstance third;
    EXPECT_EQ(third.claim("PROFILEKITAPPMUTEX"), SingleInstance::Claim::Created);
}

TEST_F(SingleInstanceTest, LockHeldByAnotherProcessIsReleasedWhenItEnds) {
    // toParent carries the child's "claimed" answer; toChild tells the child when to exit.
    int toParent[2];
    int toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        LockFileSingleInstance held;
        const char claimed =
            held.claim("RIREDURPANELMUTEX") == SingleInstance::Claim::Created ? 'y' : 'n';
        (void)!::write(toParent[1], &claimed, 1);
        char go = 0;
        (void)!::read(toChild[0], &go, 1);
        ::_exit(0); // no release: ending the process must free the lock
    }
    char claimed = 0;
    // Blocks until the child has made its claim, so the parent's claim below finds the lock
    // already held.
    ASSERT_EQ(::read(toParent[0], &claimed, 1), 1);
    ASSERT_EQ(claimed, 'y');

    LockFileSingleInstance here;
    EXPECT_EQ(here.claim("RIREDURPANELMUTEX"), SingleInstance::Claim::AlreadyExists);
    (void)!::write(toChild[1], "x", 1);
    int status = 0;
    // The wait ensures the child has ended before the second claim, so the claim cannot race the
    // process exit.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(here.claim("RIREDURPANELMUTEX"), SingleInstance::Claim::Created);
    for (const int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) {
        ::close(fd);
    }
}

TEST_F(SingleInstanceTest, LockThatCannotBeCreatedIsAnError) {
    const std::string blocker = folder_ + "/file";
    std::ofstream(blocker) << "x";
    ::setenv("XDG_RUNTIME_DIR", blocker.c_str(), 1); // a file, not a folder
    LockFileSingleInstance instance;
    EXPECT_EQ(instance.claim("LINESCOPEMUTEX"), SingleInstance::Claim::Failed);
    EXPECT_FALSE(instance.holdsLock());
}

TEST(WindowActivation, NothingIsActivatedWithoutX11) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    LockFileSingleInstance instance;
    // Even an empty prefix, which would match any title, activates nothing.
    EXPECT_FALSE(instance.activateWindowByCaptionPrefix("", WindowShow::Normal));
    EXPECT_FALSE(activateWindowByCaptionPrefix("ADSL modem information", WindowShow::Maximized));
}

} // namespace
} // namespace platform
