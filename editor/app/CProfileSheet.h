#pragma once

#include "CProfilePage.h"

#include <functional>
#include <vector>

#include <QDialog>

class QAction;
class QDialogButtonBox;
class QPushButton;
class QTabWidget;

namespace profilekit {

class CEditorPage;
class EditorState;

// Makes the four editing pages (Modulation, ATM, Encapsulation, Network, in
// that order) on the shared state.
using EditingPageFactory = std::function<std::vector<CEditorPage*>(EditorState&)>;

// The editor's sheet: the Profile page, and the editing pages while a profile
// is selected. OK and Apply let the visible page check its controls, then
// save a modified profile without asking; Cancel and the close box discard.
// Apply is enabled while the profile is modified, and also as soon as a field
// of the visible editing page is typed in (its value reaches the model when
// the page is left or Apply is pressed), never for a read-only profile.
// "&About..." is the Help button of the button row and the item of the
// sheet's context menu.
class CProfileSheet : public QDialog {
    Q_OBJECT

public:
    CProfileSheet(EditorState& state, ProfileStoreAccess store, EditingPageFactory factory,
                  QWidget* parent = nullptr);
    ~CProfileSheet() override;

    CProfilePage* profilePage() const { return profilePage_; }
    // The pages in the sheet, in tab order.
    std::vector<CEditorPage*> pages() const;
    CEditorPage* activePage() const { return activePage_; }
    // Makes the page at index the visible one; false when the visible page
    // refuses to be left.
    bool setActivePage(int index);
    QTabWidget* tabs() const { return tabs_; }
    QPushButton* applyButton() const;

    // Adds the editing pages behind the Profile page, or removes them.
    void showEditingPages(bool show);
    bool editingPagesShown() const { return pagesShown_; }

    // The visible page checks and transfers its controls, then a modified
    // profile is saved. False when the page refused or the save failed.
    bool applyChanges();

    // Opens a profile file given from outside (see CProfilePage::openProfileFile)
    // on the Profile page, which becomes the visible one. Refused when the
    // visible page refuses to be left.
    CProfilePage::OpenOutcome openProfileFile(const QString& path);

public slots:
    void showAboutBox();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onTabChanged(int index);
    void activate(CEditorPage* page);
    void watchFields(CEditorPage* page);
    void onFieldChanged(CEditorPage* page);
    void onOk();

    EditorState& state_;
    EditingPageFactory factory_;
    QTabWidget* tabs_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    CProfilePage* profilePage_ = nullptr;
    std::vector<CEditorPage*> editingPages_;
    CEditorPage* activePage_ = nullptr;
    bool pagesShown_ = false;
    bool changingTabs_ = false;
    bool activating_ = false;
    bool shownOnce_ = false;
};

} // namespace profilekit
