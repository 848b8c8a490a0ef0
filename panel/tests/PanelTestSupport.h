#pragma once

// A panel applet object over a scripted modem, in-memory settings, a scripted
// single instance and fixed platform facts, for the widget tests.

#include "panel/CPanelApp.h"
#include "panel/modem/testing/ScriptedModemLibrary.h"
#include "platform/FakeSingleInstance.h"
#include "platform/PlatformInfo.h"
#include "platform/settings/MemorySettingsStore.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include <QLabel>
#include <QString>

namespace linkpanel::testing {

template <typename Modem = modem::testing::ScriptedModemLibrary> struct BasicPanelFixture {
    explicit BasicPanelFixture(
        const QString& appletPath = QStringLiteral("/nonexistent/linkpanel.cpl"))
        : app(modem, settings, instance, platformInfo, appletPath) {}

    Modem modem;
    platform::MemorySettingsStore settings;
    platform::FakeSingleInstance instance;
    platform::FakePlatformInfo platformInfo;
    CPanelApp app;

    long count(const std::string& call) const {
        const auto calls = modem.calls();
        return static_cast<long>(std::count(calls.begin(), calls.end(), call));
    }
};

using PanelFixture = BasicPanelFixture<>;

// How long a test waits for a step of another thread before it fails: only a
// regression ever reaches it, so a broken build fails instead of hanging.
constexpr auto kRegressionDeadline = std::chrono::seconds(20);

// Holds a thread (a library call) until the test opens it.
class Gate {
public:
    void wait() {
        std::unique_lock lock(mutex_);
        entered_ = true;
        changed_.notify_all();
        changed_.wait_for(lock, kRegressionDeadline, [this] { return open_; });
    }
    [[nodiscard]] bool waitUntilEntered() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kRegressionDeadline, [this] { return entered_; });
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool entered_ = false;
    bool open_ = false;
};

inline modem::MswStateInfo stateInfo(std::int32_t state, std::int32_t report, std::int32_t code,
                                     std::int32_t kind, std::uint64_t ticks) {
    modem::MswStateInfo info;
    info.modemState = state;
    info.remoteReport = report;
    info.failureCode = code;
    info.failureKind = kind;
    info.timeConnected = ticks;
    return info;
}

inline std::vector<std::byte> rate(std::uint16_t kbps) {
    return {static_cast<std::byte>(kbps & 0xFF), static_cast<std::byte>(kbps >> 8)};
}

} // namespace linkpanel::testing
