/*
 * Drives the Profile page. It lists the profile files of the resolved directory in a file list and
 * a description combo kept at the same row, loads the selected file into the shared model, and
 * guards every move away from a modified profile with savePrompt. Choices arrive from the list
 * through a queued takeFileSelection and from the combo through a queued selectProfile, and both
 * end in loadSelection. list_ holds the entries and the selection, currentFileName_ names the file
 * now in the model, and directory_ is the folder both refer to. Results leave through the
 * sheetTitleChanged and editingPagesWanted signals.
 */
#include "CProfilePage.h"

#include "EditorDialogs.h"
#include "EditorMessages.h"
#include "EditorState.h"
#include "EditorText.h"
#include "ProfileFileDialogs.h"
#include "editor/profile/EditorStrings.h"
#include "editor/profile/ProfileFile.h"
#include "editor/profile/ProfileListing.h"
#include "editor/profile/ProfileStore.h"
#include "editor/profile/TextRules.h"
#include "platform/settings/MemorySettingsStore.h"
#include "ui_ProfilePage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>

namespace profilekit {

namespace {

QString fromStd(const std::string& text) {
    // QString::fromStdString reads the bytes as UTF-8.
    return QString::fromStdString(text);
}

} // namespace

CProfilePage::CProfilePage(EditorState& state, ProfileStoreAccess store, QWidget* parent)
    : CEditorPage(state, 200, QCoreApplication::translate("ProfilePage", "Profile"), parent),
      ui_(std::make_unique<Ui::ProfilePage>()), store_(std::move(store)),
      dialogs_(std::make_unique<ProfileFileDialogs>()) {
    ui_->setupUi(this);
    // Set again after setupUi so the page is named page200 whatever name the form carries.
    setObjectName(QStringLiteral("page200"));
    addTooltips({1002, 1003, 1004, 1005, 1006, 1007, 1008});
    // The selection, not the current row: assistive technology selects an
    // entry without making it current. The choice is taken up once the call
    // that made it has returned, so that the save prompt does not hold the
    // assistive technology up, and once only, though it may come as several
    // notifications (cleared, then selected).
    connect(ui_->ctl1002, &QListWidget::itemSelectionChanged, this, [this] {
        // The pending flag turns a burst of notifications into one queued call; takeFileSelection
        // clears it when it runs.
        if (!fileSelectionPending_) {
            fileSelectionPending_ = true;
            QMetaObject::invokeMethod(this, &CProfilePage::takeFileSelection, Qt::QueuedConnection);
        }
    });
    // Queued like the list, so a save prompt opened by selectProfile starts only after the combo's
    // activation has returned.
    connect(ui_->ctl1003, &QComboBox::activated, this, &CProfilePage::selectProfile,
            Qt::QueuedConnection);
    connect(ui_->ctl1004, &QPushButton::clicked, this, &CProfilePage::newProfile);
    connect(ui_->ctl1006, &QPushButton::clicked, this, &CProfilePage::editDescription);
    connect(ui_->ctl1005, &QPushButton::clicked, this, &CProfilePage::deleteProfile);
    connect(ui_->ctl1007, &QPushButton::clicked, this, &CProfilePage::importProfiles);
    connect(ui_->ctl1008, &QPushButton::clicked, this, &CProfilePage::exportProfile);
    // Runs before any list is filled, so with no selection Edit, Delete and Export start disabled.
    updateButtons();
}

CProfilePage::~CProfilePage() = default;

void CProfilePage::setFileDialogs(std::unique_ptr<ProfileFileDialogs> dialogs) {
    dialogs_ = std::move(dialogs);
}

platform::FileSystem& CProfilePage::files() const {
    return store_.files != nullptr ? *store_.files : platform::FileSystem::standard();
}

std::string CProfilePage::currentPath() const {
    // Plain concatenation: the file name follows directory_ with nothing put between; with no file
    // loaded the result is directory_ alone.
    return directory_ + currentFileName_.toStdString();
}

void CProfilePage::onInitialise() {
    refreshList();
}

void CProfilePage::transferToControls() {
    // Reached from activatePage each time the page becomes visible; loadSelection rereads only
    // when the selection names another file than the one loaded.
    loadSelection();
}

bool CProfilePage::transferFromControls() {
    // The page has no field of its own to validate; its changes reach the model as they are made,
    // so leaving it is never refused.
    return true;
}

void CProfilePage::refreshList() {
    // Without settings an empty in-memory store is passed, so ResolveProfileDirectory always gets
    // a store.
    if (store_.settings != nullptr) {
        directory_ =
            profile::ResolveProfileDirectory(*store_.settings, store_.environment, files());
    } else {
        const platform::MemorySettingsStore none;
        directory_ = profile::ResolveProfileDirectory(none, store_.environment, files());
    }
    // assign replaces every entry; the selection it leaves is the one fillLists shows next.
    list_.assign(profile::ScanProfiles(directory_, files()));
    fillLists();
}

void CProfilePage::fillLists() {
    // Blocked so refilling does not look like a user choice and trigger takeFileSelection or a
    // combo activation; the blockers release when the function returns.
    const QSignalBlocker blockFiles(ui_->ctl1002);
    const QSignalBlocker blockDescriptions(ui_->ctl1003);
    ui_->ctl1002->clear();
    ui_->ctl1003->clear();
    // Both widgets get one row per entry in the same order, so a row number means the same profile
    // in either.
    for (const profile::ProfileEntry& entry : list_.entries()) {
        ui_->ctl1002->addItem(fromStd(entry.fileName));
        ui_->ctl1003->addItem(fromStd(entry.description));
    }
    showSelection();
}

void CProfilePage::showSelection() {
    const QSignalBlocker blockFiles(ui_->ctl1002);
    const QSignalBlocker blockDescriptions(ui_->ctl1003);
    // A selection of -1 leaves no current row in the list and no current item in the combo.
    ui_->ctl1002->setCurrentRow(list_.selection());
    ui_->ctl1003->setCurrentIndex(list_.selection());
}

QString CProfilePage::sheetTitle() const {
    // With nothing selected the title is the application title alone; with file a.prf and service
    // S loaded it reads "<application title> - a.prf - S".
    if (list_.selection() < 0) {
        return applicationTitle();
    }
    return QStringLiteral("%1 - %2 - %3")
        .arg(applicationTitle(), currentFileName_, fromStd(state().model().ServiceName));
}

void CProfilePage::announceTitle() {
    emit sheetTitleChanged(sheetTitle());
}

void CProfilePage::updateButtons() {
    const bool selected = list_.selection() >= 0;
    // Edit and Delete also need a writable profile; Export needs only a selection.
    ui_->ctl1006->setEnabled(selected && !state().readOnly());
    ui_->ctl1005->setEnabled(selected && !state().readOnly());
    ui_->ctl1008->setEnabled(selected);
}

void CProfilePage::loadSelection() {
    if (list_.selection() < 0) {
        // Nothing is loaded, and the read-only flag is cleared so it does not linger from the last
        // profile.
        currentFileName_.clear();
        state().setReadOnly(false);
    } else {
        const std::string& name = list_.selectedFileName();
        // Compared without regard to case, so reselecting the loaded file keeps the model and its
        // unsaved edits instead of rereading it.
        if (!profile::equalsNoCase(name, currentFileName_.toStdString())) {
            currentFileName_ = fromStd(name);
            const std::string path = currentPath();
            const bool readable = profile::ReadProfile(state().model(), path, files());
            // A file that exists but cannot be read is frozen like a read-only
            // one: saving the defaults it read as would overwrite it.
            state().setReadOnly(!readable ||
                                (files().status(path).has_value() && files().isReadOnly(path)));
            // A newly loaded profile starts at circuit 0, since the previous profile's circuit
            // number may not exist in it.
            state().setCurrentCircuit(0);
        }
    }
    // These steps run even when nothing was reread, so title, buttons, editing pages and both
    // lists follow the selection on every call.
    announceTitle();
    updateButtons();
    // The sheet adds the editing pages while something is selected and removes them when nothing
    // is.
    emit editingPagesWanted(list_.selection() >= 0);
    showSelection();
}

bool CProfilePage::savePrompt(bool ask) {
    // Nothing to save: no profile is loaded, or the model is unchanged since it was last read or
    // saved.
    if (list_.selection() < 0 || !state().modified()) {
        return true;
    }
    // A negative answer reverts the model to the file and counts as success, so the caller goes on
    // with its switch.
    if (ask && !showEditorMessage(this, editorMessage(profile::kSavePromptId, currentFileName_),
                                  MessageIcon::Question, true)) {
        revert();
        state().clearModified();
        return true;
    }
    if (const platform::IoResult saved =
            profile::WriteProfile(state().model(), currentPath(), files());
        !saved) {
        // The model keeps its modified flag and the caller stays on this profile; the message
        // carries the reason.
        reportFailure(profile::kSaveFailedId, saved.error);
        return false;
    }
    state().clearModified();
    return true;
}

void CProfilePage::revert() {
    // The result is not checked: whatever ReadProfile leaves in the model is what gets shown.
    profile::ReadProfile(state().model(), currentPath(), files());
    // The reread profile may have fewer circuits than the one shown.
    if (state().currentCircuit() >= profile::PermanentSlotCount(state().model())) {
        state().setCurrentCircuit(0);
    }
    // The description may have been edited without saving, so the list entry and the combo row are
    // reset to the reread ServiceName.
    list_.setDescription(list_.selection(), state().model().ServiceName);
    ui_->ctl1003->setItemText(list_.selection(), fromStd(state().model().ServiceName));
    showSelection();
    announceTitle();
}

void CProfilePage::reportFailure(int messageId, const std::string& reason) {
    showEditorMessage(this, editorMessage(messageId, fromStd(reason)), MessageIcon::Stop);
}

void CProfilePage::takeFileSelection() {
    // Cleared first so a selection change during the save prompt queues a fresh call.
    fileSelectionPending_ = false;
    const QList<QListWidgetItem*> picked = ui_->ctl1002->selectedItems();
    // An empty selection is no choice: the rows of the loaded profile are shown again.
    if (picked.isEmpty()) {
        showSelection();
        return;
    }
    // Only the first selected row counts.
    selectProfile(ui_->ctl1002->row(picked.constFirst()));
}

void CProfilePage::selectProfile(int index) {
    if (changingSelection_) {
        // The save prompt runs its own event loop, where a queued list or combo choice can arrive;
        // it is dropped, and the showSelection or loadSelection that follows restores both lists.
        return; // a choice made while the save prompt is open
    }
    // An index out of range or already selected only resyncs the lists, for example a combo
    // activation of the current row.
    if (index < 0 || index >= int(list_.size()) || index == list_.selection()) {
        showSelection();
        return;
    }
    changingSelection_ = true;
    const bool saved = savePrompt(true);
    changingSelection_ = false;
    if (!saved) {
        showSelection(); // the unsaved profile stays loaded
        return;
    }
    list_.select(index);
    loadSelection();
}

void CProfilePage::newProfile() {
    if (!savePrompt(true)) {
        return;
    }
    // The dialog receives list_ so the new name can be checked against the listed files.
    CNewFileDialog dialog(list_, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const std::string description = dialog.description().toStdString();
    // insert returns the new entry's index, which is then selected and shown in both refilled
    // lists.
    const int index = list_.insert({dialog.fileName().toStdString(), description});
    list_.select(index);
    fillLists();
    // The model is cleared before loadSelection reads the new name's path; description and
    // modified flag are set after it so the read cannot replace them.
    profile::ClearProfile(state().model());
    loadSelection();
    state().model().ServiceName = description;
    // Marked modified so the new profile is written on Apply, OK or the next switch of profile.
    state().markModified(true);
    announceTitle();
}

void CProfilePage::editDescription() {
    // The guard repeats the button state because the method is public and can be called directly.
    if (list_.selection() < 0 || state().readOnly()) {
        return;
    }
    CDescriptionDialog dialog(currentFileName_, fromStd(state().model().ServiceName), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const std::string description = dialog.description().toStdString();
    // The new description goes into the model, the list entry and the combo row; the profile is
    // marked modified and reaches the file only when saved.
    state().model().ServiceName = description;
    list_.setDescription(list_.selection(), description);
    ui_->ctl1003->setItemText(list_.selection(), fromStd(description));
    showSelection();
    state().markModified(true);
    announceTitle();
}

void CProfilePage::deleteProfile() {
    if (list_.selection() < 0 || state().readOnly()) {
        return;
    }
    if (!showEditorMessage(this, editorMessage(profile::kConfirmDeleteId, currentFileName_),
                           MessageIcon::Question, true)) {
        return;
    }
    if (const platform::IoResult removed =
            profile::DeleteProfileFile(directory_, currentFileName_.toStdString(), files());
        !removed) {
        // The file is still there, so it stays listed and loaded.
        reportFailure(profile::kDeleteFailedId, removed.error);
        return;
    }
    // clearModified comes before loadSelection so the deleted profile's edits are never offered
    // for saving afterwards.
    list_.removeSelected();
    fillLists();
    state().clearModified();
    loadSelection();
}

void CProfilePage::importProfiles() {
    if (!savePrompt(true)) {
        return;
    }
    // An empty list means the user chose nothing or cancelled.
    const QStringList chosen = dialogs_->chooseImportFiles(this);
    if (chosen.isEmpty()) {
        return;
    }
    // Each file is imported on its own; a duplicate or a failure is reported and the loop goes on
    // with the next file.
    for (const QString& source : chosen) {
        const profile::ImportResult imported =
            profile::ImportProfileFile(directory_, source.toStdString(), list_, files());
        switch (imported.outcome) {
        case profile::ImportResult::Outcome::Imported:
            break;
        case profile::ImportResult::Outcome::Duplicate:
            showEditorMessage(this,
                              editorMessage(profile::kDuplicateFileNameId, fromStd(imported.name)),
                              MessageIcon::Stop);
            break;
        case profile::ImportResult::Outcome::Failed:
            reportFailure(profile::kImportFailedId, imported.error);
            break;
        }
    }
    // Rescanned once after all imports; loadSelection then rereads only if the selected file name
    // changed.
    refreshList();
    loadSelection();
}

CProfilePage::OpenOutcome CProfilePage::openProfileFile(const QString& path) {
    const QFileInfo file(path);
    // The absolute path is what messages show; the canonical paths below, with links resolved,
    // decide whether the file lies in the directory.
    const QString shownPath = file.absoluteFilePath();
    const std::string fileName = file.fileName().toStdString();
    if (!profile::IsListableProfile(shownPath.toStdString(), files())) {
        showEditorMessage(this, editorMessage(profile::kNotAProfileId, shownPath),
                          MessageIcon::Exclamation);
        return OpenOutcome::Refused;
    }
    // canonicalFilePath is empty when the directory does not exist, and then no file counts as
    // inside it.
    const QString directory = QFileInfo(fromStd(directory_)).canonicalFilePath();
    const bool inDirectory = !directory.isEmpty() && file.canonicalPath() == directory;
    // The file is already the loaded profile: nothing to save or reread, the lists are only shown
    // again.
    if (inDirectory && list_.find(fileName) >= 0 && list_.find(fileName) == list_.selection()) {
        showSelection();
        return OpenOutcome::Selected;
    }
    // A file from outside the directory is imported only if the user agrees; a refusal changes
    // nothing.
    if (!inDirectory && !showEditorMessage(this, editorMessage(profile::kImportOpenedId, shownPath),
                                           MessageIcon::Question, true)) {
        return OpenOutcome::NotImported;
    }
    // The save prompt follows the import question, so declining the import never asks about
    // saving.
    if (!savePrompt(true)) {
        return OpenOutcome::Refused;
    }
    if (!inDirectory) {
        const profile::ImportResult imported =
            profile::ImportProfileFile(directory_, shownPath.toStdString(), list_, files());
        switch (imported.outcome) {
        case profile::ImportResult::Outcome::Imported:
            break;
        case profile::ImportResult::Outcome::Duplicate:
            showEditorMessage(this,
                              editorMessage(profile::kDuplicateFileNameId, fromStd(imported.name)),
                              MessageIcon::Stop);
            return OpenOutcome::Refused;
        case profile::ImportResult::Outcome::Failed:
            reportFailure(profile::kImportFailedId, imported.error);
            return OpenOutcome::Refused;
        }
    }
    // The directory is scanned afresh: the file may have come after the last scan.
    refreshList();
    // If the name is not listed after the rescan, the selection stays as refreshList left it.
    if (const int index = list_.find(fileName); index >= 0) {
        list_.select(index);
    }
    showSelection();
    loadSelection();
    return inDirectory ? OpenOutcome::Selected : OpenOutcome::Imported;
}

void CProfilePage::exportProfile() {
    // The export copies from the profile directory, so unsaved edits are saved or reverted first,
    // and a failed save stops it.
    if (list_.selection() < 0 || !savePrompt(true)) {
        return;
    }
    const QString target =
        dialogs_->chooseExportFile(this, QDir(QDir::homePath()).filePath(currentFileName_));
    if (target.isEmpty()) {
        return;
    }
    if (const platform::IoResult exported = profile::ExportProfileFile(
            directory_, currentFileName_.toStdString(), target.toStdString(), files());
        !exported) {
        reportFailure(profile::kExportFailedId, exported.error);
    }
}

} // namespace profilekit
