/*
 * Checks the Setup page and the wait dialog through a fixture that gives the panel registry-style
 * settings files, a profile folder and a program folder in a temporary directory. Each test opens
 * the panel with a sheet runner that shows the Setup page, runs a body while the sheet is up and
 * then rejects it. Reinstallation is driven either through an injected worker or through a shell
 * script placed in the program folder as the installer host. The worker is held on a mutex and
 * condition variable until a zero-delay timer inside the wait dialog's modal loop has inspected
 * the dialog; message boxes are answered by a polling watcher.
 */
#include "editor/profile/tests/TempDirectory.h"
#include "panel/CPanelApp.h"
#include "panel/CPropSheet.h"
#include "panel/CSetupPage.h"
#include "panel/CWaitDialog.h"
#include "panel/core/InstalledProfiles.h"
#include "panel/core/PanelSettings.h"
#include "panel/modem/testing/ScriptedModemLibrary.h"
#include "platform/FakeSingleInstance.h"
#include "platform/PlatformInfo.h"
#include "platform/settings/RegFileSettingsStore.h"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

using platform::SettingsRoot;
using platform::SettingValue;
using profile::testing::TempDirectory;

// Builds the minimal profile text the page reads: a version line and a quoted service name, which
// becomes the list entry.
std::string profileText(std::string_view version, std::string_view description) {
    return "[BroadbandInsFormat]\nScriptVersion=" + std::string(version) + "\nServiceName=\"" +
           std::string(description) + "\"\n";
}

// A panel over settings files, a profile directory and a program folder of
// its own; the installer host is whatever the test puts into that folder.
struct SetupFixture {
    SetupFixture()
        : settings(root.file("machine.reg"), root.file("user.reg")),
          app(modem, settings, instance, platformInfo,
              QStringLiteral("/nonexistent/linkpanel.cpl")) {
        // Both folders must exist before the profile files are written and before programDir
        // points at bin.
        std::filesystem::create_directory(root.file("profiles"));
        std::filesystem::create_directory(root.file("bin"));
        platformInfo.programDir = root.file("bin");
        root.write("profiles/home.ins", profileText("1.1", "Home line"));
        root.write("profiles/office.ins", profileText("1.0", "Office line"));
        // At version 1.2, old.ins is left out of the list, as the first test shows.
        root.write("profiles/old.ins", profileText("1.2", "Old line"));
        putText(kInsSourcePathValue, root.file("profiles") + "/");
        // Stored in upper case, yet the page selects the home.ins entry, so the name is matched
        // without regard to case.
        putText(kInsFileValue, "HOME.INS");
    }

    void putText(std::string_view name, std::string text) {
        EXPECT_TRUE(settings.writeValue(SettingsRoot::Machine, platform::kPackageKey, name,
                                        SettingValue::fromString(std::move(text))));
    }
    void enableReinstall() {
        EXPECT_TRUE(settings.writeValue(SettingsRoot::Machine, platform::kPackageKey,
                                        kEnableReinstallValue, SettingValue::fromDword(1)));
    }
    std::optional<SettingValue> insFile() const {
        return settings.readValue(SettingsRoot::Machine, platform::kPackageKey, kInsFileValue);
    }
    std::int32_t userCpl(std::string_view name) const {
        // -99 comes back when the value is missing, so a check against 0 or 1 cannot pass by
        // default.
        return platform::readSettingInt(settings, SettingsRoot::User, cplKeyPath(), name, -99);
    }
    // Puts an executable shell script into the program folder.
    void installHost(const std::string& name, const std::string& script) {
        const std::string path = root.write("bin/" + name, "#!/bin/sh\n" + script);
        ::chmod(path.c_str(), 0755);
    }

    // Opens the panel, shows the Setup page and runs body on it.
    void onSetupPage(const std::function<void(CPropSheet&, CSetupPage&)>& body) {
        // OpenPanel hands the sheet to this runner, so body executes while the sheet is shown, and
        // OpenPanel returns once the sheet is rejected.
        app.setSheetRunner([&](CPropSheet& sheet) {
            sheet.show();
            // Page 5 is the Setup page. The ASSERT_NE below returns from this lambda only,
            // skipping the body.
            sheet.setActivePage(5);
            auto* page = qobject_cast<CSetupPage*>(sheet.page(5));
            ASSERT_NE(page, nullptr);
            body(sheet, *page);
            // Rejecting closes the sheet, so onSetupPage can be called again in the same test.
            sheet.reject();
        });
        app.OpenPanel(nullptr);
    }

    TempDirectory root;
    modem::testing::ScriptedModemLibrary modem;
    platform::RegFileSettingsStore settings;
    platform::FakeSingleInstance instance;
    platform::FakePlatformInfo platformInfo;
    CPanelApp app;
};

QStringList entries(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->itemText(i);
    }
    return texts;
}

// Returns null when the control with this id is not a T.
template <typename T> T* control(CSetupPage& page, int id) {
    return qobject_cast<T*>(page.control(id));
}

// Accepts each message box that becomes modal while the test waits, noting
// its icon, caption, text and owner.
struct MessageBoxWatcher {
    // A message box runs its own modal loop, so the test cannot answer it in line. The timer fires
    // inside that loop every 5 ms and accepts whichever box is modal.
    MessageBoxWatcher() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // Only the last box's details are kept, while shown counts all of them.
                icon = box->icon();
                caption = box->windowTitle();
                text = box->text();
                owner = box->parentWidget();
                ++shown;
                box->accept();
            }
        });
        timer.start(5);
    }
    QTimer timer;
    int shown = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    QWidget* owner = nullptr;
};

TEST(SetupPage, ShowsTheInstalledProfileReadOnlyByDefault) {
    SetupFixture fixture;
    fixture.root.write("profiles/apex.ins", profileText("1.1", "apex line"));
    fixture.onSetupPage([&](CPropSheet&, CSetupPage& page) {
        auto* list = control<QComboBox>(page, CSetupPage::kProfileList);
        auto* reinstall = control<QPushButton>(page, CSetupPage::kReinstall);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(reinstall, nullptr);
        // Unknown comes first, with item data -1, and Old line is absent.
        EXPECT_EQ(entries(list), (QStringList{"Unknown", "apex line", "Home line", "Office line"}));
        EXPECT_EQ(list->currentText(), "Home line");
        // The item data is an index that ChosenProfile resolves against installedProfiles to a
        // file name.
        EXPECT_EQ(ChosenProfile(page.installedProfiles(), list->currentData().toInt()), "home.ins");
        EXPECT_EQ(list->itemData(0).toInt(), -1);
        EXPECT_FALSE(list->isEnabled());
        // isVisibleTo asks whether the button would show once the page does, independent of
        // whether the sheet is painted yet.
        EXPECT_FALSE(reinstall->isVisibleTo(&page));
        EXPECT_FALSE(page.findChild<QGroupBox*>("reinstallFrame")->isVisibleTo(&page));

        EXPECT_EQ(list->toolTip(), "Name of the installed ADSL Profile");
        EXPECT_EQ(reinstall->toolTip(),
                  "Reinstall the configuration parameters for the selected ADSL Profile");
        EXPECT_TRUE(control<QCheckBox>(page, CSetupPage::kTaskBarIcon)->toolTip().isEmpty());
        EXPECT_TRUE(control<QCheckBox>(page, CSetupPage::kTaskBarIcon)->isChecked());
        EXPECT_FALSE(control<QCheckBox>(page, CSetupPage::kOnTop)->isChecked());
    });
    // The page itself never talks to the modem.
    for (const std::string& call : fixture.modem.calls()) {
        EXPECT_EQ(call.find("TaskBar"), std::string::npos) << call;
    }
}

TEST(SetupPage, TheMachineSettingOffersTheReinstallation) {
    SetupFixture fixture;
    fixture.enableReinstall();
    fixture.onSetupPage([&](CPropSheet&, CSetupPage& page) {
        // With EnableReinstall set, the list becomes usable and the reinstall controls show.
        EXPECT_TRUE(control<QComboBox>(page, CSetupPage::kProfileList)->isEnabled());
        EXPECT_TRUE(control<QPushButton>(page, CSetupPage::kReinstall)->isVisible());
        EXPECT_TRUE(page.findChild<QGroupBox*>("reinstallFrame")->isVisible());
    });
}

TEST(SetupPage, AnEntrySelectedByAssistiveTechnologyIsChosen) {
    // Runs once with the list enabled and once with it disabled, each time with a fresh fixture.
    for (const bool enabled : {true, false}) {
        SetupFixture fixture;
        if (enabled) {
            fixture.enableReinstall();
        }
        fixture.onSetupPage([&](CPropSheet&, CSetupPage& page) {
            auto* list = control<QComboBox>(page, CSetupPage::kProfileList);
            QItemSelectionModel* selection = list->view()->selectionModel();
            const int office = list->findText("Office line");

            // Moving through the list, as the keys do, chooses nothing yet.
            selection->setCurrentIndex(list->model()->index(0, 0),
                                       QItemSelectionModel::ClearAndSelect);
            QCoreApplication::processEvents();
            EXPECT_EQ(list->currentText(), "Home line");

            // select() chooses the entry, but only while the list is enabled.
            selection->select(list->model()->index(office, 0), QItemSelectionModel::ClearAndSelect);
            QCoreApplication::processEvents();
            EXPECT_EQ(list->currentText(), enabled ? "Office line" : "Home line") << enabled;
        });
    }
}

TEST(SetupPage, TaskBarIconOptionIsSavedAndSwitchesTheIcon) {
    SetupFixture fixture;
    fixture.onSetupPage([&](CPropSheet&, CSetupPage& page) {
        auto* option = control<QCheckBox>(page, CSetupPage::kTaskBarIcon);
        // click() and toggle() are both used, so the page must react to the checked state
        // changing, not only to clicks.
        option->click();
        EXPECT_FALSE(fixture.app.taskBarIcon());
        EXPECT_EQ(fixture.userCpl(kTaskBarIconValue), 0);
        // Unchecking calls TaskBarExit on the modem library; checking again calls TaskBarRun.
        EXPECT_EQ(fixture.modem.calls().back(), "TaskBarExit");
        option->toggle(); // as a screen reader switches it
        EXPECT_TRUE(fixture.app.taskBarIcon());
        EXPECT_EQ(fixture.userCpl(kTaskBarIconValue), 1);
        EXPECT_EQ(fixture.modem.calls().back(), "TaskBarRun");
    });
}

TEST(SetupPage, OnTopOptionTakesEffectAtOnceWithoutMovingTheSheet) {
    SetupFixture fixture;
    fixture.onSetupPage([&](CPropSheet& sheet, CSetupPage& page) {
        // A known position is set first, so any re-creation of the native window that moves the
        // sheet shows up in frameGeometry.
        sheet.move(130, 70);
        const QRect before = sheet.frameGeometry();
        auto* option = control<QCheckBox>(page, CSetupPage::kOnTop);

        option->click();
        EXPECT_TRUE(sheet.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Both the widget flags and the native window's flags are checked, so the hint must reach
        // the live window without hiding it.
        EXPECT_TRUE(sheet.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(sheet.frameGeometry(), before);
        EXPECT_EQ(fixture.userCpl(kOnTopValue), 1);

        option->click();
        EXPECT_FALSE(sheet.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_FALSE(sheet.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(sheet.frameGeometry(), before);
        EXPECT_EQ(fixture.userCpl(kOnTopValue), 0);
    });
    // The next sheet opens on top.
    EXPECT_TRUE(fixture.settings.writeValue(SettingsRoot::User, cplKeyPath(), kOnTopValue,
                                            SettingValue::fromDword(1)));
    // The setting was written directly, which shows the sheet reads it when it opens.
    fixture.onSetupPage([&](CPropSheet& sheet, CSetupPage& page) {
        EXPECT_TRUE(sheet.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(control<QCheckBox>(page, CSetupPage::kOnTop)->isChecked());
    });
}

TEST(SetupPage, WithoutAdminRightsNothingIsWrittenOrStarted) {
    SetupFixture fixture;
    fixture.enableReinstall();
    // With adminRights false, the reinstall must stop before the worker runs or any setting is
    // written.
    fixture.platformInfo.adminRights = false;
    bool workerRan = false;
    MessageBoxWatcher boxes;
    fixture.onSetupPage([&](CPropSheet& sheet, CSetupPage& page) {
        page.setReinstallWorker([&] { workerRan = true; });
        // Index 0 is Unknown; had it been written, InsFile would have become empty, as the Unknown
        // case below shows.
        control<QComboBox>(page, CSetupPage::kProfileList)->setCurrentIndex(0);
        page.onReinstall();
        // The error box is owned by the sheet, and the watcher has already accepted it by the time
        // onReinstall returns.
        EXPECT_EQ(boxes.owner, &sheet);
        EXPECT_TRUE(control<QPushButton>(page, CSetupPage::kReinstall)->isEnabled());
    });
    EXPECT_EQ(boxes.shown, 1);
    EXPECT_EQ(boxes.icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.caption, "ADSL modem information");
    EXPECT_EQ(boxes.text, "You need the system administration privileges to modify the ADSL "
                          "modem configuration.");
    EXPECT_FALSE(workerRan);
    EXPECT_EQ(fixture.insFile(), SettingValue::fromString("HOME.INS"));
}

// The worker runs while the wait dialog is up and the Reinstall button is
// disabled; the dialog closes when it ends.
TEST(SetupPage, ReinstallWritesTheChoiceThenWaitsForTheWorker) {
    // Each case gives the list entry and the InsFile value expected while the worker runs; Unknown
    // writes an empty string.
    const struct Case {
        const char* name;
        QString entry;
        std::string insFile;
    } cases[] = {
        {"a profile", "Office line", "office.ins"},
        {"Unknown", "Unknown", ""},
    };
    for (const Case& c : cases) {
        SetupFixture fixture;
        fixture.enableReinstall();
        // Set on the worker thread and read here after the dialog has closed, hence atomic.
        std::atomic<bool> workerRan{false};
        bool dialogWasUp = false;
        bool buttonWasDisabled = false;
        std::optional<SettingValue> insFileDuringRun;
        fixture.onSetupPage([&](CPropSheet&, CSetupPage& page) {
            auto* list = control<QComboBox>(page, CSetupPage::kProfileList);
            list->setCurrentIndex(list->findText(c.entry));
            std::mutex gate;
            std::condition_variable opened;
            bool released = false;
            page.setReinstallWorker([&] {
                // Read first thing in the worker, so it shows InsFile was written before the
                // worker started.
                insFileDuringRun = fixture.insFile();
                std::unique_lock lock(gate);
                // Blocks until the timer below has inspected the dialog; without this, the worker
                // could end and close the dialog before anything is seen.
                opened.wait(lock, [&] { return released; });
                workerRan = true;
            });
            // With zero delay this runs once the wait dialog's modal loop processes events, while
            // the worker is still blocked.
            QTimer::singleShot(0, [&] {
                auto* wait = qobject_cast<CWaitDialog*>(QApplication::activeModalWidget());
                dialogWasUp = wait != nullptr && wait->isVisible();
                buttonWasDisabled =
                    !control<QPushButton>(page, CSetupPage::kReinstall)->isEnabled();
                std::lock_guard lock(gate);
                released = true;
                opened.notify_all();
            });
            page.onReinstall();
            // The button is enabled again once onReinstall returns.
            EXPECT_TRUE(control<QPushButton>(page, CSetupPage::kReinstall)->isEnabled()) << c.name;
        });
        EXPECT_TRUE(workerRan) << c.name;
        EXPECT_TRUE(dialogWasUp) << c.name;
        EXPECT_TRUE(buttonWasDisabled) << c.name;
        EXPECT_EQ(insFileDuringRun, SettingValue::fromString(c.insFile)) << c.name;
    }
}

TEST(SetupPage, ReinstallRunsTheInstallerHostAndWaitsForItsEnd) {
    SetupFixture fixture;
    fixture.enableReinstall();
    // The script writes its findings to this path, which it learns from an inherited environment
    // variable.
    const std::string record = fixture.root.file("installer-run");
    ASSERT_EQ(
        ::setenv("ADSL_MACHINE_SETTINGS", fixture.settings.path(SettingsRoot::Machine).c_str(), 1),
        0);
    ASSERT_EQ(::setenv("SETUP_TEST_RECORD", record.c_str(), 1), 0);
    // The stand-in host notes its arguments and the InsFile value it finds.
    fixture.installHost(
        "rundll32",
        "printf 'args=%s|\\n' \"$*\" > \"$SETUP_TEST_RECORD.part\"\n"
        "grep -i '^\"InsFile\"=' \"$ADSL_MACHINE_SETTINGS\" >> \"$SETUP_TEST_RECORD.part\"\n"
        "mv \"$SETUP_TEST_RECORD.part\" \"$SETUP_TEST_RECORD\"\n");
    MessageBoxWatcher boxes;
    fixture.onSetupPage([&](CPropSheet&, CSetupPage& page) {
        auto* list = control<QComboBox>(page, CSetupPage::kProfileList);
        // The host finds the lower-case file name in the settings file, not among its arguments.
        list->setCurrentIndex(list->findText("Office line"));
        page.onReinstall();
        // The dialog closed only once the host had ended.
        EXPECT_EQ(fixture.root.read("installer-run"),
                  "args=rovazi32.dll,Reinstall|\n\"InsFile\"=\"office.ins\"\n");
    });
    // A successful run shows no message box.
    EXPECT_EQ(boxes.shown, 0);
    ::unsetenv("SETUP_TEST_RECORD");
    ::unsetenv("ADSL_MACHINE_SETTINGS");
}

TEST(SetupPage, MissingInstallerHostIsReportedFromTheWorker) {
    const struct Case {
        const char* name;
        bool ntFamily;
        const char* message;
    } cases[] = {
        {"NT family", true, "cannot execute  rovazi32.dll,Reinstall"},
        {"older family", false, "cannot execute  zorada16.dll,Reinstall"},
    };
    // ntFamily selects which argument the page builds; no host script exists in bin, so starting
    // it fails in both cases.
    for (const Case& c : cases) {
        SetupFixture fixture;
        fixture.enableReinstall();
        fixture.platformInfo.ntFamily = c.ntFamily;
        MessageBoxWatcher boxes;
        QWidget* sheetSeen = nullptr;
        fixture.onSetupPage([&](CPropSheet& sheet, CSetupPage& page) {
            sheetSeen = &sheet;
            page.onReinstall();
        });
        EXPECT_EQ(boxes.shown, 1) << c.name;
        // The worker's failure surfaces as a single box owned by the sheet, which the watcher
        // catches.
        EXPECT_EQ(boxes.text, c.message) << c.name;
        EXPECT_EQ(boxes.caption, "ADSL modem information") << c.name;
        EXPECT_EQ(boxes.owner, sheetSeen) << c.name;
        // InsFile was written before the start was tried.
        EXPECT_EQ(fixture.insFile(), SettingValue::fromString("home.ins")) << c.name;
    }
}

TEST(WaitDialog, EnterEscapeAndCloseDoNotDismissIt) {
    std::mutex gate;
    std::condition_variable opened;
    bool released = false;
    std::atomic<bool> workerDone{false};
    // The worker blocks until released, so the dialog is still waiting on it when the keys and
    // close calls arrive.
    CWaitDialog dialog([&] {
        std::unique_lock lock(gate);
        opened.wait(lock, [&] { return released; });
        workerDone = true;
    });
    bool stillUp = false;
    // Runs inside exec's loop, where each attempt to dismiss the dialog must be ignored while the
    // worker runs.
    QTimer::singleShot(0, [&] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Return);
        QTest::keyClick(&dialog, Qt::Key_Enter);
        dialog.close();
        dialog.reject();
        dialog.accept();
        stillUp = dialog.isVisible();
        std::lock_guard lock(gate);
        released = true;
        opened.notify_all();
    });
    // exec ends with 1 once the worker returns, whatever was tried before.
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_TRUE(stillUp);
    EXPECT_TRUE(workerDone);
    EXPECT_EQ(dialog.windowTitle(), "ADSL Modem Setup");
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The button with object name ctl1048 exists but stays hidden.
    EXPECT_FALSE(dialog.findChild<QPushButton*>("ctl1048")->isVisibleTo(&dialog));
}

TEST(WaitDialog, OpensCentredOnTheDesktop) {
    CWaitDialog dialog([] {});
    QRect frame;
    // The frame is read from inside exec, after the dialog has been placed.
    QTimer::singleShot(0, [&] { frame = dialog.frameGeometry(); });
    dialog.exec();
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    // A one-pixel tolerance allows for rounding when odd widths and heights are halved.
    EXPECT_LE(std::abs(frame.center().x() - desktop.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - desktop.center().y()), 1);
}

} // namespace
} // namespace linkpanel

namespace linkpanel {
namespace {

TEST(SetupPage, GermanTexts) {
    SetupFixture fixture;
    // loadTranslation must succeed for de_DE, or the texts below would stay English.
    ASSERT_TRUE(fixture.app.loadTranslation(QLocale(QStringLiteral("de_DE"))));
    fixture.onSetupPage([&](CPropSheet&, CSetupPage& page) {
        EXPECT_EQ(page.title(), "Einrichtung");
        EXPECT_EQ(page.findChild<QGroupBox*>("installedFrame")->title(), "Installiertes Profil");
        EXPECT_EQ(control<QComboBox>(page, CSetupPage::kProfileList)->itemText(0), "Unbekannt");
        EXPECT_EQ(control<QComboBox>(page, CSetupPage::kProfileList)->toolTip(),
                  "Name des installierten ADSL-Profils");
        EXPECT_EQ(control<QPushButton>(page, CSetupPage::kReinstall)->text(), "Neu installieren");
    });
    // The wait dialog takes its title from the loaded translation too.
    CWaitDialog wait([] {});
    EXPECT_EQ(wait.windowTitle(), "ADSL-Modem-Einrichtung");
    // Returns to English, so later tests in the same process see the English texts.
    fixture.app.loadTranslation(QLocale(QLocale::English));
}

} // namespace
} // namespace linkpanel
