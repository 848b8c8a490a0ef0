// The icon starts again when a StatusNotifierItem tray comes up after it.
// Runs inside a private session bus (dbus-run-session), where a second
// connection plays the desktop's tray.

#include "riredur/tray/TrayHostWatch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QTest>

#include <gtest/gtest.h>

namespace riredur {
namespace {

// Checks that TrayHostWatch asks once for a restart when a StatusNotifierWatcher service appears,
// or when a host registers with a watcher already there; a second, separately named bus connection
// plays the desktop. The last test expects isWatching to be false.
const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");

class Desktop {
public:
    // A separately named connection is a distinct peer, so the watch sees its name and signal as
    // another program's.
    Desktop()
        : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                             QStringLiteral("desktop"))) {}
    // Dropping the name and the connection leaves the next test without a watcher.
    ~Desktop() {
        bus_.unregisterService(kWatcher);
        QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
    }
    bool startWatcher() { return bus_.registerService(kWatcher); }
    bool registerHost() {
        return bus_.send(
            QDBusMessage::createSignal(QStringLiteral("/StatusNotifierWatcher"), kWatcher,
                                       QStringLiteral("StatusNotifierHostRegistered")));
    }

private:
    QDBusConnection bus_;
};

TEST(TrayHostWatch, AWatcherComingUpRestartsTheIconOnce) {
    int restarts = 0;
    TrayHostWatch watch([&] { ++restarts; });
    ASSERT_TRUE(watch.isWatching());
    QTest::qWait(50);
    EXPECT_EQ(restarts, 0) << "no tray yet";

    Desktop desktop;
    ASSERT_TRUE(desktop.startWatcher());
    EXPECT_TRUE(QTest::qWaitFor([&] { return restarts > 0; }, 10000));
    ASSERT_TRUE(desktop.registerHost());
    QTest::qWait(200);
    // The host signal after the watcher came up must not ask again.
    EXPECT_EQ(restarts, 1) << "one restart is asked for, whatever follows";
}

TEST(TrayHostWatch, AHostRegisteringWithAWatcherThatIsThereRestartsTheIcon) {
    Desktop desktop;
    ASSERT_TRUE(desktop.startWatcher());
    int restarts = 0;
    TrayHostWatch watch([&] { ++restarts; });
    ASSERT_TRUE(watch.isWatching());
    QTest::qWait(50);
    EXPECT_EQ(restarts, 0) << "a watcher without a host shows no icon";
    ASSERT_TRUE(desktop.registerHost());
    EXPECT_TRUE(QTest::qWaitFor([&] { return restarts > 0; }, 10000));
}

TEST(NoBus, NothingToWatch) {
    TrayHostWatch watch([] {});
    EXPECT_FALSE(watch.isWatching());
}

} // namespace
} // namespace riredur
