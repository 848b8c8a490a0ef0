/*
 * Tests broadcasts between running copies over the D-Bus session bus. sendBroadcast emits a signal
 * that carries a message name and two numbers. ShutdownBroadcastListener turns each matching
 * signal into messageReceived and, for the shutdown pair, also into shutdownRequested. Waiting on
 * the shutdownRequested spy marks the point by which earlier signals from the same sender must
 * already have been handled. receive feeds a message in directly, so shutdown handling is also
 * tested when no bus can be reached.
 */
#include "platform/BroadcastProtocol.h"
#include "platform/BroadcastSender.h"
#include "platform/ShutdownBroadcastListener.h"

#include <QDBusMessage>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Runs inside a private session bus (dbus-run-session).
TEST(Broadcast, ShutdownParametersRequestShutdownOthersOnlyArrive) {
    // The listener subscribes on construction, and isListening reports whether that worked; the
    // sends below rely on it.
    ShutdownBroadcastListener listener;
    ASSERT_TRUE(listener.isListening());
    QSignalSpy messages(&listener, &ShutdownBroadcastListener::messageReceived);
    QSignalSpy shutdowns(&listener, &ShutdownBroadcastListener::shutdownRequested);

    // Messages arrive in the order sent, so once the last (a shutdown) is
    // here, the others have been handled.
    ASSERT_TRUE(sendBroadcast(3, 0x46484C51));
    // Only the third signal, with 3 and 0x46484C50, requests shutdown. The first differs from it
    // in the second number, and this one carries kShutdownLParam but 4 as its first number, so
    // neither fires shutdownRequested.
    ASSERT_TRUE(sendBroadcast(4, broadcast::kShutdownLParam));
    ASSERT_TRUE(sendBroadcast(3, 0x46484C50));
    ASSERT_TRUE(shutdowns.wait(10000));

    // All three reach messageReceived, in send order, with the first number as argument 0 and the
    // second as argument 1.
    ASSERT_EQ(messages.count(), 3);
    EXPECT_EQ(messages.at(0).at(0).toULongLong(), 3u);
    EXPECT_EQ(messages.at(0).at(1).toULongLong(), 0x46484C51u);
    EXPECT_EQ(messages.at(1).at(0).toULongLong(), 4u);
    EXPECT_EQ(messages.at(2).at(1).toULongLong(), 0x46484C50u);
    EXPECT_EQ(shutdowns.count(), 1);
}

TEST(Broadcast, SignalsOfAnotherMessageNameOrShapeAreIgnored) {
    ShutdownBroadcastListener listener;
    QSignalSpy messages(&listener, &ShutdownBroadcastListener::messageReceived);
    QSignalSpy shutdowns(&listener, &ShutdownBroadcastListener::shutdownRequested);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Builds a fresh signal each time because every message gets its own arguments appended.
    const auto signal = [] {
        return QDBusMessage::createSignal(QLatin1String(broadcast::kObjectPath),
                                          QLatin1String(broadcast::kInterface),
                                          QLatin1String(broadcast::kMember));
    };
    QDBusMessage otherName = signal();
    otherName << QStringLiteral("Local\\othermessage") << qulonglong(3) << qulonglong(0x46484C50);
    QDBusMessage otherShape = signal();
    // Plain ints go out as 32-bit D-Bus integers instead of unsigned 64-bit ones, so the argument
    // signature does not match and the signal is dropped.
    otherShape << QString::fromLatin1(broadcast::kMessageName) << 3 << 0x46484C50;
    QDBusMessage otherCase = signal();
    otherCase << QStringLiteral("LOCAL\\QVLCTRLREGISTEREDMESSAGE") << qulonglong(3)
              << qulonglong(0x46484C50);
    ASSERT_TRUE(bus.send(otherName));
    ASSERT_TRUE(bus.send(otherShape));
    ASSERT_TRUE(bus.send(otherCase));
    // All three go out on one connection in order, so once the case-only variant has caused a
    // shutdown, the other two have already been delivered and ignored.
    ASSERT_TRUE(shutdowns.wait(10000));
    EXPECT_EQ(messages.count(), 1); // only the one that differs in case alone
    EXPECT_EQ(shutdowns.count(), 1);
}

TEST(Broadcast, ReceiveStandsInForTheBus) {
    // A connection under a name that was never connected is not usable, so construction succeeds
    // but no subscription exists.
    ShutdownBroadcastListener listener{QDBusConnection(QStringLiteral("none"))};
    EXPECT_FALSE(listener.isListening());
    QSignalSpy shutdowns(&listener, &ShutdownBroadcastListener::shutdownRequested);
    // receive applies the same name and number check that bus signals go through.
    listener.receive(QString::fromLatin1(broadcast::kMessageName), 3, 0x46484C50);
    EXPECT_EQ(shutdowns.count(), 1);
}

// Runs with a session bus address that leads nowhere.
TEST(NoBus, ProgramGoesOnWithoutASessionBus) {
    // The default constructor still returns when the bus cannot be reached, and sendBroadcast
    // reports the failure through its result.
    ShutdownBroadcastListener listener;
    EXPECT_FALSE(listener.isListening());
    EXPECT_FALSE(sendBroadcast(3, 0x46484C50));
    QSignalSpy shutdowns(&listener, &ShutdownBroadcastListener::shutdownRequested);
    listener.receive(QString::fromLatin1(broadcast::kMessageName), 3, 0x46484C50);
    EXPECT_EQ(shutdowns.count(), 1);
}

} // namespace
} // namespace platform
