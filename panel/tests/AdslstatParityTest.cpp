// The pages and adslstat on the same pinned line show the same values: the
// panel over the simulated modem library, adslstat --json run as a program.

#include "panel/CPanelApp.h"
#include "panel/CPropSheet.h"
#include "panel/CPropertyPage.h"
#include "panel/core/DefectPageModel.h"
#include "panel/core/ErrorPageModel.h"
#include "panel/core/InfoModel.h"
#include "panel/core/LinePageModel.h"
#include "panel/core/StatusDisplay.h"
#include "panel/modem/DynamicModemLibrary.h"
#include "platform/FakeSingleInstance.h"
#include "platform/PlatformInfo.h"
#include "platform/settings/MemorySettingsStore.h"

#include <clocale>
#include <cstdlib>
#include <string>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

// Parameterised by locale name. Each test gets a fresh temporary state directory, a loaded
// simulated modem library and in-memory settings for the panel.
class AdslstatParity : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(stateDir.isValid());
        // QProcess children inherit this environment, so adslstat and the panel use the same
        // scenario file, state directory and settings files.
        setenv("RIREDUR_SCENARIO", LINKPANEL_TEST_DATA "/showtime-records.ini", 1);
        setenv("RIREDUR_STATE_DIR", stateDir.path().toLocal8Bit().constData(), 1);
        setenv("ADSL_MACHINE_SETTINGS", (stateDir.path() + "/machine.reg").toLocal8Bit(), 1);
        setenv("ADSL_USER_SETTINGS", (stateDir.path() + "/user.reg").toLocal8Bit(), 1);
        // The library is loaded only after the variables are set. A failed load stops the test and
        // prints the library's error.
        ASSERT_TRUE(modem.load(RIREDUR_LIBRARY_PATH)) << modem.error();
    }
    void TearDown() override {
        // previousNumeric is filled only when a test switched LC_NUMERIC, so English runs leave
        // the locale alone.
        if (!previousNumeric.empty()) {
            std::setlocale(LC_NUMERIC, previousNumeric.c_str());
        }
    }

    // Runs adslstat --json and parses its standard output. After a 20-second timeout, a nonzero
    // exit, or output that is not a JSON object, the result is empty. The callers'
    // ASSERT_FALSE(json.isEmpty()) then stops the test.
    QJsonObject adslstatJson() {
        QProcess adslstat;
        adslstat.start(QStringLiteral(ADSLSTAT_PATH), {QStringLiteral("--json")});
        EXPECT_TRUE(adslstat.waitForFinished(20000));
        EXPECT_EQ(adslstat.exitCode(), 0) << adslstat.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(adslstat.readAllStandardOutput()).object();
    }

    // Deleted with its contents when the fixture is destroyed, so state files do not carry over
    // between tests.
    QTemporaryDir stateDir;
    modem::DynamicModemLibrary modem;
    platform::MemorySettingsStore settings;
    platform::FakeSingleInstance instance;
    platform::FakePlatformInfo platformInfo;
    std::string previousNumeric;
};

// A missing or non-label control yields "<missing id>". The comparison then fails naming that
// control instead of dereferencing null.
QString text(const CPropertyPage* page, int id) {
    const auto* label = qobject_cast<QLabel*>(page->control(id));
    return label != nullptr ? label->text() : QStringLiteral("<missing %1>").arg(id);
}

// A missing control, or one that is not a button, reads as unchecked.
bool checked(const CPropertyPage* page, int id) {
    const auto* box = qobject_cast<QAbstractButton*>(page->control(id));
    return box != nullptr && box->isChecked();
}

TEST_P(AdslstatParity, PagesShowWhatAdslstatPrints) {
    const QLocale locale(QString::fromLatin1(GetParam()));
    const bool english = locale.language() == QLocale::English;
    CPanelApp app(modem, settings, instance, platformInfo, QStringLiteral("/none/linkpanel.cpl"));
    if (!english) {
        ASSERT_TRUE(app.loadTranslation(locale));
        // The previous numeric locale is saved before switching, so TearDown can restore it even
        // if the test later fails or skips.
        previousNumeric = std::setlocale(LC_NUMERIC, nullptr);
        // With LC_NUMERIC set to German, the page's figures must still equal adslstat's strings,
        // such as "6.50", exactly.
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
            GTEST_SKIP() << "no de_DE.UTF-8 locale";
        }
    }
    CPropSheet sheet(app, CPanelApp::appletTitle());
    sheet.show();
    // The report is read once, and every page below is compared against this single object.
    const QJsonObject json = adslstatJson();
    ASSERT_FALSE(json.isEmpty());

    // Status: the bit rates (and, in English, the texts).
    const CPropertyPage* status = sheet.page(0);
    const QJsonObject rates = json["bitRates"].toObject();
    EXPECT_EQ(text(status, statusctl::kNearInterleavedRate),
              QString::number(rates["nearEndInterleaved"].toInt()));
    EXPECT_EQ(text(status, statusctl::kFarInterleavedRate),
              QString::number(rates["farEndInterleaved"].toInt()));
    // The state and connection-time texts are compared only in English, where no translation is
    // loaded.
    if (english) {
        EXPECT_EQ(text(status, statusctl::kModemState), json["modemState"]["text"].toString());
        EXPECT_EQ(text(status, statusctl::kTimeConnected),
                  json["timeConnected"]["text"].toString());
    }

    // Each page is activated before its controls are read. ASSERT stops the test if the sheet
    // refuses the page.
    ASSERT_TRUE(sheet.setActivePage(1));
    const CPropertyPage* line = sheet.page(1);
    const QJsonObject lineJson = json["line"].toObject();
    EXPECT_EQ(text(line, linectl::kModulation), lineJson["modulation"]["text"].toString());
    const struct {
        int down;
        int up;
        const char* name;
    } rows[] = {{linectl::kDownCapacity, linectl::kUpCapacity, "capacityOccupation"},
                {linectl::kDownMargin, linectl::kUpMargin, "noiseMargin"},
                {linectl::kDownAttenuation, linectl::kUpAttenuation, "attenuation"},
                {linectl::kDownPower, linectl::kUpPower, "outputPower"}};
    // Line values are compared with adslstat's formatted strings, so the panel's rounding and
    // decimal separator must match them.
    for (const auto& row : rows) {
        EXPECT_EQ(text(line, row.down), lineJson["downstream"][row.name].toString()) << row.name;
        EXPECT_EQ(text(line, row.up), lineJson["upstream"][row.name].toString()) << row.name;
    }
    if (english) {
        EXPECT_EQ(text(line, linectl::kSubscriberLine), lineJson["subscriberLine"].toString());
    }

    ASSERT_TRUE(sheet.setActivePage(2));
    const QJsonObject counters = json["errorCounters"].toObject();
    // kErrorCounterFields pairs each control id with its JSON key, so one loop covers every
    // counter, each compared as a plain integer.
    for (const ErrorCounterField& field : kErrorCounterFields) {
        EXPECT_EQ(text(sheet.page(2), field.controlId),
                  QString::number(counters[field.name].toInt()))
            << field.name;
    }

    ASSERT_TRUE(sheet.setActivePage(3));
    const QJsonObject defects = json["defects"].toObject();
    for (const DefectBoxField& field : kDefectBoxFields) {
        // farEnd selects which JSON sub-object holds the flag for this box.
        const QJsonObject end = defects[field.farEnd ? "farEnd" : "nearEnd"].toObject();
        EXPECT_EQ(checked(sheet.page(3), field.controlId), end[field.name].toBool())
            << field.controlId;
    }

    // The pinned line is not an idle one: the comparison saw real values.
    EXPECT_EQ(lineJson["downstream"]["noiseMargin"].toString(), "6.50");
    EXPECT_EQ(counters["nearFecFast"].toInt(), 65535);
    EXPECT_TRUE(defects["farEnd"]["dyingGasp"].toBool());
    sheet.done(0);
}

TEST_P(AdslstatParity, InformationPageShowsWhatAdslstatPrints) {
    // The same machine settings for both, and the companion library beside
    // the applet (and adslstat) for both.
    QFile machine(stateDir.path() + "/machine.reg");
    // The file is written where SetUp pointed ADSL_MACHINE_SETTINGS. The same version is also
    // stored in the panel's in-memory settings, so both sides read 2.4.1, each from its own
    // source.
    ASSERT_TRUE(machine.open(QIODevice::WriteOnly));
    machine.write("Windows Registry Editor Version 5.00\r\n\r\n"
                  "[HKEY_LOCAL_MACHINE\\SOFTWARE\\{3F6C1D20-7A45-4B9E-8C12-5D0E9A7B2C64}]\r\n"
                  "\"PackageVersion\"=\"2.4.1\"\r\n");
    machine.close();
    settings.writeValue(platform::SettingsRoot::Machine, platform::kPackageKey, "PackageVersion",
                        platform::SettingValue::fromString("2.4.1"));
    // The applet path is placed in adslstat's directory, so the panel finds the companion library
    // there. The ASSERT_NE below stops the test when it does not.
    const QString applet = QFileInfo(QStringLiteral(ADSLSTAT_PATH)).dir().filePath("linkpanel.cpl");

    const QLocale locale(QString::fromLatin1(GetParam()));
    const bool english = locale.language() == QLocale::English;
    CPanelApp app(modem, settings, instance, platformInfo, applet);
    // Only the translation is loaded here. LC_NUMERIC stays unchanged in this test.
    if (!english) {
        ASSERT_TRUE(app.loadTranslation(locale));
    }
    ASSERT_NE(app.resourceLibrary(), nullptr);
    CPropSheet sheet(app, CPanelApp::appletTitle());
    sheet.show();
    // The information page is index 6, and it is activated before adslstat runs.
    ASSERT_TRUE(sheet.setActivePage(6));
    const CPropertyPage* info = sheet.page(6);
    const QJsonObject json = adslstatJson();
    ASSERT_FALSE(json.isEmpty());

    const QJsonObject package = json["package"].toObject();
    EXPECT_EQ(text(info, infoctl::kPackageName), package["name"].toString());
    EXPECT_EQ(text(info, infoctl::kPackageVersion), package["version"].toString());
    EXPECT_EQ(text(info, infoctl::kFirmwareVersion), json["firmwareVersion"].toString());
    if (english) {
        EXPECT_EQ(text(info, infoctl::kProvider), package["manufacturer"].toString());
        EXPECT_EQ(text(info, infoctl::kCopyright), package["copyright"].toString());
    }
    const QJsonObject farEnd = json["farEndIdentity"].toObject();
    EXPECT_EQ(text(info, infoctl::kVendorCode), farEnd["vendorCode"].toString());
    EXPECT_EQ(text(info, infoctl::kVendorCountryCode), farEnd["vendorCountryCode"].toString());
    EXPECT_EQ(text(info, infoctl::kItuRevision), farEnd["ituRevisionNumber"].toString());
    EXPECT_EQ(text(info, infoctl::kVendorSpecific), farEnd["vendorSpecificInfo"].toString());

    // Real values, not an empty page against an empty report.
    EXPECT_EQ(package["version"].toString(), "2.4.1");
    EXPECT_EQ(json["firmwareVersion"].toString(), "4.2.7-sim");
    EXPECT_FALSE(farEnd["vendorCode"].toString().isEmpty());
    sheet.done(0);
}

// Each test runs once per locale. The name generator keeps the first two letters, so the instances
// end in "en" and "de".
INSTANTIATE_TEST_SUITE_P(Languages, AdslstatParity, ::testing::Values("en_US", "de_DE"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             return std::string(param.param).substr(0, 2);
                         });

} // namespace
} // namespace linkpanel
