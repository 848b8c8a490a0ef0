/*
 * Hosts the pages as tabs of a dialog and enforces the page protocol: when the visible tab
 * changes, onTabChanged asks the active page to deactivate, puts the tab back if it refuses, and
 * otherwise activates the new page. The Profile page's signals drive the window title and whether
 * the factory-made editing pages are among the tabs. Apply and OK deactivate the visible page,
 * save through the Profile page without asking, and activate a visible editing page again.
 * changingTabs_ and activating_ keep tab and text changes made by the code from counting as the
 * user's.
 */
#include "CProfileSheet.h"

#include "CEditorPage.h"
#include "EditorDialogs.h"
#include "EditorState.h"
#include "EditorText.h"
#include "editor/profile/EditorStrings.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace profilekit {

CProfileSheet::CProfileSheet(EditorState& state, ProfileStoreAccess store,
                             EditingPageFactory factory, QWidget* parent)
    : QDialog(parent), state_(state), factory_(std::move(factory)) {
    setObjectName(QStringLiteral("profileSheet"));
    setWindowTitle(applicationTitle());
    setWindowIcon(QIcon(QStringLiteral(":/profilekit/icon/128.png")));

    tabs_ = new QTabWidget;
    // Created without a parent; addTab reparents it into the tab widget.
    profilePage_ = new CProfilePage(state_, std::move(store));
    tabs_->addTab(profilePage_, profilePage_->title());
    connect(tabs_, &QTabWidget::currentChanged, this, &CProfileSheet::onTabChanged);
    connect(profilePage_, &CProfilePage::sheetTitleChanged, this, &QWidget::setWindowTitle);
    connect(profilePage_, &CProfilePage::editingPagesWanted, this,
            &CProfileSheet::showEditingPages);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                    QDialogButtonBox::Apply);
    const QString aboutText = editorText(profile::kAboutMenuId);
    // With no about text there is neither a Help button nor a context menu.
    if (!aboutText.isEmpty()) {
        QPushButton* about = buttons_->addButton(aboutText, QDialogButtonBox::HelpRole);
        about->setObjectName(QStringLiteral("aboutButton"));
        about->setAutoDefault(false);
        connect(about, &QPushButton::clicked, this, &CProfileSheet::showAboutBox);
        auto* aboutAction = new QAction(aboutText, this);
        connect(aboutAction, &QAction::triggered, this, &CProfileSheet::showAboutBox);
        addAction(aboutAction);
        setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    QPushButton* apply = applyButton();
    apply->setEnabled(state_.modified());
    // Apply follows the modified flag; onFieldChanged can enable it earlier, and applyChanges sets
    // it again afterwards.
    connect(&state_, &EditorState::modifiedChanged, apply, &QWidget::setEnabled);
    connect(buttons_->button(QDialogButtonBox::Ok), &QPushButton::clicked, this,
            &CProfileSheet::onOk);
    connect(buttons_->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this,
            &QDialog::reject);
    connect(apply, &QPushButton::clicked, this, &CProfileSheet::applyChanges);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons_);
}

CProfileSheet::~CProfileSheet() = default;

QPushButton* CProfileSheet::applyButton() const {
    return buttons_->button(QDialogButtonBox::Apply);
}

std::vector<CEditorPage*> CProfileSheet::pages() const {
    std::vector<CEditorPage*> shown;
    for (int i = 0; i < tabs_->count(); ++i) {
        // The cast holds because the only tabs ever added are the Profile page and the factory's
        // pages.
        shown.push_back(static_cast<CEditorPage*>(tabs_->widget(i)));
    }
    return shown;
}

void CProfileSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first activation waits for the first show, so the first page is initialised when the
    // sheet appears, not when it is built.
    if (!shownOnce_) {
        shownOnce_ = true;
        onTabChanged(tabs_->currentIndex());
    }
}

void CProfileSheet::showEditingPages(bool show) {
    if (show == pagesShown_) {
        return;
    }
    // Adding and removing tabs fires currentChanged; changingTabs_ makes onTabChanged ignore
    // those, and the active page is settled once at the end.
    changingTabs_ = true;
    if (show) {
        // With a null factory the list stays empty and showing adds no tabs.
        if (editingPages_.empty() && factory_) {
            // Made once; removing a page from the sheet keeps it for later.
            editingPages_ = factory_(state_);
            for (CEditorPage* page : editingPages_) {
                watchFields(page);
            }
        }
        for (CEditorPage* page : editingPages_) {
            tabs_->addTab(page, page->title());
        }
    } else {
        for (CEditorPage* page : editingPages_) {
            // The active page is forgotten without being deactivated; the check at the end then
            // activates whichever tab is current.
            if (page == activePage_) {
                activePage_ = nullptr;
            }
            tabs_->removeTab(tabs_->indexOf(page));
            // removeTab does not delete the widget, so the page is hidden and kept in
            // editingPages_ for the next show.
            page->hide();
        }
    }
    pagesShown_ = show;
    changingTabs_ = false;
    if (shownOnce_ && activePage_ == nullptr) {
        onTabChanged(tabs_->currentIndex());
    }
}

bool CProfileSheet::setActivePage(int index) {
    if (index < 0 || index >= tabs_->count()) {
        return false;
    }
    tabs_->setCurrentIndex(index);
    // If the tab was already current, currentChanged does not fire, so activation is started here
    // when no page is active.
    if (activePage_ == nullptr) {
        onTabChanged(index);
    }
    // Comparing with the tab's widget tells whether the old page refused, since activePage_ then
    // still names it.
    return activePage_ == tabs_->widget(index);
}

void CProfileSheet::onTabChanged(int index) {
    if (changingTabs_) {
        return;
    }
    auto* next = static_cast<CEditorPage*>(tabs_->widget(index));
    if (next == activePage_) {
        return;
    }
    // On refusal the tab bar is moved back to the refusing page, with changingTabs_ set so that
    // move is not handled as a new change.
    if (activePage_ != nullptr && !activePage_->deactivatePage()) {
        changingTabs_ = true;
        tabs_->setCurrentWidget(activePage_);
        changingTabs_ = false;
        return;
    }
    activePage_ = next;
    activate(activePage_);
}

void CProfileSheet::activate(CEditorPage* page) {
    if (page == nullptr) {
        return;
    }
    // Filling the controls is no edit.
    activating_ = true;
    page->activatePage();
    activating_ = false;
}

void CProfileSheet::watchFields(CEditorPage* page) {
    for (QLineEdit* field : page->findChildren<QLineEdit*>()) {
        // textChanged, not textEdited: assistive technology sets the text
        // without typing it.
        connect(field, &QLineEdit::textChanged, this, [this, page] { onFieldChanged(page); });
    }
}

void CProfileSheet::onFieldChanged(CEditorPage* page) {
    // Text set while a page is being filled, on a page that is not visible, or in a read-only
    // profile does not enable Apply.
    if (!activating_ && page == activePage_ && !state_.readOnly()) {
        applyButton()->setEnabled(true);
    }
}

bool CProfileSheet::applyChanges() {
    if (activePage_ != nullptr && !activePage_->deactivatePage()) {
        return false;
    }
    // Without asking: a modified profile is written, and an unmodified one returns true at once.
    const bool saved = profilePage_->savePrompt(false);
    if (activePage_ != profilePage_) {
        // The page stays the visible one and shows the model again.
        activate(activePage_);
    }
    // Apply goes back to the modified flag, which a successful save has cleared.
    applyButton()->setEnabled(state_.modified());
    return saved;
}

void CProfileSheet::onOk() {
    if (applyChanges()) {
        accept();
    }
}

CProfilePage::OpenOutcome CProfileSheet::openProfileFile(const QString& path) {
    // Switching to the Profile page deactivates the visible page first; a refusal stops the open.
    if (!setActivePage(tabs_->indexOf(profilePage_))) {
        return CProfilePage::OpenOutcome::Refused;
    }
    return profilePage_->openProfileFile(path);
}

void CProfileSheet::showAboutBox() {
    CAboutBox box(this);
    box.exec();
}

} // namespace profilekit
