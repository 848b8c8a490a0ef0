// The Information page on the offscreen platform, against the scripted
// modem: the package block, the firmware version and the far-end identity,
// rewritten only when the line state changes or the page becomes visible.

#include "PanelTestSupport.h"
#include "panel/CInfoPage.h"
#include "panel/CPropSheet.h"
#include "panel/adslstat/InformationSection.h"
#include "panel/adslstat/TextRows.h"
#include "panel/core/InfoModel.h"
#include "panel/core/ModemQueries.h"
#include "panel/core/PackageInfo.h"

#include <memory>

#include <QLabel>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

using platform::SettingsRoot;
using platform::SettingValue;
using testing::PanelFixture;
using testing::stateInfo;

constexpr int kInfoTab = 6;

std::vector<std::byte> identity(std::uint32_t ghsVendorCode) {
    modem::FarEndIdentity record;
    record.ghsCountryCode = 181;
    record.ghsVendorCode = ghsVendorCode;
    record.ghsVendorSpecific = 2;
    record.ghsRevision = 1;
    std::vector<std::byte> bytes(modem::kFarEndIdentitySize);
    record.encode(std::span<std::byte, modem::kFarEndIdentitySize>(bytes));
    return bytes;
}

std::vector<std::byte> modulation(std::uint32_t code) {
    modem::NearEndLineData record;
    record.modulation = code;
    std::vector<std::byte> bytes(modem::kNearEndLineDataSize);
    record.encode(std::span<std::byte, modem::kNearEndLineDataSize>(bytes));
    return bytes;
}

std::vector<std::byte> firmware(const char* text) {
    std::vector<std::byte> bytes(modem::kFirmwareVersionSize);
    modem::encodeFirmwareVersion(text, std::span<std::byte, modem::kFirmwareVersionSize>(bytes));
    return bytes;
}

class InfoPage : public ::testing::Test {
protected:
    explicit InfoPage(const QString& appletPath = QStringLiteral("/nonexistent/linkpanel.cpl"))
        : fixture(appletPath) {
        fixture.modem.setStateInfo(stateInfo(9, 4, -1, -1, 0));
        fixture.modem.setRecord(3, identity(0x414C4342));
        fixture.modem.setRecord(4, modulation(2));
        fixture.modem.setRecord(10, firmware("3.7.12"));
    }

    void open() {
        sheet = std::make_unique<CPropSheet>(fixture.app, CPanelApp::appletTitle());
        sheet->show();
        ASSERT_TRUE(sheet->setActivePage(kInfoTab));
        page = qobject_cast<CInfoPage*>(sheet->page(kInfoTab));
        ASSERT_NE(page, nullptr);
    }

    QLabel* label(int id) const { return qobject_cast<QLabel*>(page->control(id)); }
    QString text(int id) const { return label(id)->text(); }

    void markFarEnd() {
        for (int id : {infoctl::kFirmwareVersion, infoctl::kVendorCode, infoctl::kVendorSpecific}) {
            label(id)->setText(QStringLiteral("mark"));
        }
    }

    PanelFixture fixture;
    std::unique_ptr<CPropSheet> sheet;
    CInfoPage* page = nullptr;
};

TEST_F(InfoPage, ShowsThePackageTheFirmwareAndTheFarEnd) {
    fixture.settings.writeValue(SettingsRoot::Machine, platform::kPackageKey, "PackageVersion",
                                SettingValue::fromString("2.4.1"));
    open();
    EXPECT_EQ(text(infoctl::kPackageName), "Zephrix ADSL PCI/USB");
    EXPECT_EQ(text(infoctl::kPackageVersion), "2.4.1");
    EXPECT_EQ(text(infoctl::kProvider), "Ovrin");
    EXPECT_EQ(text(infoctl::kFirmwareVersion), "3.7.12");
    EXPECT_EQ(text(infoctl::kVendorCode), "ALCB");
    EXPECT_EQ(text(infoctl::kVendorCountryCode), "181");
    EXPECT_EQ(text(infoctl::kItuRevision), "1");
    EXPECT_EQ(text(infoctl::kVendorSpecific), "2");
    // A screen reader hears each value with its label.
    EXPECT_EQ(label(infoctl::kVendorCode)->accessibleName(), "Vendor Code ALCB");
    EXPECT_EQ(label(infoctl::kPackageVersion)->accessibleName(), "Package Version 2.4.1");
    EXPECT_EQ(label(infoctl::kVendorCode)->toolTip(),
              "Far End ADSL modem Vendor Identification Code");
    EXPECT_TRUE(label(infoctl::kPackageName)->toolTip().isEmpty());
    EXPECT_EQ(page->timerPeriod(), 1000);
}

TEST_F(InfoPage, RewritesOnlyWhenTheLineStateChanges) {
    open();
    markFarEnd();
    // Same state, other answers: nothing is asked for or written.
    fixture.modem.setRecord(3, identity(0x41420000));
    fixture.modem.clearCalls();
    page->timerEvent1();
    EXPECT_EQ(text(infoctl::kVendorCode), "mark");
    EXPECT_EQ(text(infoctl::kFirmwareVersion), "mark");
    EXPECT_EQ(fixture.count("MswGetData 3 -> 0"), 0);

    // The line leaves showtime: the far end empties, the firmware stays known.
    fixture.modem.setStateInfo(stateInfo(0, -1, -1, -1, 0));
    page->timerEvent1();
    EXPECT_EQ(text(infoctl::kVendorCode), "");
    EXPECT_EQ(text(infoctl::kVendorSpecific), "");
    EXPECT_EQ(text(infoctl::kFirmwareVersion), "3.7.12");
    EXPECT_EQ(fixture.count("MswGetData 10 -> 0"), 0);

    // Back in showtime after a visit to another page: written at once.
    fixture.modem.setStateInfo(stateInfo(9, 4, -1, -1, 0));
    ASSERT_TRUE(sheet->setActivePage(0));
    markFarEnd();
    ASSERT_TRUE(sheet->setActivePage(kInfoTab));
    EXPECT_EQ(text(infoctl::kVendorCode), "AB");
    // Activation rewrites even when the state is the one seen before leaving.
    ASSERT_TRUE(sheet->setActivePage(0));
    markFarEnd();
    ASSERT_TRUE(sheet->setActivePage(kInfoTab));
    EXPECT_EQ(text(infoctl::kVendorCode), "AB");
    EXPECT_EQ(text(infoctl::kFirmwareVersion), "3.7.12");
}

TEST_F(InfoPage, UnknownFirmwareIsAskedForAgainAtTheNextStateChange) {
    fixture.modem.setResult("MswGetData 10", -1);
    fixture.modem.setStateInfo(stateInfo(2, -1, -1, -1, 0));
    open();
    EXPECT_EQ(text(infoctl::kFirmwareVersion), "Unknown");
    EXPECT_EQ(text(infoctl::kVendorCode), "");
    fixture.modem.setResult("MswGetData 10", 0);
    page->timerEvent1();
    EXPECT_EQ(text(infoctl::kFirmwareVersion), "Unknown"); // same state
    fixture.modem.setStateInfo(stateInfo(3, -1, -1, -1, 0));
    page->timerEvent1();
    EXPECT_EQ(text(infoctl::kFirmwareVersion), "3.7.12");
}

TEST_F(InfoPage, AFailedStateQueryEmptiesTheFarEnd) {
    open();
    fixture.modem.setStateInfo(stateInfo(9, 4, -1, -1, 0), -1);
    page->timerEvent1();
    EXPECT_EQ(text(infoctl::kVendorCode), "");
    EXPECT_EQ(text(infoctl::kFirmwareVersion), "3.7.12");
}

TEST_F(InfoPage, ShowsWhatAdslstatPrints) {
    fixture.settings.writeValue(SettingsRoot::Machine, platform::kPackageKey, "PackageProvider",
                                SettingValue::fromString("Acme Networks"));
    struct Step {
        const char* name;
        std::int32_t state;
        std::int32_t stateResult;
        std::uint32_t modulationCode;
        std::uint32_t vendorCode;
        std::int32_t firmwareResult;
    };
    const Step steps[] = {
        {"training, no firmware yet", 4, 0, 2, 0, -1},
        {"showtime, G.dmt", 9, 0, 2, 0x414C4342, 0},
        {"same state, other answers", 9, 0, 1, 0x41420000, 0},
        {"modem gone", 9, -1, 1, 0, 0},
        {"showtime, ANSI", 9, 0, 1, 0, 0},
        {"idle", 0, 0, 256, 0, 0},
        {"showtime, Annex B, short code", 9, 0, 512, 0x41420000, 0},
    };
    fixture.modem.setResult("MswGetData 10", -1);
    fixture.modem.setStateInfo(stateInfo(4, 4, -1, -1, 0));
    open();
    adslstat::InformationSection section(linkpanel::readPackageInfo(fixture.settings, ""));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        fixture.modem.setStateInfo(stateInfo(step.state, 4, -1, -1, 0), step.stateResult);
        fixture.modem.setRecord(4, modulation(step.modulationCode));
        fixture.modem.setRecord(3, identity(step.vendorCode));
        fixture.modem.setResult("MswGetData 10", step.firmwareResult);
        if (&step != &steps[0]) {
            page->timerEvent1();
        }
        // adslstat reads the same line: the state query, then the section.
        const std::int32_t lineState = queryLineState(fixture.modem);
        section.read(fixture.modem, RefreshContext{lineState, false});
        std::string printed;
        section.appendText(printed);

        std::string expected;
        const struct {
            const char* label;
            int id;
        } rows[] = {{"Package Name:", infoctl::kPackageName},
                    {"Package Version:", infoctl::kPackageVersion},
                    {"Firmware Version:", infoctl::kFirmwareVersion},
                    {"Manufacturer:", infoctl::kProvider},
                    {"Copyright:", infoctl::kCopyright},
                    {"Vendor Code:", infoctl::kVendorCode},
                    {"Vendor Country Code:", infoctl::kVendorCountryCode},
                    {"ITU Revision Number:", infoctl::kItuRevision},
                    {"Vendor Specific Info:", infoctl::kVendorSpecific}};
        for (const auto& row : rows) {
            std::string line;
            adslstat::appendRow(line, row.label, text(row.id).toStdString());
            EXPECT_NE(printed.find(line), std::string::npos) << line << "in\n" << printed;
        }
    }
}

class CompanionInfoPage : public InfoPage {
protected:
    CompanionInfoPage() : InfoPage(QStringLiteral(LINKPANEL_COMPANION_DIR "/linkpanel.cpl")) {}
};

TEST_F(CompanionInfoPage, TheCompanionNameAndPictureWin) {
    fixture.settings.writeValue(SettingsRoot::Machine, platform::kPackageKey, "PackageName",
                                SettingValue::fromString("Registry Kit"));
    open();
    const CompanionResources* resources = fixture.app.resourceLibrary();
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(text(infoctl::kPackageName), resources->string(60));
    EXPECT_NE(text(infoctl::kPackageName), "Registry Kit");
    EXPECT_EQ(label(infoctl::kPicture)->pixmap().toImage(), resources->bitmap(1100).toImage());
    EXPECT_EQ(text(infoctl::kPackageVersion), ""); // no version stored
}

} // namespace
} // namespace linkpanel
