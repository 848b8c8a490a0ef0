/*
 * Tests the Profile page against a temporary profile directory, with the file system, the file
 * dialogs and the message boxes replaced by the helpers of EditorTestSupport. Each fixture test
 * writes its profile files first and then calls open(), which builds the page on the shared
 * EditorState, captures its title and editing-pages signals and activates it. Scripted answers in
 * MessageRecorder drive the save, delete and import questions, and onNextModal fills in and closes
 * the New and Edit dialogs that the page opens. The last non-fixture tests check CNewFileDialog's
 * name rules on their own.
 */
#include "EditorTestSupport.h"
#include "editor/app/CProfilePage.h"
#include "editor/app/EditorDialogs.h"
#include "editor/app/EditorState.h"
#include "editor/app/EditorText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace profilekit {
namespace {

using testing::MessageRecorder;
using testing::onNextModal;
using testing::ProfileDirectory;
using testing::RefusingFiles;
using testing::ScriptedFileDialogs;

// The Profile page on a temporary profile directory, initialised as the sheet
// does when it is first shown.
class ProfilePageTest : public ::testing::Test {
protected:
    // The store hands the page pointers to the directory's in-memory settings, which name the
    // temporary directory as the profile path, and to the refusing file system, so both must
    // outlive the page.
    void open() {
        ProfileStoreAccess store;
        store.settings = &directory.settings;
        store.files = &files;
        page = std::make_unique<CProfilePage>(state, store);
        auto scripted = std::make_unique<ScriptedFileDialogs>();
        // A raw pointer is kept before the dialogs are moved into the page, so tests can script
        // the chosen paths afterwards; the page owns the object, so the pointer is good only while
        // the page lives.
        dialogs = scripted.get();
        page->setFileDialogs(std::move(scripted));
        // Connected before activatePage so that the title and editing-pages signals sent by the
        // first load are caught; the empty-directory test reads the title right after open().
        QObject::connect(page.get(), &CProfilePage::sheetTitleChanged,
                         [this](const QString& text) { title = text; });
        QObject::connect(page.get(), &CProfilePage::editingPagesWanted,
                         [this](bool show) { pagesWanted = show; });
        page->activatePage();
    }

    // Controls are found by object name, so a renamed control makes these return null and the
    // tests crash rather than fail cleanly.
    QListWidget* fileList() const { return page->findChild<QListWidget*>("ctl1002"); }
    QComboBox* descriptionList() const { return page->findChild<QComboBox*>("ctl1003"); }
    // The user picks an entry of a list; the page takes it up from the event loop.
    void pickFile(int row) const {
        // Setting the row alone loads nothing until the queued events run; without processEvents
        // the checks would still see the previous profile.
        fileList()->setCurrentRow(row);
        QCoreApplication::processEvents();
    }
    bool enabled(int id) const { return page->control(id)->isEnabled(); }
    // The trailing underscore keeps this apart from the files field, which is the refusing file
    // system.
    QStringList files_() const {
        QStringList names;
        for (int i = 0; i < fileList()->count(); ++i) {
            names << fileList()->item(i)->text();
        }
        return names;
    }
    QStringList descriptions() const {
        QStringList texts;
        for (int i = 0; i < descriptionList()->count(); ++i) {
            texts << descriptionList()->itemText(i);
        }
        return texts;
    }

    ProfileDirectory directory;
    RefusingFiles files;
    EditorState state;
    MessageRecorder messages;
    // Declared after the objects it points to and reports through, so the page is destroyed first
    // and any box it shows while closing still reaches the recorder.
    std::unique_ptr<CProfilePage> page;
    ScriptedFileDialogs* dialogs = nullptr;
    QString title;
    // Holds the last value sent by editingPagesWanted, and stays false if the page never sends
    // one.
    bool pagesWanted = false;
};

TEST_F(ProfilePageTest, EmptyDirectoryShowsNothingAndOnlyTheProfilePage) {
    // With no profile there is no selection (-1), the title has no file part, no editing pages are
    // wanted and, of the checked controls, only 1004 and 1007 are enabled.
    open();
    EXPECT_EQ(page->list().selection(), -1);
    EXPECT_EQ(title, QStringLiteral("ADSL Profile Editor"));
    EXPECT_FALSE(pagesWanted);
    EXPECT_TRUE(enabled(1004));
    EXPECT_TRUE(enabled(1007));
    EXPECT_FALSE(enabled(1006));
    EXPECT_FALSE(enabled(1005));
    EXPECT_FALSE(enabled(1008));
}

TEST_F(ProfilePageTest, ListsSortedProfilesAndLoadsTheFirst) {
    // The ScriptVersion=2.0 file is left out of both lists; the first listed entry, A.ins, is
    // loaded, which is why MaxPVC is 2 from its two circuits.
    directory.writeProfile("b.ins", "Second", {"Net"});
    directory.writeProfile("A.ins", "First", {"Internet", "Video"});
    directory.write("notes.ins", "[BroadbandInsFormat]\nScriptVersion=2.0\nServiceName=\"x\"\n");
    open();
    EXPECT_EQ(files_(), (QStringList{"A.ins", "b.ins"}));
    EXPECT_EQ(descriptions(), (QStringList{"First", "Second"}));
    EXPECT_EQ(title, QStringLiteral("ADSL Profile Editor - A.ins - First"));
    EXPECT_TRUE(pagesWanted);
    EXPECT_EQ(state.model().MaxPVC, 2u);
    EXPECT_TRUE(enabled(1006) && enabled(1005) && enabled(1008));

    // Either list selects the same entry in the other one and loads it.
    state.setCurrentCircuit(1);
    // The combo's activated signal is emitted directly, as a user pick would, and the circuit
    // index 1 set just before is reset to 0 by the load, since b.ins has only one circuit.
    descriptionList()->activated(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(fileList()->currentRow(), 1);
    EXPECT_EQ(state.model().circuits[0].name, "Net");
    EXPECT_EQ(state.currentCircuit(), 0u);
    EXPECT_EQ(title, QStringLiteral("ADSL Profile Editor - b.ins - Second"));
    // Selected the way assistive technology does, without the current row.
    fileList()->clearSelection();
    // Selection changes without a current-row change must still be followed, so the description
    // list moves back to index 0 and A.ins loads again.
    fileList()->item(0)->setSelected(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(descriptionList()->currentIndex(), 0);
    EXPECT_EQ(state.model().ServiceName, "First");
}

TEST_F(ProfilePageTest, ReadOnlyProfileIsShownButFrozen) {
    directory.writeProfile("locked.ins", "Locked", {"Internet"});
    files.readOnlyNames = {"locked.ins"};
    open();
    // A read-only file still loads, but the state refuses the modified flag, so nothing can be
    // saved over it.
    EXPECT_TRUE(state.readOnly());
    EXPECT_EQ(state.model().circuits[0].name, "Internet");
    EXPECT_FALSE(enabled(1006));
    EXPECT_FALSE(enabled(1005));
    EXPECT_TRUE(enabled(1008));
    state.markModified(true);
    EXPECT_FALSE(state.modified());
}

TEST_F(ProfilePageTest, SavePromptYesWritesBeforeTheOtherProfileLoads) {
    directory.writeProfile("a.ins", "First", {"Internet"});
    directory.writeProfile("b.ins", "Second");
    open();
    state.model().circuits[0].VPI = 1;
    state.markModified(true);
    messages.answers = {true};
    // With runsEventLoop set, the question spins a nested event loop as a real box would, so
    // queued events run while it is open; the checks show a.ins is still written with the edit
    // before b.ins loads.
    messages.runsEventLoop = true;
    // Picked as assistive technology does: cleared, then selected.
    fileList()->clearSelection();
    fileList()->item(1)->setSelected(true);
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("Do you want to save the modifications to the Configuration file "
                             "?\n\na.ins"));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Question);
    // VPI was set to 1 on the only circuit, so the saved file holds PVC1VPI=1.
    EXPECT_TRUE(directory.read("a.ins").contains("PVC1VPI=1\n"));
    EXPECT_FALSE(state.modified());
    EXPECT_EQ(state.model().ServiceName, "Second");
}

TEST_F(ProfilePageTest, SavePromptNoRevertsTheDescriptionAndKeepsTheCircuitValid) {
    directory.writeProfile("a.ins", "First", {"Internet"});
    directory.writeProfile("b.ins", "Second");
    open();
    const QByteArray before = directory.read("a.ins");
    onNextModal([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("ctl1012")->setText("Edited");
        static_cast<QDialog*>(dialog)->accept();
    });
    page->editDescription();
    EXPECT_EQ(descriptions()[0], QStringLiteral("Edited"));
    // MaxPVC 3 with current circuit 2 mimics two circuits added elsewhere; declining the save must
    // bring MaxPVC back to 1 and pull the current circuit back to 0, the only one the reverted
    // profile has.
    state.model().MaxPVC = 3; // two circuits added on the ATM page
    state.setCurrentCircuit(2);

    messages.answers = {false};
    page->exportProfile(); // asks first; the user declines, so the file is reverted
    EXPECT_EQ(directory.read("a.ins"), before);
    EXPECT_EQ(descriptions()[0], QStringLiteral("First"));
    EXPECT_EQ(state.model().ServiceName, "First");
    EXPECT_EQ(state.model().MaxPVC, 1u);
    EXPECT_EQ(state.currentCircuit(), 0u);
    EXPECT_FALSE(state.modified());
    EXPECT_EQ(title, QStringLiteral("ADSL Profile Editor - a.ins - First"));
}

TEST_F(ProfilePageTest, ReselectingTheLoadedProfileKeepsUnsavedEdits) {
    directory.writeProfile("a.ins", "First", {"Internet"});
    open();
    state.model().circuits[0].VCI = 99;
    // Reloading the entry that is already loaded does nothing, so an edit made without the
    // modified flag survives.
    page->loadSelection();
    EXPECT_EQ(state.model().circuits[0].VCI, 99u);
}

TEST_F(ProfilePageTest, FailedSaveIsReportedAndKeepsTheProfileLoadedAndModified) {
    directory.writeProfile("a.ins", "First", {"Internet"});
    directory.writeProfile("b.ins", "Second");
    open();
    const QByteArray before = directory.read("a.ins");
    state.model().circuits[0].VPI = 7;
    state.markModified(true);
    // Every write through RefusingFiles now fails with its no-space error text, which the page
    // passes on to the Stop box.
    files.refuseWrites = true;
    messages.answers = {true};
    pickFile(1);

    // Two boxes: the save question answered Yes, then the Stop report; the selection stays on
    // a.ins in both the page's list and the widget, and the file on disk is untouched.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].icon, MessageIcon::Stop);
    EXPECT_TRUE(messages.shown[1].text.startsWith("The configuration file could not be saved."));
    EXPECT_TRUE(messages.shown[1].text.contains("No space left on device"));
    EXPECT_TRUE(state.modified());
    EXPECT_EQ(state.model().circuits[0].VPI, 7u);
    EXPECT_EQ(page->list().selection(), 0);
    EXPECT_EQ(fileList()->currentRow(), 0);
    EXPECT_EQ(directory.read("a.ins"), before);

    // The next attempt, on a disk with room again, saves it.
    files.refuseWrites = false;
    // No answer is scripted and an unscripted question would fail the test, so savePrompt(false)
    // writes here without asking.
    EXPECT_TRUE(page->savePrompt(false));
    EXPECT_TRUE(directory.read("a.ins").contains("PVC1VPI=7\n"));
}

// What the New dialog makes of the typed name.
TEST(NewFileDialog, NameRules) {
    // Names are matched case-insensitively and with or without the extension, so HOME clashes with
    // Home.ins and Work.Ins with work.ins.
    profile::ProfileList listed;
    listed.assign({{"Home.ins", "Home"}, {"work.ins", "Work"}});
    struct Case {
        const char* typed;
        const char* shown;
        bool accepted;
        const char* message;
    };
    // Each case gives the typed text, what fileName() returns after accept, whether the dialog is
    // accepted and the one box expected, or none. Spaces are trimmed and .ins appended unless an
    // extension in any case is there; a leading dot, slash, backslash, question mark or star is
    // refused, while colon and angle brackets pass; 32 characters, the field's limit, are
    // accepted. fileName() is filled in even when the name is refused.
    const Case cases[] = {
        {"  Office  ", "Office.ins", true, nullptr},
        {"cafe.INS", "cafe.INS", true, nullptr},
        {"   ", ".ins", false, "Invalid file name"}, // passes the OK check, then trimmed
        {".hidden", ".hidden.ins", false, "Invalid file name"},
        {"a/b", "a/b.ins", false, "Invalid file name"},
        {"what?", "what?.ins", false, "Invalid file name"},
        {"back\\slash", "back\\slash.ins", false, "Invalid file name"},
        {"star*", "star*.ins", false, "Invalid file name"},
        {"a:b<c>", "a:b<c>.ins", true, nullptr},
        {"HOME", "HOME.ins", false, "Duplicate file name\n\nHOME.ins"},
        {"Work.Ins", "Work.Ins", false, "Duplicate file name\n\nWork.Ins"},
        {"abcdefghijklmnopqrstuvwxyz012345", "abcdefghijklmnopqrstuvwxyz012345.ins", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh recorder and dialog per case keep boxes from carrying over; each recorder
        // installs the presenter and clears it again when destroyed.
        MessageRecorder messages;
        CNewFileDialog dialog(listed);
        auto* name = dialog.findChild<QLineEdit*>("ctl1009");
        name->setText(QString::fromUtf8(c.typed));
        dialog.accept();
        EXPECT_EQ(dialog.fileName(), QString::fromUtf8(c.shown));
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        if (c.message == nullptr) {
            EXPECT_TRUE(messages.shown.empty());
        } else {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(c.message));
        }
    }
}

TEST(NewFileDialog, OkWaitsForAFileNameAndFieldsHaveTheirLimits) {
    profile::ProfileList listed;
    CNewFileDialog dialog(listed);
    auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    auto* name = dialog.findChild<QLineEdit*>("ctl1009");
    // OK follows only whether the field is empty, so a lone space enables it; that is how an
    // all-space name reaches accept and is refused there after trimming.
    EXPECT_FALSE(ok->isEnabled());
    name->setText(" ");
    EXPECT_TRUE(ok->isEnabled());
    name->clear();
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(name->maxLength(), 32);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("ctl1010")->maxLength(), 64);
    EXPECT_EQ(name->toolTip(), editorText(1009));
}

TEST_F(ProfilePageTest, NewProfileIsListedModifiedAndWrittenByTheFirstSave) {
    directory.writeProfile("b.ins", "Second", {"Net"});
    open();
    state.setCurrentCircuit(0);
    onNextModal([](QWidget* dialog) {
        // The spaces around the name are trimmed, giving a.ins, which sorts ahead of b.ins and is
        // selected.
        dialog->findChild<QLineEdit*>("ctl1009")->setText(" a ");
        dialog->findChild<QLineEdit*>("ctl1010")->setText("My line");
        static_cast<QDialog*>(dialog)->accept();
    });
    page->newProfile();
    EXPECT_EQ(files_(), (QStringList{"a.ins", "b.ins"}));
    EXPECT_EQ(descriptions(), (QStringList{"My line", "Second"}));
    EXPECT_EQ(page->list().selection(), 0);
    // The new profile starts with no circuits and is marked modified, but no file exists until the
    // first save.
    EXPECT_EQ(state.model().MaxPVC, 0u);
    EXPECT_EQ(state.model().ServiceName, "My line");
    EXPECT_TRUE(state.modified());
    EXPECT_EQ(title, QStringLiteral("ADSL Profile Editor - a.ins - My line"));
    EXPECT_FALSE(directory.exists("a.ins"));

    EXPECT_TRUE(page->savePrompt(false));
    // CRLF is folded to LF so the check does not depend on the line ending written; the saved
    // layout also differs from writeProfile's, with TabName before ServiceName and the
    // PhysicalLayer and ConcurrentPVC entries added.
    EXPECT_EQ(directory.read("a.ins").replace("\r\n", "\n"),
              "[BroadbandInsFormat]\nScriptVersion=1.1\nTabName=Aroxa\nServiceName=\"My line\"\n"
              "[PhysicalLayer]\nxDSLmodulation=0\n[ATMPVCs]\nMaxPVC=0\nConcurrentPVC=1\n");
}

TEST_F(ProfilePageTest, NewOverAnUnlistedFileKeepsWhatTheFileHolds) {
    // Without a BroadbandInsFormat section this file is not listed, so New may take its name; the
    // page then loads what the file holds, xDSLmodulation=2 included, and saving keeps the unknown
    // section in front.
    directory.write("notes.ins", "[Custom]\nKeep=1\n[PhysicalLayer]\nxDSLmodulation=2\n");
    open();
    onNextModal([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("ctl1009")->setText("notes");
        dialog->findChild<QLineEdit*>("ctl1010")->setText("Notes");
        static_cast<QDialog*>(dialog)->accept();
    });
    page->newProfile();
    EXPECT_EQ(state.model().xDSLmodulation, 2);
    EXPECT_TRUE(page->savePrompt(false));
    const QByteArray saved = directory.read("notes.ins");
    EXPECT_TRUE(saved.startsWith("[Custom]\nKeep=1\n[PhysicalLayer]\nxDSLmodulation=2\n"));
    EXPECT_TRUE(saved.contains("ServiceName=\"Notes\""));
}

TEST_F(ProfilePageTest, CancelledNewOrEditChangesNothing) {
    directory.writeProfile("a.ins", "First");
    open();
    // Rejecting both the New and the Edit dialog must leave the list, the loaded description and
    // the modified flag as they were.
    onNextModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    page->newProfile();
    onNextModal([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("ctl1012")->setText("Other");
        static_cast<QDialog*>(dialog)->reject();
    });
    page->editDescription();
    EXPECT_EQ(files_(), (QStringList{"a.ins"}));
    EXPECT_EQ(state.model().ServiceName, "First");
    EXPECT_FALSE(state.modified());
}

TEST_F(ProfilePageTest, DeleteSelectsTheEntryThatTakesItsPlace) {
    directory.writeProfile("a.ins", "A");
    directory.writeProfile("b.ins", "B");
    directory.writeProfile("c.ins", "C");
    open();
    // c.ins, the last entry, is selected so that deleting it has to move the selection back to the
    // entry before it.
    pickFile(2);

    // Answering No to the delete question leaves the file in place.
    messages.answers = {false};
    page->deleteProfile();
    EXPECT_TRUE(directory.exists("c.ins"));

    messages.answers = {true};
    page->deleteProfile();
    EXPECT_EQ(messages.shown.back().text,
              QStringLiteral("Do you really want to delete this configuration file ?\n\nc.ins"));
    EXPECT_FALSE(directory.exists("c.ins"));
    EXPECT_EQ(files_(), (QStringList{"a.ins", "b.ins"}));
    // After c.ins goes, row 1 (b.ins) is the last entry and is selected and loaded.
    EXPECT_EQ(page->list().selection(), 1);
    EXPECT_EQ(state.model().ServiceName, "B");

    pickFile(0);
    messages.answers = {true};
    page->deleteProfile();
    // Deleting the first entry lets the next one, b.ins, take row 0.
    EXPECT_EQ(page->currentFileName(), QStringLiteral("b.ins"));

    state.markModified(true);
    // Only one answer is scripted, so deleting a modified profile asks only the delete question
    // and no save question first; the modified flag is cleared with it.
    messages.answers = {true};
    page->deleteProfile();
    EXPECT_EQ(page->list().selection(), -1);
    EXPECT_FALSE(state.modified());
    EXPECT_FALSE(pagesWanted);
    EXPECT_EQ(title, QStringLiteral("ADSL Profile Editor"));
    // The last deletion leaves no selection, no editing pages, the plain title and an empty
    // directory.
    EXPECT_EQ(QDir(directory.dir.path()).entryList(QDir::Files), QStringList());
}

TEST_F(ProfilePageTest, FailedDeleteIsReportedAndTheProfileStays) {
    directory.writeProfile("a.ins", "A");
    open();
    // Every removal now fails with the permission text, which must appear in the Stop box after
    // the delete question.
    files.refuseRemoval = true;
    messages.answers = {true};
    page->deleteProfile();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].icon, MessageIcon::Stop);
    EXPECT_TRUE(messages.shown[1].text.startsWith("The configuration file could not be deleted."));
    EXPECT_TRUE(messages.shown[1].text.contains("Permission denied"));
    EXPECT_EQ(files_(), (QStringList{"a.ins"}));
    EXPECT_EQ(page->list().selection(), 0);
}

TEST_F(ProfilePageTest, ImportReportsEachDuplicateAndImportsTheRest) {
    directory.writeProfile("a.ins", "A");
    QTemporaryDir outside;
    ProfileDirectory source;
    source.writeProfile("A.INS", "Other A");
    source.writeProfile("z.ins", "Zed");
    source.write("old.ins", "[BroadbandInsFormat]\nScriptVersion=0.9\nServiceName=\"old\"\n");
    open();
    // A.INS clashes with a.ins case-insensitively and gets the only box; z.ins is copied byte for
    // byte; old.ins, ScriptVersion 0.9, is copied silently but not listed. The selection stays on
    // a.ins.
    dialogs->importFiles = {source.path("A.INS"), source.path("z.ins"), source.path("old.ins")};
    page->importProfiles();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Duplicate file name\n\nA.INS"));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Stop);
    EXPECT_EQ(directory.read("z.ins"), source.read("z.ins"));
    // Copied, but not a profile the lists show.
    EXPECT_TRUE(directory.exists("old.ins"));
    EXPECT_EQ(files_(), (QStringList{"a.ins", "z.ins"}));
    EXPECT_EQ(page->list().selection(), 0);
    EXPECT_EQ(state.model().ServiceName, "A");
}

TEST_F(ProfilePageTest, FailedImportIsReportedAndTheOthersStillCome) {
    ProfileDirectory source;
    source.writeProfile("x.ins", "X");
    source.writeProfile("y.ins", "Y");
    // An unlisted file already named y.ins blocks that import, and its contents must survive; the
    // missing source is reported too, and each report follows the order of the chosen files.
    directory.write("y.ins", "not listed, but in the way\n");
    open();
    dialogs->importFiles = {source.path("x.ins"), source.path("missing.ins"), source.path("y.ins")};
    page->importProfiles();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[0].text.startsWith("The configuration file could not be imported."));
    EXPECT_TRUE(messages.shown[0].text.contains("missing.ins"));
    EXPECT_TRUE(messages.shown[1].text.contains("y.ins"));
    EXPECT_EQ(directory.read("y.ins"), "not listed, but in the way\n");
    EXPECT_EQ(files_(), (QStringList{"x.ins"}));
}

// A profile opened from outside the editor (its command line, the file manager).
TEST_F(ProfilePageTest, OpenedFileOfTheDirectoryIsSelectedAfterTheSavePrompt) {
    directory.writeProfile("a.ins", "A", {"Internet"});
    directory.writeProfile("b.ins", "B", {"Net"});
    open();
    state.model().ServiceName = "A, edited";
    state.markModified(true);
    messages.answers = {true}; // save the modifications first
    // Named through a detour, as a file manager may.
    const QString folder = directory.dir.path();
    // The path goes up and back into the same folder, and must still be seen as b.ins of the
    // profile directory.
    const QString detour = folder + "/../" + QFileInfo(folder).fileName() + "/b.ins";
    // The edited a.ins is saved on the scripted Yes before b.ins is selected and loaded.
    EXPECT_EQ(page->openProfileFile(detour), CProfilePage::OpenOutcome::Selected);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith("Do you want to save"));
    EXPECT_TRUE(directory.read("a.ins").contains("A, edited"));
    EXPECT_EQ(fileList()->currentRow(), 1);
    EXPECT_EQ(state.model().circuits[0].name, "Net");
    EXPECT_EQ(title, QStringLiteral("ADSL Profile Editor - b.ins - B"));

    // Opening the selected profile again changes nothing and asks nothing.
    state.markModified(true);
    // Reopening the selected profile asks nothing and keeps the modified flag.
    EXPECT_EQ(page->openProfileFile(directory.path("b.ins")), CProfilePage::OpenOutcome::Selected);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(state.modified());
}

TEST_F(ProfilePageTest, OpenedFileFromElsewhereIsImportedOnlyWhenTheUserAgrees) {
    directory.writeProfile("a.ins", "A");
    ProfileDirectory source;
    source.writeProfile("z.ins", "Zed", {"Video"});
    open();

    messages.answers = {false};
    // A file outside the directory is offered for import with a question ending in its full path;
    // No leaves the directory and the loaded profile alone.
    EXPECT_EQ(page->openProfileFile(source.path("z.ins")), CProfilePage::OpenOutcome::NotImported);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Question);
    EXPECT_TRUE(messages.shown[0].text.endsWith(source.path("z.ins")));
    EXPECT_FALSE(directory.exists("z.ins"));
    EXPECT_EQ(state.model().ServiceName, "A");

    messages.answers = {true};
    // Yes copies it in, lists it in sorted place and selects and loads it.
    EXPECT_EQ(page->openProfileFile(source.path("z.ins")), CProfilePage::OpenOutcome::Imported);
    EXPECT_EQ(directory.read("z.ins"), source.read("z.ins"));
    EXPECT_EQ(files_(), (QStringList{"a.ins", "z.ins"}));
    EXPECT_EQ(fileList()->currentRow(), 1);
    EXPECT_EQ(state.model().circuits[0].name, "Video");
}

TEST_F(ProfilePageTest, OpenedFileThatIsNoProfileOrADuplicateIsRefused) {
    directory.writeProfile("a.ins", "A");
    directory.write("tex.ins", "%% a TeX installation script\n\\input docstrip\n");
    ProfileDirectory source;
    source.writeProfile("A.INS", "Another A");
    source.write("old.ins", "[BroadbandInsFormat]\nScriptVersion=0.9\nServiceName=\"old\"\n");
    open();
    const QByteArray listed = directory.read("a.ins");

    // A file in the directory that is no profile, a profile of too old a version and a file that
    // does not exist are each refused with one Exclamation box.
    for (const QString& path :
         {directory.path("tex.ins"), source.path("old.ins"), source.path("missing.ins")}) {
        SCOPED_TRACE(path.toStdString());
        messages.shown.clear();
        EXPECT_EQ(page->openProfileFile(path), CProfilePage::OpenOutcome::Refused);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_TRUE(messages.shown[0].text.startsWith("This file is not a configuration file"));
    }

    messages.shown.clear();
    messages.answers = {true};
    // A valid profile from outside first gets the import question; the Yes then meets the name
    // clash with a.ins, reported in a second box, and a.ins stays as it was.
    EXPECT_EQ(page->openProfileFile(source.path("A.INS")), CProfilePage::OpenOutcome::Refused);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("Duplicate file name\n\nA.INS"));
    EXPECT_EQ(messages.shown[1].icon, MessageIcon::Stop);
    EXPECT_EQ(directory.read("a.ins"), listed);
    EXPECT_EQ(files_(), (QStringList{"a.ins"}));
}

TEST_F(ProfilePageTest, ExportCopiesTheSavedFileOverTheTarget) {
    directory.writeProfile("a.ins", "A", {"Internet"});
    QTemporaryDir outside;
    const QString target = QDir(outside.path()).filePath("copy.ins");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents\n");
    old.close();
    open();
    state.model().circuits[0].VCI = 40;
    state.markModified(true);
    dialogs->exportFile = target;
    // The Yes answers the save question, so the edited profile is written first and the copy over
    // the old target matches the saved a.ins with VCI 40.
    messages.answers = {true};
    page->exportProfile();
    // The export dialog is offered the loaded profile's own path as its start.
    EXPECT_TRUE(dialogs->offeredExportPath.endsWith("/a.ins"));
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), directory.read("a.ins"));
    EXPECT_TRUE(directory.read("a.ins").contains("PVC1VCI=40\n"));
}

TEST_F(ProfilePageTest, FailedExportIsReported) {
    directory.writeProfile("a.ins", "A");
    open();
    dialogs->exportFile = QStringLiteral("/nonexistent-folder/copy.ins");
    // The profile is unmodified, so there is no save question; the only box is the Stop report
    // naming the missing folder.
    page->exportProfile();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Stop);
    EXPECT_TRUE(messages.shown[0].text.startsWith("The configuration file could not be exported."));
    EXPECT_TRUE(messages.shown[0].text.contains("/nonexistent-folder"));
}

} // namespace
} // namespace profilekit
