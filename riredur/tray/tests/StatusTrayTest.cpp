// The status icon against a scripted modem: the icon and the tooltip of each
// line state, the texts in German, and the menu.

#include "riredur/tray/StatusTray.h"

#include "panel/modem/Records.h"
#include "panel/modem/testing/ScriptedModemLibrary.h"
#include "riredur/LineIcon.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace riredur {
namespace {

using modem::testing::ScriptedModemLibrary;

// Drives StatusTray against a scripted modem library: each test scripts the state, icon and rate
// records, calls update, refresh or start, and reads back the icon path, tooltip, reading, timer
// and menu. The Fixture gives the tray a launcher that only records what it is asked to start, so
// menu clicks run nothing. The German fixture installs catalogues around one test. The constant is
// 3661 seconds at ten million ticks per second, which the tooltip shows as 01:01:01.
constexpr std::uint64_t kOneHourOneMinuteOneSecond = 36'610'000'000ULL;

// IconInfo encodes the connected time, then the loop writes the icon code into the first four
// bytes, lowest byte first, so icon 2 becomes 02 00 00 00; running after encode, it replaces
// whatever encode left there.
std::vector<std::byte> iconRecord(std::int32_t icon, std::uint64_t timeConnected) {
    std::vector<std::byte> bytes(modem::kIconInfoSize);
    modem::IconInfo{timeConnected}.encode(
        std::span<std::byte, modem::kIconInfoSize>(bytes.data(), bytes.size()));
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[i] = static_cast<std::byte>((static_cast<std::uint32_t>(icon) >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// Encodes a rate as the library's rate records carry it and copies it from the fixed-size array
// into the vector that setRecord takes.
std::vector<std::byte> rate(std::uint16_t kbps) {
    std::array<std::byte, modem::kBitRateSize> bytes{};
    modem::encodeBitRate(kbps, bytes);
    return {bytes.begin(), bytes.end()};
}

// A line in showtime at 8192 kbps down, 1024 up on the interleaved channel.
void scriptShowtime(ScriptedModemLibrary& modem) {
    modem.setStateInfo({9, 4, -1, -1, kOneHourOneMinuteOneSecond});
    modem.setIconInfo(iconRecord(2, kOneHourOneMinuteOneSecond));
    // Records 6 and 7 are zero, so the 8192 and 1024 kbps the tests expect can only come from
    // records 8 and 9.
    modem.setRecord(6, rate(0));
    modem.setRecord(7, rate(0));
    modem.setRecord(8, rate(8192));
    modem.setRecord(9, rate(1024));
}

// rfind from position 0 is a prefix test: any recorded call whose name starts with MswGetData
// counts.
bool askedForLineData(const ScriptedModemLibrary& modem) {
    const auto calls = modem.calls();
    return std::any_of(calls.begin(), calls.end(),
                       [](const std::string& call) { return call.rfind("MswGetData", 0) == 0; });
}

// Members are built in declaration order, so modem, started and startSucceeds exist before tray,
// whose launcher lambda captures this. The launcher stores program and arguments as one list and
// returns startSucceeds, which a test flips to script a failed start.
struct Fixture {
    ScriptedModemLibrary modem;
    std::vector<QStringList> started;
    bool startSucceeds = true;
    StatusTray tray{modem, [this](const QString& program, const QStringList& arguments) {
                        started.push_back(QStringList{program} + arguments);
                        return startSucceeds;
                    }};
};

TEST(StatusTray, ConnectedLineShowsItsRatesAndTimeConnected) {
    Fixture fixture;
    scriptShowtime(fixture.modem);
    fixture.tray.update();
    EXPECT_EQ(fixture.tray.trayIcon().toolTip().toStdString(),
              "ADSL modem\nLine connected\nState: SHOWTIME_L0\nDownstream: 8192 kbps\n"
              "Upstream: 1024 kbps\nTime connected: 01:01:01");
    EXPECT_EQ(StatusTray::iconPath(fixture.tray.reading()),
              QStringLiteral(":/riredur-tray/icons/connected.png"));
    EXPECT_FALSE(fixture.tray.trayIcon().icon().isNull()) << "the icon is in the resources";
}

TEST(StatusTray, EachLineStateHasItsIconAndTooltip) {
    const struct {
        const char* name;
        std::int32_t stateResult;
        std::int32_t modemState;
        std::int32_t iconCode;
        const char* icon;
        const char* toolTip;
    } cases[] = {
        {"training", 0, 4, 1, "training", "ADSL modem\nLine training\nState: Ghs_HANDSHAKING"},
        {"idle", 0, 0, 0, "down", "ADSL modem\nLine down\nState: IDLE"},
        {"icon code unknown", 0, 2, 7, "down", "ADSL modem\nLine down\nState: LISTENING"},
        {"no modem", -1, 0, 2, "absent", "ADSL modem\nNo modem detected"},
        {"USB failure", -3, 0, 2, "absent", "ADSL modem\nUSB hardware failure"},
    };
    // Each case gets a fresh fixture so no reading, call log or script carries over; the negative
    // state results expect tooltips without a State line.
    for (const auto& c : cases) {
        Fixture fixture;
        fixture.modem.setStateInfo({c.modemState, -1, -1, -1, 0}, c.stateResult);
        fixture.modem.setIconInfo(iconRecord(c.iconCode, 0));
        fixture.tray.update();
        EXPECT_EQ(fixture.tray.trayIcon().toolTip().toStdString(), c.toolTip) << c.name;
        EXPECT_EQ(StatusTray::iconPath(fixture.tray.reading()).toStdString(),
                  std::string(":/riredur-tray/icons/") + c.icon + ".png")
            << c.name;
        // None of these states may read the line data records.
        EXPECT_FALSE(askedForLineData(fixture.modem)) << c.name << ": line data only in showtime";
    }
}

TEST(StatusTray, WithoutTheIconRecordTheStateChoosesTheIcon) {
    Fixture fixture;
    scriptShowtime(fixture.modem);
    // Only the icon record call fails, so the icon must come from the state record, and the
    // connected time still comes from the state record's last field.
    fixture.modem.setResult("MswGetIconInfo", -1);
    fixture.tray.update();
    EXPECT_EQ(fixture.tray.reading().icon, LineIcon::Connected);
    EXPECT_EQ(fixture.tray.reading().timeConnected, kOneHourOneMinuteOneSecond);
}

TEST(StatusTray, EachPollFollowsTheLine) {
    Fixture fixture;
    fixture.modem.setStateInfo({4, -1, -1, -1, 0});
    fixture.modem.setIconInfo(iconRecord(1, 0));
    // start polls at once, since the Training reading is there without a refresh, and arms the
    // timer at kPollMs.
    fixture.tray.start();
    EXPECT_TRUE(fixture.tray.timer().isActive());
    EXPECT_EQ(fixture.tray.timer().interval(), StatusTray::kPollMs);
    EXPECT_EQ(fixture.tray.reading().icon, LineIcon::Training);

    scriptShowtime(fixture.modem);
    fixture.tray.refresh();
    EXPECT_EQ(fixture.tray.reading().icon, LineIcon::Connected);
    EXPECT_THAT(fixture.tray.trayIcon().toolTip().toStdString(),
                ::testing::HasSubstr("Downstream: 8192 kbps"));

    // An empty state record with result -1 takes the modem away between polls; the next refresh
    // must drop the rates from the tooltip.
    fixture.modem.setStateInfo({}, -1);
    fixture.tray.refresh();
    EXPECT_EQ(fixture.tray.trayIcon().toolTip().toStdString(), "ADSL modem\nNo modem detected");
}

TEST(StatusTray, MenuOpensTheControlPanelAndQuits) {
    Fixture fixture;
    const QList<QAction*> actions = fixture.tray.menu().actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Open control panel"));
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), QStringLiteral("Quit"));
    EXPECT_EQ(fixture.tray.trayIcon().contextMenu(), &fixture.tray.menu());

    actions[0]->trigger();
    // A plain click opens the panel like the menu entry; the context click only shows the menu, so
    // two launches of control linkpanel.cpl are expected.
    emit fixture.tray.trayIcon().activated(QSystemTrayIcon::Trigger);
    emit fixture.tray.trayIcon().activated(QSystemTrayIcon::Context);
    const QStringList panel{QStringLiteral("control"), QStringLiteral("linkpanel.cpl")};
    EXPECT_EQ(fixture.started, (std::vector<QStringList>{panel, panel}))
        << "the menu entry and a click open the panel, the context click does not";

    // A failed start is still one launch attempt; the count goes to three and nothing else
    // happens.
    fixture.startSucceeds = false;
    actions[0]->trigger(); // said on stderr, nothing more
    EXPECT_EQ(fixture.started.size(), 3u);

    // Quit is tested with the timer running so that its stopping is observable.
    fixture.tray.start();
    actions[2]->trigger();
    EXPECT_FALSE(fixture.tray.timer().isActive());
    EXPECT_FALSE(fixture.tray.trayIcon().isVisible());
}

// Installs the tray's and the panel's German catalogues for one test.
class German : public ::testing::Test {
protected:
    // Each catalogue is looked up as its name, an underscore and the German locale's name parts in
    // the resource folder; a missing one fails setup, naming it.
    void SetUp() override {
        for (const char* catalogue : {"riredur-tray", "linkpanel"}) {
            auto translator = std::make_unique<QTranslator>();
            ASSERT_TRUE(translator->load(QLocale(QLocale::German, QLocale::Germany),
                                         QString::fromLatin1(catalogue), QStringLiteral("_"),
                                         QStringLiteral(":/riredur-tray/i18n")))
                << catalogue;
            QCoreApplication::installTranslator(translator.get());
            // The translators are kept so they outlive their installation; TearDown removes them
            // before the fixture's destruction deletes them.
            translators_.push_back(std::move(translator));
        }
    }
    void TearDown() override {
        for (const auto& translator : translators_) {
            QCoreApplication::removeTranslator(translator.get());
        }
    }
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

TEST_F(German, TooltipAndMenuInTheUsersLanguage) {
    Fixture fixture;
    scriptShowtime(fixture.modem);
    fixture.tray.update();
    EXPECT_EQ(fixture.tray.trayIcon().toolTip().toStdString(),
              "ADSL-Modem\nLeitung verbunden\nZustand: SHOWTIME_L0\n"
              "Empfangsrichtung: 8192 kbit/s\nSenderichtung: 1024 kbit/s\n"
              "Verbindungsdauer: 01:01:01");
    EXPECT_EQ(fixture.tray.menu().actions()[0]->text().toStdString(), "Systemsteuerung öffnen");
    EXPECT_EQ(fixture.tray.menu().actions()[2]->text().toStdString(), "Beenden");

    // Result -2 gives the PCI hardware failure text, which only the panel's catalogue translates.
    fixture.modem.setStateInfo({}, -2);
    fixture.tray.update();
    EXPECT_EQ(fixture.tray.trayIcon().toolTip().toStdString(), "ADSL-Modem\nPCI-Hardwarefehler")
        << "the failure names come from the panel's catalogue";
}

} // namespace
} // namespace riredur
