/*
 * Tests the property sheet and the application object that opens it. The tests cover the sheet's
 * pages, title and Apply button, and how it reads placement and flags from settings when built and
 * writes them back on close or log-off. They also cover OpenPanel's single-instance lock, the
 * control-panel message dispatcher, translations and the companion resource library. Each test
 * builds a PanelFixture whose scripted modem, settings store and single-instance object record
 * what they are asked, so the checks cover both widget state and the calls and writes made. A
 * sheet opens the modem library when constructed and ends it when closed or destroyed.
 */
#include "PanelTestSupport.h"
#include "panel/CPropSheet.h"
#include "panel/CPropertyPage.h"
#include "panel/CStatePage.h"
#include "panel/CompanionResources.h"
#include "panel/CplDispatch.h"
#include "panel/core/PanelSettings.h"

#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

using platform::SettingsRoot;
using platform::SettingValue;
using testing::PanelFixture;
using testing::stateInfo;

// Stores value as a DWORD under the user's cpl key; a negative value is kept as its
// two's-complement bit pattern. ASSERT_TRUE here returns only from this helper, but the failure
// still marks the test.
void putUserCpl(PanelFixture& fixture, std::string_view name, std::int32_t value) {
    ASSERT_TRUE(
        fixture.settings.writeValue(SettingsRoot::User, cplKeyPath(), name,
                                    SettingValue::fromDword(static_cast<std::uint32_t>(value))));
}

// Reads back a user cpl value, giving -99 when it is absent, so a test can tell a deleted or
// never-written value from any real position.
std::int32_t userCpl(const PanelFixture& fixture, std::string_view name) {
    return platform::readSettingInt(fixture.settings, SettingsRoot::User, cplKeyPath(), name, -99);
}

TEST(PropSheet, SevenPagesInOrderFirstSelected) {
    PanelFixture fixture;
    CPropSheet sheet(fixture.app, CPanelApp::appletTitle());
    const char* titles[] = {"Status", "Line", "Errors", "Defects", "Test", "Setup", "Information"};
    // Dialog ids in tab order; the Test page (107) sits before Setup (105), so tab order does not
    // follow the numeric ids.
    const int dialogs[] = {101, 102, 103, 104, 107, 105, 106};
    ASSERT_EQ(sheet.pageCount(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(sheet.page(i)->title(), titles[i]);
        EXPECT_EQ(sheet.page(i)->dialogId(), dialogs[i]);
    }
    // The sheet's window title is the applet title passed to the constructor.
    EXPECT_EQ(sheet.windowTitle(), "ADSL modem information");
    // The modem library is opened when the sheet is built; nothing is polled
    // before it is shown.
    EXPECT_EQ(fixture.modem.calls(), std::vector<std::string>{"InitAdsl"});
    sheet.show();
    // Showing the sheet selects the first tab, the Status page.
    EXPECT_EQ(sheet.activePage(), sheet.page(0));
    EXPECT_EQ(sheet.findChild<QTabWidget*>()->tabText(6), "Information");
}

// Apply is enabled only while some page reports changes, and clicking it clears the flag without
// closing the sheet.
TEST(PropSheet, ApplyIsOfferedWhileAPageHasChanges) {
    PanelFixture fixture;
    CPropSheet sheet(fixture.app, CPanelApp::appletTitle());
    sheet.show();
    auto* apply = sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply);
    EXPECT_FALSE(apply->isEnabled());
    // Index 5 is the Setup page, per the tab order checked in the first test.
    sheet.page(5)->setModified(true);
    EXPECT_TRUE(apply->isEnabled());
    apply->click();
    EXPECT_FALSE(sheet.page(5)->isModified());
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_TRUE(sheet.isVisible());
}

// The sheet reads its settings in the constructor, before it is ever shown: the on-top flag from
// the user cpl key and the ISDN choice from the machine package key.
TEST(PropSheet, StartReadsTheSettings) {
    PanelFixture fixture;
    putUserCpl(fixture, kOnTopValue, 1);
    ASSERT_TRUE(fixture.settings.writeValue(SettingsRoot::Machine, platform::kPackageKey,
                                            kUseIsdnValue, SettingValue::fromDword(1)));
    CPropSheet sheet(fixture.app, CPanelApp::appletTitle());
    EXPECT_TRUE(sheet.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(fixture.app.useIsdn(), 1);
    // No task bar value is written, so the test expects the icon to be on when nothing is stored.
    EXPECT_TRUE(fixture.app.taskBarIcon());
}

TEST(PropSheet, RestoresTheSavedPositionPulledOntoTheScreen) {
    PanelFixture fixture;
    putUserCpl(fixture, kLeftValue, 120);
    putUserCpl(fixture, kTopValue, 80);
    {
        CPropSheet sheet(fixture.app, CPanelApp::appletTitle());
        sheet.show();
        EXPECT_EQ(sheet.frameGeometry().topLeft(), QPoint(120, 80));
    }

    // A left edge far past the screen is pulled back so the frame starts four large-icon widths
    // from the right edge; with a 1920-pixel screen and 32-pixel icons the left edge becomes 1920
    // - 128 = 1792, while the top stays at 80.
    putUserCpl(fixture, kLeftValue, 100000);
    CPropSheet sheet(fixture.app, CPanelApp::appletTitle());
    sheet.show();
    const int icon = sheet.style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, &sheet);
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    EXPECT_EQ(sheet.frameGeometry().left(), screenWidth - 4 * icon);
    EXPECT_EQ(sheet.frameGeometry().top(), 80);
}

// An ordinary close saves left, top and show command without flushing the store, ends the modem
// library last and stops the Status page's timer.
TEST(PropSheet, ClosingEndsTheLibraryAndSavesThePosition) {
    PanelFixture fixture;
    fixture.modem.setStateInfo(stateInfo(9, 4, -1, -1, 0));
    CPropSheet sheet(fixture.app, CPanelApp::appletTitle());
    sheet.show();
    sheet.move(150, 90);
    sheet.reject();

    EXPECT_TRUE(fixture.app.isClosing());
    EXPECT_EQ(fixture.modem.calls().back(), "ExitAdsl");
    EXPECT_EQ(userCpl(fixture, kLeftValue), 150);
    EXPECT_EQ(userCpl(fixture, kTopValue), 90);
    EXPECT_EQ(userCpl(fixture, kShowCmdValue), 1);
    EXPECT_EQ(fixture.settings.flushCount(SettingsRoot::User), 0);
    EXPECT_FALSE(sheet.statePage()->isTimerRunning());
}

// Takes the application's quit as the application would (its windows are
// closed) without ending the event loops of the tests that follow.
// Installed before the window, so that the window's own filter, installed
// later, sees the quit first.
class QuitCloses : public QObject {
public:
    QuitCloses() { QCoreApplication::instance()->installEventFilter(this); }
    QWidget* window = nullptr;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Quit) {
            return false;
        }
        if (window != nullptr) {
            window->close();
        }
        return true;
    }
};

// On log-off the sheet saves its placement at once and flushes the user store, since the session
// may end before the window closes normally.
TEST(PropSheet, LogOffSavesOnceWithFlushAndAsksForThePanelAtLogOn) {
    PanelFixture fixture;
    QuitCloses quitCloses;
    CPropSheet sheet(fixture.app, CPanelApp::appletTitle());
    // The filter needs the window so that the quit sent below closes the sheet as the real
    // application would.
    quitCloses.window = &sheet;
    sheet.show();
    sheet.move(140, 70);
    sheet.onLoggingOff();

    EXPECT_TRUE(sheet.isLoggingOff());
    EXPECT_EQ(userCpl(fixture, kLeftValue), 140);
    EXPECT_GE(fixture.settings.flushCount(SettingsRoot::User), 1);

    // The session manager ends the session: the application is told to quit,
    // which closes the sheet. The position is not saved again.
    ASSERT_TRUE(fixture.settings.deleteValue(SettingsRoot::User, cplKeyPath(), kLeftValue));
    sheet.move(300, 300);
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(fixture.modem.calls().back(), "ExitAdsl");
    EXPECT_EQ(userCpl(fixture, kLeftValue), -99);
    // A log-off that ends the session leaves a run-once entry, so the panel is opened again at the
    // next log-on.
    EXPECT_EQ(fixture.settings.readValue(SettingsRoot::User, kRunOnceKey, kLogonEntryName),
              SettingValue::fromString("control linkpanel.cpl"));
    EXPECT_GE(fixture.settings.flushCount(SettingsRoot::User), 2); // placement and logon entry
}

// Another program refuses the log-off and the session goes on: the user later
// closes the sheet, and the panel is not opened again at the next log-on.
TEST(PropSheet, CancelledLogOffLeavesNoLogOnEntry) {
    PanelFixture fixture;
    CPropSheet sheet(fixture.app, CPanelApp::appletTitle());
    sheet.show();
    sheet.onLoggingOff();
    sheet.move(160, 80);
    sheet.accept();

    EXPECT_EQ(fixture.settings.readValue(SettingsRoot::User, kRunOnceKey, kLogonEntryName),
              std::nullopt);
    EXPECT_EQ(userCpl(fixture, kLeftValue), 160);
}

// Destroying a sheet that was never shown must not overwrite the stored position, yet the library
// is still opened and ended once each.
TEST(PropSheet, ASheetNeverShownKeepsTheSavedPosition) {
    PanelFixture fixture;
    putUserCpl(fixture, kLeftValue, 222);
    { CPropSheet sheet(fixture.app, CPanelApp::appletTitle()); }
    EXPECT_EQ(userCpl(fixture, kLeftValue), 222);
    EXPECT_EQ(fixture.modem.calls(), (std::vector<std::string>{"InitAdsl", "ExitAdsl"}));
}

TEST(ShowAppMessage, TitledOkBoxOwnedByTheOpenSheet) {
    PanelFixture fixture;
    QString title;
    QString text;
    QWidget* owner = nullptr;
    QDialogButtonBox::StandardButtons buttons;
    // Runs from a zero-delay timer inside the message box's modal loop, records what the box
    // shows, then accepts it so ShowAppMessage returns; the ASSERT_NE here returns only from the
    // lambda.
    const auto inspectAndClose = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        owner = box->parentWidget();
        buttons = box->findChild<QDialogButtonBox*>()->standardButtons();
        box->accept();
    };
    // The sheet runner replaces the sheet's own event loop, so the message is shown while the
    // sheet is the application's open sheet.
    fixture.app.setSheetRunner([&](CPropSheet& sheet) {
        QTimer::singleShot(0, inspectAndClose);
        fixture.app.ShowAppMessage(QStringLiteral("Profile installed."));
        EXPECT_EQ(owner, &sheet);
        sheet.reject();
    });
    fixture.app.OpenPanel(nullptr);
    EXPECT_EQ(title, "ADSL modem information");
    EXPECT_EQ(text, "Profile installed.");
    EXPECT_EQ(buttons, QDialogButtonBox::Ok);

    // Without a sheet the box has no owner.
    QTimer::singleShot(0, inspectAndClose);
    fixture.app.ShowAppMessage(QStringLiteral("No sheet."));
    EXPECT_EQ(owner, nullptr);
}

// When the single-instance claim finds a running panel, OpenPanel activates that window by its
// title and returns nonzero without building a sheet or touching the modem.
TEST(OpenPanel, SecondStartBringsTheOpenSheetForward) {
    PanelFixture fixture;
    fixture.instance.claimResult = platform::SingleInstance::Claim::AlreadyExists;
    bool sheetRan = false;
    fixture.app.setSheetRunner([&](CPropSheet&) { sheetRan = true; });
    EXPECT_NE(fixture.app.OpenPanel(nullptr), 0);
    EXPECT_FALSE(sheetRan);
    ASSERT_EQ(fixture.instance.activations.size(), 1u);
    EXPECT_EQ(fixture.instance.activations[0].first, "ADSL modem information");
    // The claim is made under this fixed lock name.
    EXPECT_EQ(fixture.instance.claimedNames, std::vector<std::string>{"RIREDURPANELMUTEX"});
    EXPECT_TRUE(fixture.modem.calls().empty());
}

// A failed lock claim returns 0 and never opens the modem library.
TEST(OpenPanel, NoLockNoPanel) {
    PanelFixture fixture;
    fixture.instance.claimResult = platform::SingleInstance::Claim::Failed;
    EXPECT_EQ(fixture.app.OpenPanel(nullptr), 0);
    EXPECT_TRUE(fixture.modem.calls().empty());
}

TEST(OpenPanel, RunsOneSheetAndReleasesTheLock) {
    PanelFixture fixture;
    // A closing flag set beforehand must be cleared before the sheet runs, or the new sheet would
    // be treated as closing.
    fixture.app.setClosing(true); // left over from an earlier sheet
    QWidget* seenMainWindow = nullptr;
    // While the sheet runs it is the main window and the lock is held; both are released once
    // OpenPanel returns.
    fixture.app.setSheetRunner([&](CPropSheet& sheet) {
        EXPECT_FALSE(fixture.app.isClosing());
        seenMainWindow = fixture.app.mainWindow();
        EXPECT_EQ(seenMainWindow, &sheet);
        EXPECT_TRUE(fixture.instance.held);
        sheet.reject();
    });
    EXPECT_NE(fixture.app.OpenPanel(nullptr), 0);
    EXPECT_NE(seenMainWindow, nullptr);
    EXPECT_EQ(fixture.app.mainWindow(), nullptr);
    EXPECT_FALSE(fixture.instance.held);
    EXPECT_EQ(fixture.count("ExitAdsl"), 1);
}

TEST(CplApplet, MessageTable) {
    PanelFixture fixture;
    int sheets = 0;
    fixture.app.setSheetRunner([&](CPropSheet& sheet) {
        ++sheets;
        sheet.reject();
    });
    // Each message number with the value the dispatcher must return; unlisted numbers such as 0
    // and 1000 return 1.
    const struct {
        std::uint32_t message;
        std::int32_t result;
    } cases[] = {{1, 1}, {2, 1}, {3, 0}, {4, 1}, {5, 0}, {6, 1}, {7, 0}, {9, 1}, {0, 1}, {1000, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(dispatchCplMessage(fixture.app, nullptr, c.message, 0, 0), c.result)
            << "message " << c.message;
    }
    EXPECT_EQ(sheets, 1); // CPL_DBLCLK opened the panel and returned once it closed

    cpl::CplDescription description;
    // Filling with a non-zero byte makes any field the dispatcher leaves unwritten fail the checks
    // below, instead of passing as zero.
    std::memset(static_cast<void*>(&description), 0x5A, sizeof description);
    EXPECT_EQ(dispatchCplMessage(fixture.app, nullptr, cpl::kNewInquire, 0,
                                 reinterpret_cast<std::intptr_t>(&description)),
              0);
    EXPECT_EQ(description.size, 244u);
    EXPECT_EQ(description.flags, 0u);
    EXPECT_EQ(description.helpContext, 0u);
    EXPECT_EQ(description.appletData, 0);
    EXPECT_EQ(description.iconId, 1000);
    EXPECT_STREQ(description.name, "ADSL");
    EXPECT_STREQ(description.info, "ADSL modem information");
    EXPECT_STREQ(description.helpFile, "");
    // The inquire message fills the description without opening the panel, so the sheet count is
    // unchanged.
    EXPECT_EQ(sheets, 1);
}

// The user's language picks the texts of the table, the captions and the titles.
TEST(Translation, GermanFrenchItalian) {
    PanelFixture fixture;
    const struct {
        const char* locale;
        const char* title;
        const char* failure;
        const char* line;
        const char* caption;
    } cases[] = {
        {"de_DE", "ADSL-Modeminformation", "Keine Hardware gefunden", "Leitung", "Leitungszustand"},
        {"fr_FR", "Informations sur le modem ADSL", "Aucun matériel détecté", "Ligne",
         "État de la ligne"},
        {"it_IT", "Informazioni sul modem ADSL", "Nessun hardware rilevato", "Linea",
         "Stato della linea"},
    };
    // The state request returns -1, so the Status page shows its failure text in control 1003 in
    // each language.
    fixture.modem.setStateInfo(stateInfo(9, 4, -1, -1, 0), -1);
    for (const auto& c : cases) {
        ASSERT_TRUE(fixture.app.loadTranslation(QLocale(QString::fromLatin1(c.locale))));
        CPropSheet sheet(fixture.app, CPanelApp::appletTitle());
        sheet.show();
        EXPECT_EQ(sheet.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(qobject_cast<QLabel*>(sheet.statePage()->control(1003))->text(),
                  QString::fromUtf8(c.failure));
        EXPECT_EQ(sheet.page(1)->title(), QString::fromUtf8(c.line));
        EXPECT_EQ(sheet.statePage()->findChild<QGroupBox*>()->title(),
                  QString::fromUtf8(c.caption));
        // A description name that does not fit is cut before a whole character.
        cpl::CplDescription description;
        fillDescription(description);
        // The info field is the translated title or a cut-down prefix of it, never a cut through a
        // multibyte character.
        EXPECT_TRUE(QString::fromUtf8(c.title).startsWith(QString::fromUtf8(description.info)));
        sheet.reject();
    }
    // English has no translation to load, and afterwards the applet title is back in English.
    EXPECT_FALSE(fixture.app.loadTranslation(QLocale(QLocale::English)));
    EXPECT_EQ(CPanelApp::appletTitle(), "ADSL modem information");
}

TEST(CompanionResources, NamedAfterTheApplet) {
    // The companion sits beside the applet with its .cpl extension, matched in any case, replaced
    // by .dll.
    EXPECT_EQ(CompanionResources::companionPath("/usr/lib/zephrix-adsl/linkpanel.cpl"),
              "/usr/lib/zephrix-adsl/linkpanel.dll");
    EXPECT_EQ(CompanionResources::companionPath("x.CPL"), "x.dll");
    // A name too short to hold the extension gives an empty path.
    EXPECT_EQ(CompanionResources::companionPath("ab"), "");
    EXPECT_FALSE(CompanionResources("/nonexistent/linkpanel.cpl").isLoaded());
}

TEST(CompanionResources, SuppliesBitmapAndPackageName) {
    const QString applet = QStringLiteral(LINKPANEL_COMPANION_DIR "/linkpanel.cpl");
    PanelFixture fixture(applet);
    const CompanionResources* resources = fixture.app.resourceLibrary();
    ASSERT_NE(resources, nullptr);
    // String 60 is present in the companion library and string 61 is not.
    EXPECT_FALSE(resources->string(60).isEmpty());
    EXPECT_TRUE(resources->string(61).isEmpty());
    const QImage companion = resources->bitmap(1100).toImage();
    ASSERT_FALSE(companion.isNull());

    CPropSheet sheet(fixture.app, CPanelApp::appletTitle());
    sheet.show();
    const auto* picture = qobject_cast<QLabel*>(sheet.statePage()->control(1067));
    ASSERT_NE(picture, nullptr);
    // When the library is loaded, its bitmap 1100 replaces the page's picture; the next check
    // proves it differs from the built-in one, so this comparison shows where the picture came
    // from.
    EXPECT_EQ(picture->pixmap().toImage(), companion);
    EXPECT_NE(QPixmap(":/linkpanel/bitmap/1100.png").toImage(), companion);

    // Without the library the page keeps the applet's own picture.
    PanelFixture plain;
    CPropSheet plainSheet(plain.app, CPanelApp::appletTitle());
    plainSheet.show();
    const auto* own = qobject_cast<QLabel*>(plainSheet.statePage()->control(1067));
    EXPECT_EQ(own->pixmap().toImage(), QPixmap(":/linkpanel/bitmap/1100.png").toImage());

    // The picture of the sheet as it looks, when asked for.
    if (const char* grab = std::getenv("LINKPANEL_GRAB")) {
        // Setting a line state and rates, then polling once, fills the page with values before the
        // window is saved to the path given by the variable.
        fixture.modem.setStateInfo(stateInfo(9, 4, -1, -1, 36'610'000'000ULL));
        fixture.modem.setRecord(8, testing::rate(8128));
        fixture.modem.setRecord(9, testing::rate(1024));
        sheet.statePage()->poll();
        sheet.grab().save(QString::fromLocal8Bit(grab));
    }
}

} // namespace
} // namespace linkpanel
