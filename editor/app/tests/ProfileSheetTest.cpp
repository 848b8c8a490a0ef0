/*
 * Tests CProfileSheet, the window holding the Profile page and the editing pages, with TestPage
 * objects made by a factory the fixture passes in. The factory counts its calls and records the
 * pages it makes, so tests can show the pages are made only once and drive them by index. A
 * profile loaded on show brings the editing tabs; deleting it removes them. Tests check tab order,
 * the window title, when Apply is enabled, that a page refusing to be left keeps the sheet on it,
 * and how OK, Apply, Cancel and About behave.
 */
#include "EditorTestSupport.h"
#include "editor/app/CProfileSheet.h"
#include "editor/app/EditorState.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace profilekit {
namespace {

using testing::MessageRecorder;
using testing::onNextModal;
using testing::ProfileDirectory;
using testing::RefusingFiles;

// An editing page that counts its transfers, can refuse to be left, and
// changes the model when it is left.
class TestPage : public CEditorPage {
public:
    TestPage(EditorState& state, int dialogId, const QString& title)
        : CEditorPage(state, dialogId, title) {}

    // Counts each time the sheet fills the page's controls, which happens when the page is made
    // active.
    void transferToControls() override { ++shown; }
    // Returning false stops the sheet from leaving the page; otherwise a nonzero newVci is written
    // into the current circuit and marks the model modified, so leaving the page is what changes
    // the model.
    bool transferFromControls() override {
        if (refuse) {
            return false;
        }
        if (newVci != 0 && state().hasCurrentCircuit()) {
            state().currentCircuitRecord().VCI = newVci;
            state().markModified(true);
        }
        return true;
    }

    int shown = 0;
    bool refuse = false;
    std::uint32_t newVci = 0;
};

class ProfileSheetTest : public ::testing::Test {
protected:
    void open() {
        ProfileStoreAccess store;
        store.settings = &directory.settings;
        store.files = &files;
        // Pages are made in the order Modulation, ATM, Encapsulation, Network, and the tabs follow
        // that order rather than the dialog ids.
        sheet = std::make_unique<CProfileSheet>(state, store, [this](EditorState& shared) {
            ++factoryCalls;
            pages.clear();
            const std::pair<int, const char*> made[] = {
                {201, "Modulation"}, {203, "ATM"}, {202, "Encapsulation"}, {204, "Network"}};
            std::vector<CEditorPage*> created;
            for (const auto& [id, title] : made) {
                pages.push_back(new TestPage(shared, id, QString::fromLatin1(title)));
                created.push_back(pages.back());
            }
            return created;
        });
        // Showing the sheet activates the Profile page, which loads the first profile and so asks
        // for the editing pages.
        sheet->show();
    }

    QStringList tabTitles() const {
        QStringList titles;
        for (int i = 0; i < sheet->tabs()->count(); ++i) {
            titles << sheet->tabs()->tabText(i);
        }
        return titles;
    }

    ProfileDirectory directory;
    RefusingFiles files;
    EditorState state;
    MessageRecorder messages;
    std::unique_ptr<CProfileSheet> sheet;
    std::vector<TestPage*> pages;
    int factoryCalls = 0;
};

TEST_F(ProfileSheetTest, EmptyDirectoryShowsTheProfilePageAlone) {
    open();
    EXPECT_EQ(tabTitles(), QStringList{"Profile"});
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("ADSL Profile Editor"));
    EXPECT_FALSE(sheet->applyButton()->isEnabled());
    // With no profile the editing pages are never wanted, so the factory is not called.
    EXPECT_EQ(factoryCalls, 0);
}

TEST_F(ProfileSheetTest, EditingPagesFollowTheSelectionInTheirOrder) {
    directory.writeProfile("a.ins", "Home", {"Internet"});
    open();
    EXPECT_EQ(tabTitles(),
              (QStringList{"Profile", "Modulation", "ATM", "Encapsulation", "Network"}));
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("ADSL Profile Editor - a.ins - Home"));

    messages.answers = {true};
    sheet->profilePage()->deleteProfile();
    EXPECT_EQ(tabTitles(), QStringList{"Profile"});
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("ADSL Profile Editor"));

    // A new profile brings the same pages back, made once.
    onNextModal([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("ctl1009")->setText("b");
        static_cast<QDialog*>(dialog)->accept();
    });
    // The new profile brings the editing tabs back with the factory still at one call, and Apply
    // is enabled because the new profile is modified.
    sheet->profilePage()->newProfile();
    EXPECT_EQ(tabTitles().size(), 5);
    EXPECT_EQ(factoryCalls, 1);
    EXPECT_TRUE(sheet->applyButton()->isEnabled());
}

TEST_F(ProfileSheetTest, APageThatRefusesKeepsTheSheetOnIt) {
    directory.writeProfile("a.ins", "Home", {"Internet"});
    open();
    // Tab 2 is pages[1], the ATM page, since tab 0 is the Profile page.
    ASSERT_TRUE(sheet->setActivePage(2));
    EXPECT_EQ(pages[1]->shown, 1);
    pages[1]->refuse = true;
    // The refused switch returns false and leaves both the tab and the active page on the ATM
    // page.
    EXPECT_FALSE(sheet->setActivePage(0));
    EXPECT_EQ(sheet->tabs()->currentIndex(), 2);
    EXPECT_EQ(sheet->activePage(), pages[1]);

    // OK does not close the sheet either.
    sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(sheet->isVisible());

    pages[1]->refuse = false;
    EXPECT_TRUE(sheet->setActivePage(0));
}

TEST_F(ProfileSheetTest, ApplySavesWithoutAskingAndOkCloses) {
    directory.writeProfile("a.ins", "Home", {"Internet"});
    open();
    ASSERT_TRUE(sheet->setActivePage(2));
    pages[1]->newVci = 77;
    // Leaving the ATM page writes VCI 77 and marks the model modified, which enables Apply.
    ASSERT_TRUE(sheet->setActivePage(3)); // leaving the page changes the model
    EXPECT_TRUE(sheet->applyButton()->isEnabled());

    sheet->applyButton()->click();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(directory.read("a.ins").contains("PVC1VCI=77\n"));
    EXPECT_FALSE(sheet->applyButton()->isEnabled());
    EXPECT_EQ(sheet->activePage(), pages[2]);

    ASSERT_TRUE(sheet->setActivePage(2));
    pages[1]->newVci = 78;
    // OK leaves the active page first, so its VCI 78 is saved before the sheet closes as accepted.
    sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(directory.read("a.ins").contains("PVC1VCI=78\n"));
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
}

TEST_F(ProfileSheetTest, FailedSaveKeepsTheSheetOpenAndTheEdits) {
    directory.writeProfile("a.ins", "Home", {"Internet"});
    open();
    const QByteArray before = directory.read("a.ins");
    // The file turned read-only after it was loaded.
    files.readOnlyNames = {"a.ins"};
    ASSERT_TRUE(sheet->setActivePage(2));
    pages[1]->newVci = 90;
    sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains("read-only"));
    EXPECT_TRUE(messages.shown[0].text.startsWith("The configuration file could not be saved."));
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(state.modified());
    EXPECT_TRUE(sheet->applyButton()->isEnabled());
    EXPECT_EQ(state.model().circuits[0].VCI, 90u);
    EXPECT_EQ(directory.read("a.ins"), before);
}

TEST_F(ProfileSheetTest, CancelDiscardsWithoutAsking) {
    directory.writeProfile("a.ins", "Home", {"Internet"});
    open();
    const QByteArray before = directory.read("a.ins");
    state.model().circuits[0].VPI = 5;
    state.markModified(true);
    // Cancel closes without any question and leaves the file as it was.
    sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(directory.read("a.ins"), before);
}

TEST_F(ProfileSheetTest, AboutIsInTheButtonRowAndTheContextMenu) {
    open();
    auto* about = sheet->findChild<QPushButton*>("aboutButton");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->text(), QStringLiteral("&About..."));
    ASSERT_EQ(sheet->actions().size(), 1);
    EXPECT_EQ(sheet->actions()[0]->text(), QStringLiteral("&About..."));

    QString version;
    QString title;
    // The About box is modal; the action reads its title and version label and closes it.
    onNextModal([&](QWidget* box) {
        title = box->windowTitle();
        version = box->findChild<QLabel*>("ctl1000")->text();
        box->close();
    });
    sheet->actions()[0]->trigger();
    EXPECT_EQ(title, QStringLiteral("About the ADSL Profile Editor"));
    EXPECT_EQ(version, QStringLiteral("1.7.0.3"));
}

} // namespace
} // namespace profilekit
