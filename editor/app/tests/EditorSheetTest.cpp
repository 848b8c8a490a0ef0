/*
 * Drives the whole sheet with the real editing pages over a profile directory holding a.ins with
 * one circuit and b.ins without any. Each message box is recorded and answered from a script
 * instead of being shown. The tests edit the ATM page's VCI field and check what Apply, OK,
 * leaving a page and choosing another profile do to the file and the modified flag.
 */
#include "EditorTestSupport.h"
#include "editor/app/CProfileSheet.h"
#include "editor/app/EditorState.h"
#include "editor/pages/EditingPages.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace profilekit {
namespace {

using testing::MessageRecorder;
using testing::ProfileDirectory;

class EditorSheetTest : public ::testing::Test {
protected:
    void open() {
        // a.ins gets one circuit, so the circuit pages have a current circuit to show.
        directory.writeProfile("a.ins", "Home", {"Internet"});
        directory.writeProfile("b.ins", "Office");
        ProfileStoreAccess store;
        store.settings = &directory.settings;
        // files lets a test mark names as read-only before open() builds the sheet.
        store.files = &files;
        sheet = std::make_unique<CProfileSheet>(state, store, createEditingPages);
        sheet->show();
    }

    QLineEdit* field(int id) const {
        // Controls are found by the object name built from their identifier.
        return sheet->findChild<QLineEdit*>(CEditorPage::controlName(id));
    }

    ProfileDirectory directory;
    testing::RefusingFiles files;
    EditorState state;
    MessageRecorder messages;
    std::unique_ptr<CProfileSheet> sheet;
};

TEST_F(EditorSheetTest, EditsOnTheAtmPageAreSavedByApplyAndRevertedByNo) {
    open();
    // Five pages, with the ATM page at index 2.
    ASSERT_EQ(sheet->tabs()->count(), 5);
    ASSERT_EQ(sheet->tabs()->tabText(2), QStringLiteral("ATM"));
    ASSERT_TRUE(sheet->setActivePage(2));
    ASSERT_NE(field(1023), nullptr);
    EXPECT_EQ(field(1023)->text(), QStringLiteral("35"));

    EXPECT_FALSE(sheet->applyButton()->isEnabled());
    // Typing marks the model modified, which is what enables Apply.
    field(1023)->setText("100");
    EXPECT_TRUE(sheet->applyButton()->isEnabled());
    sheet->applyButton()->click();
    EXPECT_TRUE(directory.read("a.ins").contains("PVC1VCI=100\n"));
    EXPECT_FALSE(state.modified());
    EXPECT_FALSE(sheet->applyButton()->isEnabled());

    // A refused value keeps the page and saves nothing.
    const QByteArray saved = directory.read("a.ins");
    // A value the page refuses: OK warns once with the exclamation icon and leaves the sheet open.
    field(1023)->setText("20");
    sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(sheet->isVisible());
    // The page cannot be left while the refused value stays in the field.
    EXPECT_FALSE(sheet->setActivePage(0));
    EXPECT_EQ(directory.read("a.ins"), saved);

    // Left with a good value, then another profile chosen and No answered.
    field(1023)->setText("200");
    // Leaving the page with an accepted value marks the model modified without writing the file.
    ASSERT_TRUE(sheet->setActivePage(0));
    EXPECT_TRUE(state.modified());
    // The scripted No answers the save question asked when another profile is chosen, so the edit
    // is dropped.
    messages.answers = {false};
    sheet->findChild<QListWidget*>("ctl1002")->setCurrentRow(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(directory.read("a.ins"), saved);
    // The caption shows the application title, the file name and its description.
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("ADSL Profile Editor - b.ins - Office"));
    sheet->findChild<QListWidget*>("ctl1002")->setCurrentRow(0);
    QCoreApplication::processEvents();
    ASSERT_TRUE(sheet->setActivePage(2));
    // Reopening a.ins shows the value Apply saved, not the one dropped by No.
    EXPECT_EQ(field(1023)->text(), QStringLiteral("100"));
}

TEST_F(EditorSheetTest, ReadOnlyProfileCannotBeChanged) {
    files.readOnlyNames = {"a.ins"};
    open();
    const QByteArray before = directory.read("a.ins");
    ASSERT_TRUE(sheet->setActivePage(2));
    EXPECT_FALSE(field(1023)->isEnabled());
    // The field is disabled, yet setText still changes it; markModified ignores that while the
    // profile is read-only.
    field(1023)->setText("100"); // as assistive technology could
    EXPECT_FALSE(sheet->applyButton()->isEnabled());
    ASSERT_TRUE(sheet->setActivePage(0));
    EXPECT_FALSE(state.modified());
    sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    // OK closes the sheet without asking or writing anything, since nothing is marked modified.
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(directory.read("a.ins"), before);
}

} // namespace
} // namespace profilekit
