#include "platform/HandOver.h"

#include <cstdlib>
#include <fstream>
#include <future>

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr char kName[] = "HANDOVERTESTMUTEX";

class HandOverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        ::setenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit().constData(), 1);
    }

    // Sends from another thread, as a second start does, while this thread's
    // event loop lets the server take the request.
    bool sendAndReceive(const QStringList& arguments, std::vector<QStringList>& received,
                        HandOverServer& server) {
        QEventLoop loop;
        QObject::connect(&server, &HandOverServer::received, &loop, [&](const QStringList& taken) {
            received.push_back(taken);
            loop.quit();
        });
        auto sent = std::async(std::launch::async, [&] { return sendHandOver(kName, arguments); });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit); // a guard, should the request not come
        loop.exec();
        return sent.get();
    }

    QTemporaryDir runtime_;
};

TEST_F(HandOverTest, TheRunningCopyTakesTheArgumentsAsSent) {
    // A socket left behind by a copy that died is in the way only until the
    // new holder of the lock listens.
    std::ofstream(handOverSocketPath(kName)) << "stale";
    HandOverServer server;
    ASSERT_TRUE(server.listen(kName));
    EXPECT_EQ(handOverSocketPath(kName), runtime_.path().toStdString() + "/" + kName + ".handover");

    std::vector<QStringList> received;
    const QStringList files{QStringLiteral("/tmp/Mein Profil ä.ins"), QString(),
                            QStringLiteral("second.ins")};
    EXPECT_TRUE(sendAndReceive(files, received, server));
    EXPECT_TRUE(sendAndReceive({QStringLiteral("again.ins")}, received, server));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], files);
    EXPECT_EQ(received[1], QStringList{QStringLiteral("again.ins")});
}

TEST_F(HandOverTest, NothingIsTakenWhenNoCopyListens) {
    EXPECT_FALSE(sendHandOver(kName, {QStringLiteral("a.ins")}, 500));
    {
        HandOverServer server;
        ASSERT_TRUE(server.listen(kName));
    }
    // The copy that listened has ended.
    EXPECT_FALSE(sendHandOver(kName, {QStringLiteral("a.ins")}, 500));
}

} // namespace
} // namespace platform
