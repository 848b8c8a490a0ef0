/*
 * Tests how a second copy of the program hands its arguments and working directory to the running
 * copy over a local socket. The socket path, like the lock path, is built from XDG_RUNTIME_DIR and
 * the instance name. InstanceHandOverServer listens on that path and emits argumentsReceived once
 * per hand-over. handArgumentsOver connects, sends, and reports whether the server took the
 * arguments within its timeout in milliseconds. The server answers only while its own thread runs
 * an event loop, so the sender has to run on another thread.
 */
#include "platform/InstanceHandOver.h"

#include "platform/SingleInstance.h"

#include <atomic>
#include <fstream>
#include <thread>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr char kName[] = "HANDOVERTESTMUTEX";

class HandOver : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        // Saved so TearDown can restore it. Each test points the runtime directory at its own
        // temporary folder, so its socket and lock cannot meet those of a running copy or of
        // another test.
        previous = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", previous); }

    QTemporaryDir runtime;
    QByteArray previous;
};

TEST_F(HandOver, SocketLiesBesideTheLock) {
    EXPECT_EQ(instanceSocketPath(kName),
              runtime.path().toStdString() + "/HANDOVERTESTMUTEX.socket");
    EXPECT_EQ(instanceLockPath(kName), runtime.path().toStdString() + "/HANDOVERTESTMUTEX.lock");
}

TEST_F(HandOver, ArgumentsReachTheListeningCopy) {
    // A socket file left behind by a copy that ended does not stop the next one.
    std::ofstream(instanceSocketPath(kName)) << "stale";
    InstanceHandOverServer server;
    ASSERT_TRUE(server.listen(kName));
    EXPECT_EQ(server.socketPath().toStdString(), instanceSocketPath(kName));

    QStringList received;
    QString folder;
    int deliveries = 0;
    QObject::connect(&server, &InstanceHandOverServer::argumentsReceived,
                     [&](const QStringList& arguments, const QString& workingDirectory) {
                         received = arguments;
                         folder = workingDirectory;
                         ++deliveries;
                     });
    // The "--", the space and the non-ASCII character must all arrive unchanged, in order, as one
    // list.
    const QStringList sent{QStringLiteral("--"), QStringLiteral("a b.cht"),
                           QString::fromUtf8("Messung ü.cht")};
    // Atomic because the sender thread sets it while the timer on this thread reads it.
    std::atomic<bool> done = false;
    bool taken = false;
    std::thread later([&] {
        taken = handArgumentsOver(kName, sent, QStringLiteral("/home/user/lines"), 10000);
        done = true;
    });
    // The server answers from this thread's event loop; run it until the later copy is through.
    QEventLoop loop;
    QTimer check;
    // Polls every 5 ms. The loop must keep running until the sender is finished, because the
    // server can only reply from inside it.
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done) {
            loop.quit();
        }
    });
    check.start(5);
    loop.exec();
    // Joined only after the loop ends, so taken is read after the thread has written it.
    later.join();

    EXPECT_TRUE(taken);
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(received, sent);
    EXPECT_EQ(folder, "/home/user/lines");
}

TEST_F(HandOver, NobodyListeningIsNotTaken) {
    // With no server on the socket, the 200 ms attempt ends with false.
    EXPECT_FALSE(handArgumentsOver(kName, {QStringLiteral("a.cht")}, QStringLiteral("/"), 200));
}

} // namespace
} // namespace platform
