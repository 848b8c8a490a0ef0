#pragma once

#include "CEditorPage.h"
#include "editor/profile/ProfileList.h"
#include "platform/files/SystemDirectory.h"

#include <memory>
#include <string>

#include <QString>

namespace platform {
class FileSystem;
class SettingsStore;
} // namespace platform

namespace Ui {
class ProfilePage;
}

namespace profilekit {

class ProfileFileDialogs;

// Where the Profile page finds its directory and files.
struct ProfileStoreAccess {
    const platform::SettingsStore* settings = nullptr; // machine settings; null: none
    platform::DirectoryEnvironment environment = platform::DirectoryEnvironment::fromProcess();
    platform::FileSystem* files = nullptr; // null: the real file system
};

// The Profile page (dialog 200): the profile files of the profile directory
// with their descriptions in two linked lists, and New, Edit, Delete, Import
// and Export. It loads the selected profile into the shared model, holds the
// save prompt, and tells the sheet its title and whether the editing pages
// belong in it.
//
// Every failure of the file system is reported with its reason; a profile
// whose save failed stays modified and stays loaded.
class CProfilePage : public CEditorPage {
    Q_OBJECT

public:
    CProfilePage(EditorState& state, ProfileStoreAccess store, QWidget* parent = nullptr);
    ~CProfilePage() override;

    void transferToControls() override; // loads the selection
    bool transferFromControls() override;

    // Re-resolves the directory, rescans it and selects the first profile.
    void refreshList();
    // Reads the selected profile unless it is the one loaded, and shows it.
    void loadSelection();
    // Nothing unless a profile is loaded and modified. With ask, the user
    // chooses between saving and reverting to the file; without, it is saved.
    // False when the save failed: the profile stays loaded and modified.
    bool savePrompt(bool ask);

    // The user picks the entry at index in either list.
    void selectProfile(int index);
    void newProfile();
    void editDescription();
    void deleteProfile();
    void importProfiles();
    void exportProfile();

    // A profile file opened from outside the editor (its command line, the
    // file manager, a second start): selected when it lies in the profile
    // directory, else offered for import and selected once imported.
    enum class OpenOutcome { Selected, Imported, NotImported, Refused };
    OpenOutcome openProfileFile(const QString& path);

    const profile::ProfileList& list() const { return list_; }
    const std::string& directory() const { return directory_; }
    const QString& currentFileName() const { return currentFileName_; }
    QString sheetTitle() const;

    // Replaces the open and save dialogs (the page keeps the object).
    void setFileDialogs(std::unique_ptr<ProfileFileDialogs> dialogs);

signals:
    void sheetTitleChanged(const QString& title);
    void editingPagesWanted(bool show);

protected:
    void onInitialise() override;

private:
    platform::FileSystem& files() const;
    std::string currentPath() const;
    void revert();
    void fillLists();
    void showSelection();
    void updateButtons();
    void announceTitle();
    void reportFailure(int messageId, const std::string& reason);
    void takeFileSelection();

    std::unique_ptr<Ui::ProfilePage> ui_;
    ProfileStoreAccess store_;
    std::unique_ptr<ProfileFileDialogs> dialogs_;
    profile::ProfileList list_;
    std::string directory_;
    QString currentFileName_;
    bool fileSelectionPending_ = false;
    bool changingSelection_ = false;
};

} // namespace profilekit
