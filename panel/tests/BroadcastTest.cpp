// The shutdown broadcast on a private session bus (run under dbus-run-session):
// the shutdown parameters close an open sheet as if the user had closed it,
// any other parameters leave it open.

#include "PanelTestSupport.h"
#include "panel/CPropSheet.h"
#include "platform/BroadcastProtocol.h"
#include "platform/BroadcastSender.h"
#include "platform/ShutdownBroadcastListener.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

using testing::PanelFixture;

constexpr int kDeliveryTimeoutMs = 10000;

TEST(ShutdownBroadcast, OnlyTheShutdownParametersCloseTheSheet) {
    PanelFixture fixture;
    CPropSheet sheet(fixture.app, CPanelApp::appletTitle());
    ASSERT_TRUE(sheet.broadcastListener()->isListening()) << "no session bus";
    sheet.show();
    QSignalSpy received(sheet.broadcastListener(),
                        &platform::ShutdownBroadcastListener::messageReceived);
    QSignalSpy finished(&sheet, &QDialog::finished);

    const struct {
        quint64 wParam;
        quint64 lParam;
    } ignored[] = {{2, platform::broadcast::kShutdownLParam}, {3, 0x46484C51}, {0, 0}};
    for (const auto& message : ignored) {
        ASSERT_TRUE(platform::sendBroadcast(message.wParam, message.lParam));
        ASSERT_TRUE(received.wait(kDeliveryTimeoutMs));
        EXPECT_TRUE(sheet.isVisible()) << message.wParam << ", " << message.lParam;
        EXPECT_TRUE(finished.isEmpty());
    }
    EXPECT_EQ(fixture.count("ExitAdsl"), 0);

    ASSERT_TRUE(platform::sendBroadcast(3, 0x46484C50));
    ASSERT_TRUE(received.wait(kDeliveryTimeoutMs));
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(fixture.count("ExitAdsl"), 1);
}

} // namespace
} // namespace linkpanel
