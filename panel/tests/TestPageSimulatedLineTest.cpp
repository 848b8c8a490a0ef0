// The Test page against the simulated modem library on a line pinned in
// SHOWTIME_L0 by a scenario, in a state folder of its own: loopback cells come back on the
// provisioned circuit 8/35 only, and closing the sheet sends the stop before the library is ended.
// The simulated modem counts one far-end cell for each request that carries the generation bit.

#include "panel/CPanelApp.h"
#include "panel/CPropSheet.h"
#include "panel/CTestPage.h"
#include "panel/modem/LinkedModemLibrary.h"
#include "platform/FakeSingleInstance.h"
#include "platform/PlatformInfo.h"
#include "platform/settings/MemorySettingsStore.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

constexpr int kTestTab = 4;

std::vector<std::string> readLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

struct CircuitCase {
    const char* vpi;
    const char* vci;
    const char* farEndCells; // after the check and two refreshes
    long exchanges;          // AtmOamCtrl calls from activation to close
};

TEST(TestPageOnSimulatedLine, CountsCellsOnTheProvisionedCircuitOnly) {
    const char* stateDir = LINKPANEL_LINE_STATE_DIR;
    setenv("RIREDUR_SCENARIO", LINKPANEL_SHOWTIME_SCENARIO, 1);
    setenv("RIREDUR_STATE_DIR", stateDir, 1);
    const CircuitCase cases[] = {{"8", "35", "3", 7}, {"1", "32", "0", 7}, {"0", "35", "0", 6}};
    for (const CircuitCase& c : cases) {
        SCOPED_TRACE(std::string(c.vpi) + "/" + c.vci);
        std::filesystem::remove_all(stateDir);
        std::filesystem::create_directories(stateDir);
        const std::filesystem::path trace = std::filesystem::path(stateDir) / "trace";
        setenv("RIREDUR_TRACE", trace.c_str(), 1);

        modem::LinkedModemLibrary modem;
        platform::MemorySettingsStore settings;
        platform::FakeSingleInstance instance;
        platform::FakePlatformInfo platformInfo;
        CPanelApp app(modem, settings, instance, platformInfo,
                      QStringLiteral("/nonexistent/linkpanel.cpl"));
        auto sheet = std::make_unique<CPropSheet>(app, CPanelApp::appletTitle());
        sheet->show();
        ASSERT_TRUE(sheet->setActivePage(kTestTab));
        auto* page = qobject_cast<CTestPage*>(sheet->page(kTestTab));
        qobject_cast<QLineEdit*>(page->control(testctl::kVpi))->setText(c.vpi);
        qobject_cast<QLineEdit*>(page->control(testctl::kVci))->setText(c.vci);
        qobject_cast<QCheckBox*>(page->control(testctl::kGenerateLoopback))->click();
        page->timerEvent1();
        page->timerEvent1();
        EXPECT_EQ(qobject_cast<QLabel*>(page->control(testctl::kFarLoopbackCells))->text(),
                  c.farEndCells);

        sheet->reject();
        sheet.reset();
        unsetenv("RIREDUR_TRACE");
        // The stop is the last exchange, and it comes before ExitAdsl.
        const std::vector<std::string> calls = readLines(trace);
        const auto exit = std::find(calls.begin(), calls.end(), "ExitAdsl");
        ASSERT_NE(exit, calls.end());
        EXPECT_EQ(*(exit - 1), "AtmOamCtrl -> 0");
        EXPECT_EQ(std::count(exit, calls.end(), "AtmOamCtrl -> 0"), 0);
        // The activation's refresh, an exchange per edit (a VPI of 0 changes
        // nothing), the check, two refreshes, the stop.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "AtmOamCtrl -> 0"), c.exchanges);
        // One more second on the circuit adds one cell: the stop counted none.
        if (std::string(c.farEndCells) != "0") {
            modem::LinkedModemLibrary probe;
            modem::OamControl record;
            record.vpi = 8;
            record.vci = 35;
            std::array<std::byte, modem::kOamControlSize> bytes{};
            record.encode(bytes);
            ASSERT_EQ(probe.AtmOamCtrl(bytes.data()), 0);
            EXPECT_EQ(modem::OamControl::decode(bytes).farLoopbackCells, 3U);
        }
    }
}

} // namespace
} // namespace linkpanel
