#pragma once

// A panel applet object over a scripted modem, in-memory settings, a scripted
// single instance and fixed platform facts, for the widget tests.

#include "panel/CPanelApp.h"
#include "panel/modem/testing/ScriptedModemLibrary.h"
#include "platform/FakeSingleInstance.h"
#include "platform/PlatformInfo.h"
#include "platform/settings/MemorySettingsStore.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QLabel>
#include <QString>

namespace linkpanel::testing {

struct PanelFixture {
    explicit PanelFixture(const QString& appletPath = QStringLiteral("/nonexistent/linkpanel.cpl"))
        : app(modem, settings, instance, platformInfo, appletPath) {}

    modem::testing::ScriptedModemLibrary modem;
    platform::MemorySettingsStore settings;
    platform::FakeSingleInstance instance;
    platform::FakePlatformInfo platformInfo;
    CPanelApp app;

    long count(const std::string& call) const {
        const auto calls = modem.calls();
        return static_cast<long>(std::count(calls.begin(), calls.end(), call));
    }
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
