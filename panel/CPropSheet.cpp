#include "CPropSheet.h"

#include "CDefectPage.h"
#include "CErrorPage.h"
#include "CInfoPage.h"
#include "COperPage.h"
#include "CPanelApp.h"
#include "CPlaceholderPage.h"
#include "CSetupPage.h"
#include "CStatePage.h"
#include "CTestPage.h"
#include "panel/core/PanelSettings.h"
#include "platform/ShutdownBroadcastListener.h"

#include <algorithm>
#include <mutex>

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace linkpanel {

namespace {

struct PageInfo {
    int dialogId;
    const char* title;
};

// The pages after Defects that are not built yet, in their order on the sheet.
constexpr PageInfo kLaterPages[] = {
    {107, QT_TRANSLATE_NOOP("linkpanel::CPropSheet", "Test")},
    {105, QT_TRANSLATE_NOOP("linkpanel::CPropSheet", "Setup")},
    {106, QT_TRANSLATE_NOOP("linkpanel::CPropSheet", "Information")},
};

CPropertyPage* makeLaterPage(CPanelApp& app, const PageInfo& info) {
    switch (info.dialogId) {
    case CTestPage::kDialogId:
        return new CTestPage(app);
    case CInfoPage::kDialogId:
        return new CInfoPage(app);
    case CSetupPage::kDialogId:
        return new CSetupPage(app);
    default:
        return new CPlaceholderPage(app, info.dialogId, CPropSheet::tr(info.title));
    }
}

std::int32_t showCmdOf(Qt::WindowStates states) {
    if (states & Qt::WindowMinimized) {
        return showcmd::kMinimized;
    }
    if (states & Qt::WindowMaximized) {
        return showcmd::kMaximized;
    }
    return showcmd::kNormal;
}

} // namespace

CPropSheet::CPropSheet(CPanelApp& app, const QString& caption, QWidget* parent, int selectedPage)
    : QDialog(parent), app_(app), selectedPage_(selectedPage) {
    setWindowTitle(caption);
    setWindowIcon(QIcon(QStringLiteral(":/linkpanel/icon/1000.png")));
    setObjectName(QStringLiteral("linkpanelSheet"));

    // The closing flag belongs to one sheet: clear from its creation on.
    app_.setClosing(false);
    app_.modem().InitAdsl();

    tabs_ = new QTabWidget;
    statePage_ = new CStatePage(app_);
    addPage(statePage_);
    addPage(new COperPage(app_));
    addPage(new CErrorPage(app_));
    addPage(new CDefectPage(app_));
    for (const PageInfo& info : kLaterPages) {
        addPage(makeLaterPage(app_, info));
    }
    connect(tabs_, &QTabWidget::currentChanged, this, &CPropSheet::onTabChanged);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                    QDialogButtonBox::Apply);
    buttons_->button(QDialogButtonBox::Apply)->setEnabled(false);
    connect(buttons_->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &CPropSheet::onOk);
    connect(buttons_->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this,
            &QDialog::reject);
    connect(buttons_->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &CPropSheet::onApply);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons_);

    app_.ReadSettings();
    if (app_.onTop()) {
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }

    listener_ = new platform::ShutdownBroadcastListener(this);
    connect(listener_, &platform::ShutdownBroadcastListener::shutdownRequested, this,
            &QWidget::close);
    if (auto* guiApp = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(guiApp, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { onLoggingOff(); });
        // The session manager ends the session with the application's quit;
        // a log-off that is cancelled never sends it.
        guiApp->installEventFilter(this);
    }
}

CPropSheet::~CPropSheet() {
    destroySheet();
    // The caller thread ends with the sheet; the pages go after it.
    app_.modemCaller().finish();
}

void CPropSheet::addPage(CPropertyPage* page) {
    pages_.push_back(page);
    tabs_->addTab(page, page->title());
    connect(page, &CPropertyPage::modifiedChanged, this, &CPropSheet::updateApplyButton);
}

void CPropSheet::updateApplyButton() {
    const bool anyModified = std::any_of(
        pages_.begin(), pages_.end(), [](const CPropertyPage* page) { return page->isModified(); });
    buttons_->button(QDialogButtonBox::Apply)->setEnabled(anyModified);
}

bool CPropSheet::applyAllPages() {
    bool applied = true;
    for (CPropertyPage* page : pages_) {
        applied = page->applyChanges() && applied;
    }
    return applied;
}

CPropertyPage* CPropSheet::page(int index) const {
    if (index < 0 || index >= pageCount()) {
        return nullptr;
    }
    return pages_[static_cast<std::size_t>(index)];
}

void CPropSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shownOnce_) {
        return;
    }
    shownOnce_ = true;
    RestorePlacement();
    if (tabs_->currentIndex() != selectedPage_) {
        tabs_->setCurrentIndex(selectedPage_); // activates it through onTabChanged
    } else {
        onTabChanged(selectedPage_);
    }
}

bool CPropSheet::setActivePage(int index) {
    if (page(index) == nullptr) {
        return false;
    }
    tabs_->setCurrentIndex(index);
    return activePage_ == page(index);
}

void CPropSheet::onTabChanged(int index) {
    if (revertingTab_ || destroyed_) {
        return;
    }
    CPropertyPage* next = page(index);
    if (next == activePage_) {
        return;
    }
    if (activePage_ != nullptr && !activePage_->deactivatePage()) {
        revertingTab_ = true;
        tabs_->setCurrentWidget(activePage_);
        revertingTab_ = false;
        return;
    }
    activePage_ = next;
    if (activePage_ != nullptr) {
        activePage_->activatePage();
    }
}

void CPropSheet::onOk() {
    if (activePage_ != nullptr && !activePage_->deactivatePage()) {
        return;
    }
    if (!applyAllPages()) {
        if (activePage_ != nullptr) {
            activePage_->activatePage();
        }
        return;
    }
    accept();
}

bool CPropSheet::onApply() {
    return applyAllPages();
}

void CPropSheet::done(int result) {
    destroySheet();
    QDialog::done(result);
}

void CPropSheet::destroySheet() {
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    // From here on no refresh works: the flag is set before the lock is taken,
    // so a refresh waiting for the lock finds it set.
    app_.setClosing(true);
    for (CPropertyPage* page : pages_) {
        page->sheetClosing();
    }
    // The library calls in flight end before the library does: queued
    // refreshes find the flag and do nothing, the Test page's stop is sent,
    // a call that is running is waited for, never abandoned. The stop worker
    // runs meanwhile, so the two waits together last as long as the longer.
    // No lock is held here: a refresh waiting for the applet lock must get it
    // to see the flag.
    app_.modemCaller().waitIdle();
    {
        std::lock_guard lock(app_.appletLock());
        statePage_->waitForStopWorker();
        app_.modem().ExitAdsl();
    }
    if (activePage_ != nullptr) {
        activePage_->deactivatePage();
    }
    // A sheet that was never on the screen has no position worth keeping;
    // one closed by the end of the session saved it when the log-off began.
    if (sessionEnding_) {
        writeLogonEntry(app_.settings());
    } else if (shownOnce_) {
        SavePlacement();
    }
}

void CPropSheet::onLoggingOff() {
    loggingOff_ = true;
    SavePlacement();
}

bool CPropSheet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit && loggingOff_) {
        sessionEnding_ = true;
    }
    return QDialog::eventFilter(watched, event);
}

WindowPlacement CPropSheet::currentPlacement() const {
    WindowPlacement placement;
    placement.showCmd = showCmdOf(windowState());
    // The normal rectangle is the outer frame; a maximised or minimised window
    // keeps the one it will return to.
    QRect normal = frameGeometry();
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) {
        const QRect restored = normalGeometry();
        if (restored.isValid()) {
            normal = QRect(restored.topLeft() - (geometry().topLeft() - pos()), normal.size());
        }
    }
    placement.normal = {normal.left(), normal.top(), normal.left() + normal.width(),
                        normal.top() + normal.height()};
    return placement;
}

void CPropSheet::RestorePlacement() {
    ScreenMetrics screen;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        screen.width = primary->geometry().width();
        screen.height = primary->geometry().height();
    }
    const int icon = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    screen.iconWidth = icon;
    screen.iconHeight = icon;

    const RestoredPlacement restored = restorePlacement(
        currentPlacement(), readSavedPlacement(app_.settings()), screen, app_.startupShowCmd());
    app_.setStartupShowCmd(restored.startupShowCmd);
    applyPlacement(restored.placement);
}

void CPropSheet::applyPlacement(const WindowPlacement& placement) {
    const QPoint topLeft(placement.normal.left, placement.normal.top);
    if (topLeft != frameGeometry().topLeft()) {
        move(topLeft);
    }
    switch (placement.showCmd) {
    case showcmd::kMinimized:
    case showcmd::kMinimize:
    case showcmd::kShowMinNoActive:
    case showcmd::kForceMinimize:
        setWindowState(windowState() | Qt::WindowMinimized);
        break;
    case showcmd::kMaximized:
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        break;
    default:
        // Hidden (0) is not applied: a modal sheet that cannot be seen could
        // not be closed. Everything else shows the normal window.
        break;
    }
}

void CPropSheet::SavePlacement() {
    const WindowPlacement placement = currentPlacement();
    SavedPlacement saved;
    saved.showCmd = placement.showCmd;
    saved.left = placement.normal.left;
    saved.top = placement.normal.top;
    writeSavedPlacement(app_.settings(), saved, loggingOff_);
}

} // namespace linkpanel
