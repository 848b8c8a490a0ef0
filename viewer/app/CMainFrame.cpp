/*
 * Runs the main MDI window, which holds chart, report and history windows; several windows can
 * share one CChartDoc. The constructor builds every command once into actions_, indexed by
 * Command, and then puts them into menus and the toolbar. The menu bar carries two File menus, one
 * for an empty frame and one for a document. updateCommands switches between them by visibility
 * and sets which commands are enabled. It runs when a subwindow is activated, when a view is
 * destroyed, when a title changes and when the Window menu opens. openDocumentFile creates
 * documents and parents them to the frame; each one deletes itself once its last window closes.
 * documentOf finds a document again from the view a subwindow holds.
 */
#include "CMainFrame.h"

#include "CChartDoc.h"
#include "CChartView.h"
#include "CChildFrame.h"
#include "CHistoryView.h"
#include "CMyView.h"
#include "CReportView.h"
#include "CommandIcons.h"
#include "KeyboardLocks.h"
#include "StringTable.h"
#include "panel/history/HistoryStore.h"
#include "viewer/model/SnapshotComparison.h"

#include <optional>
#include <string>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

namespace viewer {

namespace {

// The texts of comparing two snapshots.
QString comparisonText(const char* text) {
    // Translates in the "viewer::Comparison" context, the same context the QT_TRANSLATE_NOOP
    // markers below use, so the extracted texts are found at run time.
    return QCoreApplication::translate("viewer::Comparison", text);
}

// Chart and report views both lead to their document, so several subwindows can give the same
// pointer; a history window or a null window gives null.
CChartDoc* documentOf(QMdiSubWindow* window) {
    if (window == nullptr) {
        return nullptr;
    }
    if (auto* chart = qobject_cast<CChartView*>(window->widget())) {
        return &chart->chartDocument();
    }
    if (auto* report = qobject_cast<CReportView*>(window->widget())) {
        return &report->chartDocument();
    }
    return nullptr;
}

} // namespace

CMainFrame::CMainFrame(modem::ModemLibrary* library, platform::SettingsStore* settings,
                       QWidget* parent)
    : QMainWindow(parent), library_(library), recentFiles_(settings) {
    setWindowTitle(applicationTitle());
    setObjectName(QStringLiteral("CMainFrame"));
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);
    setAcceptDrops(true);

    // The order matters: menus and toolbar look actions up by command, and updateCommands needs
    // the menus to exist.
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    updateRecentFileActions();
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &CMainFrame::updateCommands);
    updateCommands();
}

CMainFrame::~CMainFrame() {
    // The document windows go before the frame's members.
    mdiArea_->closeAllSubWindows();
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        delete window;
    }
}

QAction* CMainFrame::action(Command command) const {
    // Indexed by the command's integer value; createActions and createCompareAction fill the
    // entries.
    return actions_[static_cast<std::size_t>(command)];
}

void CMainFrame::createActions() {
    // One row per command: an empty shortcut and a missing icon leave those unset.
    struct Definition {
        Command command;
        const char* text;
        QKeySequence shortcut;
        std::optional<IconFace> icon;
        const char* statusTip;
    };
    const std::optional<IconFace> none;
    const Definition definitions[] = {
        {Command::New, QT_TR_NOOP("&New"), QKeySequence::New, IconFace::New,
         QT_TR_NOOP("Take a new snapshot of the line")},
        {Command::Open, QT_TR_NOOP("&Open..."), QKeySequence::Open, IconFace::Open,
         QT_TR_NOOP("Open an existing document")},
        {Command::History,
         QT_TR_NOOP("&History..."),
         {},
         none,
         QT_TR_NOOP("Show what the recorder kept of the line over the last hour, day, week or "
                    "month")},
        {Command::Close,
         QT_TR_NOOP("&Close"),
         {},
         IconFace::Close,
         QT_TR_NOOP("Close the active document")},
        {Command::Save, QT_TR_NOOP("&Save"), QKeySequence::Save, IconFace::Save,
         QT_TR_NOOP("Save the active document")},
        {Command::SaveAs,
         QT_TR_NOOP("Save &As..."),
         {},
         none,
         QT_TR_NOOP("Save the active document with a new name")},
        {Command::Print, QT_TR_NOOP("&Print..."), QKeySequence::Print, IconFace::Print,
         QT_TR_NOOP("Print the active document")},
        {Command::PrintPreview,
         QT_TR_NOOP("Print Pre&view"),
         {},
         none,
         QT_TR_NOOP("Display full pages")},
        {Command::PrintSetup,
         QT_TR_NOOP("P&rint Setup..."),
         {},
         none,
         QT_TR_NOOP("Change the printer and printing options")},
        {Command::Send,
         QT_TR_NOOP("Sen&d..."),
         {},
         none,
         QT_TR_NOOP("Send the active document through electronic mail")},
        {Command::Exit, QT_TR_NOOP("E&xit"), QKeySequence::Quit, none,
         QT_TR_NOOP("Quit the application")},
        {Command::Copy, QT_TR_NOOP("&Copy"), QKeySequence::Copy, IconFace::Copy,
         QT_TR_NOOP("Copy the selection and put it on the Clipboard")},
        {Command::Toolbar,
         QT_TR_NOOP("&Toolbar"),
         {},
         none,
         QT_TR_NOOP("Show or hide the toolbar")},
        {Command::StatusBar,
         QT_TR_NOOP("&Status Bar"),
         {},
         none,
         QT_TR_NOOP("Show or hide the status bar")},
        {Command::NewCarrierLoadWindow,
         QT_TR_NOOP("Carrier &Load"),
         {},
         none,
         QT_TR_NOOP("Open a new Carrier Load Window")},
        {Command::NewPowerWindow,
         QT_TR_NOOP("&Power"),
         {},
         none,
         QT_TR_NOOP("Open a new Power Window")},
        {Command::NewReportWindow,
         QT_TR_NOOP("&Report"),
         {},
         IconFace::Report,
         QT_TR_NOOP("Open a new Report Window")},
        {Command::Cascade,
         QT_TR_NOOP("&Cascade"),
         {},
         none,
         QT_TR_NOOP("Arrange windows so they overlap")},
        {Command::Tile,
         QT_TR_NOOP("&Tile"),
         {},
         none,
         QT_TR_NOOP("Arrange windows as non-overlapping tiles")},
        {Command::ArrangeIcons,
         QT_TR_NOOP("&Arrange Icons"),
         {},
         none,
         QT_TR_NOOP("Arrange icons at the bottom of the window")},
        {Command::About,
         QT_TR_NOOP("&About LINESCOPE..."),
         {},
         IconFace::About,
         QT_TR_NOOP("Display program information, version number and copyright")},
    };
    for (const Definition& definition : definitions) {
        // The texts are only marked by QT_TR_NOOP; tr translates them here, at run time.
        auto* action = new QAction(tr(definition.text), this);
        if (!definition.shortcut.isEmpty()) {
            action->setShortcut(definition.shortcut);
        }
        if (definition.icon) {
            action->setIcon(commandIcon(*definition.icon));
        }
        action->setStatusTip(tr(definition.statusTip));
        // CompareWith has no row here; createCompareAction fills its slot because its texts use a
        // different translation context.
        actions_[static_cast<std::size_t>(definition.command)] = action;
    }
    createCompareAction();
    // Replaces the single Copy shortcut set above with two, so Ctrl+Insert copies as well.
    action(Command::Copy)
        ->setShortcuts({QKeySequence::Copy, QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    action(Command::NewReportWindow)->setToolTip(tr("Report Window"));
    // Both bars start shown, so their toggles start checked; createMenus and createToolBar connect
    // them to the bars.
    action(Command::Toolbar)->setCheckable(true);
    action(Command::StatusBar)->setCheckable(true);
    action(Command::Toolbar)->setChecked(true);
    action(Command::StatusBar)->setChecked(true);

    connect(action(Command::New), &QAction::triggered, this, &CMainFrame::fileNew);
    connect(action(Command::Open), &QAction::triggered, this, &CMainFrame::fileOpen);
    connect(action(Command::History), &QAction::triggered, this, &CMainFrame::fileHistory);
    connect(action(Command::Close), &QAction::triggered, this, &CMainFrame::fileClose);
    connect(action(Command::Save), &QAction::triggered, this, &CMainFrame::fileSave);
    connect(action(Command::SaveAs), &QAction::triggered, this, &CMainFrame::fileSaveAs);
    connect(action(Command::Print), &QAction::triggered, this, &CMainFrame::filePrint);
    connect(action(Command::PrintPreview), &QAction::triggered, this,
            &CMainFrame::filePrintPreview);
    connect(action(Command::PrintSetup), &QAction::triggered, this, &CMainFrame::filePrintSetup);
    connect(action(Command::Send), &QAction::triggered, this, &CMainFrame::fileSend);
    // Exit closes the main window, which runs closeEvent.
    connect(action(Command::Exit), &QAction::triggered, this, &QWidget::close);
    connect(action(Command::Copy), &QAction::triggered, this, &CMainFrame::editCopy);
    connect(action(Command::NewCarrierLoadWindow), &QAction::triggered, this,
            &CMainFrame::newCarrierLoadWindow);
    connect(action(Command::NewPowerWindow), &QAction::triggered, this,
            &CMainFrame::newPowerWindow);
    connect(action(Command::NewReportWindow), &QAction::triggered, this,
            &CMainFrame::newReportWindow);
    connect(action(Command::Cascade), &QAction::triggered, mdiArea_, &QMdiArea::cascadeSubWindows);
    connect(action(Command::Tile), &QAction::triggered, this, &CMainFrame::tileWindows);
    connect(action(Command::ArrangeIcons), &QAction::triggered, this, &CMainFrame::arrangeIcons);
    connect(action(Command::About), &QAction::triggered, this, &CMainFrame::about);

    // Each action stays hidden until updateRecentFileActions gives it a path. They all share
    // openRecentFile, which finds its path in the sender's data.
    for (QAction*& recent : recentFileActions_) {
        recent = new QAction(this);
        recent->setVisible(false);
        connect(recent, &QAction::triggered, this, &CMainFrame::openRecentFile);
    }
}

void CMainFrame::createCompareAction() {
    auto* compare = new QAction(
        comparisonText(QT_TRANSLATE_NOOP("viewer::Comparison", "Co&mpare With...")), this);
    compare->setStatusTip(comparisonText(QT_TRANSLATE_NOOP(
        "viewer::Comparison", "Draw a second snapshot over this one and chart the differences")));
    actions_[static_cast<std::size_t>(Command::CompareWith)] = compare;
    connect(compare, &QAction::triggered, this, &CMainFrame::fileCompareWith);
}

namespace {

using Entry = CMainFrame::MenuEntry;
using Slot = CMainFrame::MenuEntry::Slot;
using C = CMainFrame::Command;

// The File menu of an empty frame, and of a frame with a document window.
const std::vector<Entry> kEmptyFileMenu = {C::New,          C::Open,       C::History,
                                           Slot::Separator, C::PrintSetup, Slot::RecentFiles,
                                           Slot::Separator, C::Exit};
// The document menu adds Close, Save, Save As, Compare With, printing and Send to the empty
// frame's entries.
const std::vector<Entry> kDocumentFileMenu = {
    C::New,          C::Open,         C::History,      C::Close,        C::Save,
    C::SaveAs,       C::CompareWith,  Slot::Separator, C::Print,        C::PrintPreview,
    C::PrintSetup,   Slot::Separator, C::Send,         Slot::RecentFiles, Slot::Separator,
    C::Exit};
// createToolBar treats every non-command slot as a separator.
const std::vector<Entry> kToolBar = {C::New,   C::NewReportWindow, C::Open, C::Close,
                                     C::Save,  Slot::Separator,    C::Copy, Slot::Separator,
                                     C::Print, Slot::Separator,    C::About};

} // namespace

const std::vector<CMainFrame::Command>& CMainFrame::documentCommands() {
    // Greyed while no document window is active.
    static const std::vector<Command> commands = {
        Command::Close,        Command::Save, Command::SaveAs, Command::Print,
        Command::PrintPreview, Command::Send, Command::Copy};
    return commands;
}

// Each call adds a new "&File" menu to the bar. The same QAction objects, recent files included,
// appear in both File menus, so enabling an action affects both.
QMenu* CMainFrame::addFileMenu(const std::vector<MenuEntry>& entries) {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    for (const MenuEntry& entry : entries) {
        switch (entry.slot) {
        case MenuEntry::Slot::Command:
            file->addAction(action(entry.command));
            break;
        case MenuEntry::Slot::Separator:
            file->addSeparator();
            break;
        case MenuEntry::Slot::RecentFiles:
            // Each recent-files block starts with its own separator, remembered so
            // updateRecentFileActions can hide it when the list is empty.
            recentFileSeparators_.append(file->addSeparator());
            for (QAction* recent : recentFileActions_) {
                file->addAction(recent);
            }
            break;
        }
    }
    return file;
}

QMenu* CMainFrame::fileMenu() const {
    // Whichever File menu updateCommands left visible.
    return documentFileMenu_->menuAction()->isVisible() ? documentFileMenu_ : emptyFileMenu_;
}

void CMainFrame::createMenus() {
    // The empty frame's menu and the document menu share one menu bar; the
    // menus of the set that does not apply are hidden.
    emptyFileMenu_ = addFileMenu(kEmptyFileMenu);
    documentFileMenu_ = addFileMenu(kDocumentFileMenu);

    editMenu_ = menuBar()->addMenu(tr("&Edit"));
    editMenu_->addAction(action(Command::Copy));

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(action(Command::Toolbar));
    view->addAction(action(Command::StatusBar));
    // The status bar's visibility follows the View menu check.
    connect(action(Command::StatusBar), &QAction::toggled, statusBar(), &QWidget::setVisible);

    windowMenu_ = menuBar()->addMenu(tr("&Window"));
    QMenu* newWindow = windowMenu_->addMenu(tr("&New Window"));
    newWindow->addAction(action(Command::NewCarrierLoadWindow));
    newWindow->addAction(action(Command::NewPowerWindow));
    newWindow->addAction(action(Command::NewReportWindow));
    windowMenu_->addAction(action(Command::Cascade));
    windowMenu_->addAction(action(Command::Tile));
    windowMenu_->addAction(action(Command::ArrangeIcons));
    // Connected in this order, so the enabled states are refreshed before updateWindowList
    // rebuilds the window entries.
    connect(windowMenu_, &QMenu::aboutToShow, this, &CMainFrame::updateCommands);
    connect(windowMenu_, &QMenu::aboutToShow, this, &CMainFrame::updateWindowList);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(action(Command::About));
}

void CMainFrame::createToolBar() {
    toolBar_ = addToolBar(tr("Toolbar"));
    QToolBar* toolBar = toolBar_;
    toolBar->setObjectName(QStringLiteral("ToolBar128"));
    // The command icons are drawn at 16 by 16 pixels.
    toolBar->setIconSize(QSize(16, 16));
    for (const Entry& entry : kToolBar) {
        if (entry.slot == Slot::Command) {
            toolBar->addAction(action(entry.command));
        } else {
            toolBar->addSeparator();
        }
    }
    connect(action(Command::Toolbar), &QAction::toggled, toolBar, &QWidget::setVisible);
    // The link runs both ways: the View menu toggle shows or hides the bar, and the bar being
    // hidden or shown in another way updates the check.
    connect(toolBar, &QToolBar::visibilityChanged, action(Command::Toolbar), &QAction::setChecked);
}

void CMainFrame::createStatusBar() {
    // Caps Lock, Num Lock and Scroll Lock; each pane is as wide as its text.
    const char* const names[] = {QT_TR_NOOP("CAP"), QT_TR_NOOP("NUM"), QT_TR_NOOP("SCRL")};
    // One label per indicator; names gives them in the same order as the on flags in
    // updateLockIndicators.
    for (std::size_t i = 0; i < lockIndicators_.size(); ++i) {
        auto* label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        const QString name = tr(names[i]);
        // Sized for the text plus 8 pixels, so the pane keeps its width while its text is cleared.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(name) + 8);
        // The translated name is kept on the label so updateLockIndicators can restore it when the
        // lock comes on.
        label->setProperty("indicator", name);
        statusBar()->addPermanentWidget(label);
        lockIndicators_[i] = label;
    }
    statusBar()->showMessage(tr("Ready"));
    updateLockIndicators();
    // Filters events for the whole application, so a key released in any window refreshes the
    // indicators.
    qApp->installEventFilter(this);
}

void CMainFrame::updateLockIndicators() {
    // When the lock state cannot be queried, every indicator is left blank.
    const std::optional<KeyboardLocks> locks = queryKeyboardLocks();
    const bool on[] = {locks && locks->capsLock, locks && locks->numLock,
                       locks && locks->scrollLock};
    for (std::size_t i = 0; i < lockIndicators_.size(); ++i) {
        lockIndicators_[i]->setText(on[i] ? lockIndicators_[i]->property("indicator").toString()
                                          : QString());
    }
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    // Key releases and the application being activated are the moments when a lock may have
    // changed; the event is never consumed.
    if (event->type() == QEvent::KeyRelease || event->type() == QEvent::ApplicationActivate) {
        updateLockIndicators();
    }
    return QMainWindow::eventFilter(watched, event);
}

QStringList CMainFrame::recentFiles() const {
    QStringList files;
    for (const std::string& file : recentFiles_.files()) {
        files << QString::fromStdString(file);
    }
    return files;
}

CChartDoc* CMainFrame::activeDocument() const {
    return documentOf(mdiArea_->activeSubWindow());
}

// Each document appears once, even when several of its windows are open.
QList<CChartDoc*> CMainFrame::documents() const {
    QList<CChartDoc*> result;
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        CChartDoc* document = documentOf(window);
        if (document != nullptr && !result.contains(document)) {
            result.append(document);
        }
    }
    return result;
}

CChildFrame* CMainFrame::addWindow(QWidget* view) {
    auto* frame = new CChildFrame(view);
    // The frame becomes the view's parent; the MDI area adopts the frame.
    mdiArea_->addSubWindow(frame);
    // The view clears its back-pointer as it goes; the commands are updated after.
    connect(view, &QObject::destroyed, this, &CMainFrame::updateCommands, Qt::QueuedConnection);
    frame->show();
    // The new frame becomes active, so the commands are updated for it here.
    mdiArea_->setActiveSubWindow(frame);
    updateCommands();
    return frame;
}

CChildFrame* CMainFrame::openChartWindow(CChartDoc& document, ChartKind kind) {
    // Must be set before the view is built, because the CChartView constructor reads it.
    document.nextChartKind = kind;
    auto* view = new CChartView(document);
    CChildFrame* frame = addWindow(view);
    const QSize area = mdiArea_->viewport()->size();
    // Three fifths of the viewport, at least 480 by 320: a 1000 by 700 viewport gives 600 by 420.
    frame->resize(std::max(480, area.width() * 3 / 5), std::max(320, area.height() * 3 / 5));
    return frame;
}

CChildFrame* CMainFrame::openReportWindow(CChartDoc& document) {
    auto* view = new CReportView(document);
    CChildFrame* frame = addWindow(view);
    // A square frame showing 39 lines of the report font.
    const int side = view->frameSide();
    frame->resize(side, side);
    return frame;
}

CChildFrame* CMainFrame::openDifferenceWindow(CChartDoc& document, ChartKind kind) {
    document.nextChartKind = kind;
    // Not resized here; placeComparisonWindows sets its geometry.
    auto* view = new CChartView(document, CChartView::Role::Difference);
    return addWindow(view);
}

// Returns false when no document window is active or the comparison fails. Otherwise it opens any
// missing difference windows, lays out the four charts, and restores the window that was active
// before.
bool CMainFrame::compareActiveDocumentWith(const QString& path) {
    CChartDoc* document = activeDocument();
    if (document == nullptr) {
        return false;
    }
    QString error;
    // On failure, error holds the document's reason, which is shown in the message.
    if (!document->compareWith(path, error)) {
        showMessage(comparisonText(
                        QT_TRANSLATE_NOOP("viewer::Comparison", "Cannot compare %1 with %2.\n%3"))
                        .arg(document->title(), QDir::toNativeSeparators(path), error));
        return false;
    }
    // Taken before addWindow, which activates each new frame.
    QMdiSubWindow* active = mdiArea_->activeSubWindow();
    if (document->carrierLoadDifferenceView == nullptr) {
        openDifferenceWindow(*document, ChartKind::CarrierLoad);
    }
    if (document->powerDifferenceView == nullptr) {
        openDifferenceWindow(*document, ChartKind::Power);
    }
    placeComparisonWindows(*document);
    if (active != nullptr) {
        mdiArea_->setActiveSubWindow(active);
    }
    const LineSnapshot& second = document->comparisonSnapshot();
    // Only the near-end modulation is compared; snapshots of different modulations are still
    // compared, and the status bar says how.
    if (second.nearEndLineData().modulation != document->snapshot().nearEndLineData().modulation) {
        statusBar()->showMessage(
            comparisonText(
                QT_TRANSLATE_NOOP("viewer::Comparison",
                                  "%1 was taken with %2 and %3 with %4; their carriers are "
                                  "compared one for one."))
                .arg(document->title(),
                     QString::fromStdString(modulationName(document->snapshot())),
                     document->comparisonTitle(), QString::fromStdString(modulationName(second))));
    } else {
        // Replaces a modulation notice left by an earlier comparison.
        statusBar()->showMessage(tr("Ready"));
    }
    return true;
}

void CMainFrame::placeComparisonWindows(CChartDoc& document) {
    // The charts with the second snapshot over them on the left, wider for
    // their two-row legends; the differences on the right; each kind in its
    // row. The document's other windows stay behind them.
    const QSize area = mdiArea_->viewport()->size();
    // The view's parent is its MDI frame; a closed view, whose pointer is null, gives no frame and
    // is skipped.
    const auto frameOf = [](QWidget* view) {
        return view != nullptr ? qobject_cast<QMdiSubWindow*>(view->parentWidget()) : nullptr;
    };
    // For a 1000 by 800 viewport, the left column is 550 wide, the right one 450, and each row 400
    // high.
    const int leftWidth = area.width() * 11 / 20;
    const int rowHeight = area.height() / 2;
    const struct {
        QMdiSubWindow* window;
        QRect place;
    } places[] = {
        {frameOf(document.carrierLoadView), {0, 0, leftWidth, rowHeight}},
        {frameOf(document.powerView), {0, rowHeight, leftWidth, rowHeight}},
        {frameOf(document.carrierLoadDifferenceView),
         {leftWidth, 0, area.width() - leftWidth, rowHeight}},
        {frameOf(document.powerDifferenceView),
         {leftWidth, rowHeight, area.width() - leftWidth, rowHeight}},
    };
    for (const auto& place : places) {
        if (place.window != nullptr) {
            // Restored first, so a minimized or maximized frame takes the new geometry.
            place.window->showNormal();
            place.window->setGeometry(place.place);
            // Raised so the four windows sit in front of the document's other windows.
            place.window->raise();
        }
    }
}

void CMainFrame::fileCompareWith() {
    CChartDoc* document = activeDocument();
    if (document == nullptr) {
        return;
    }
    QFileDialog dialog(this,
                       comparisonText(QT_TRANSLATE_NOOP("viewer::Comparison", "Compare %1 With"))
                           .arg(document->title()));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(documentFilters());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        // Only the first selected file is used; the dialog allows one existing file.
        compareActiveDocumentWith(dialog.selectedFiles().constFirst());
    }
}

// An empty path acquires a new snapshot from the library; any other path opens that file. Returns
// the document, or null after a failure has been reported.
CChartDoc* CMainFrame::openDocumentFile(const QString& path) {
    // Parented to the frame but held by the unique_ptr, so a failed open deletes it on return.
    auto document = std::make_unique<CChartDoc>(this);
    if (path.isEmpty()) {
        // The counter moves on only after a successful acquisition, so a failed attempt leaves it
        // unchanged and the next attempt passes the same value.
        const AcquisitionResult result = document->newDocument(library_, untitledCount_ + 1);
        if (!result) {
            statusBar()->showMessage(
                tr("No new document: %1")
                    .arg(QString::fromStdString(describeAcquisitionFailure(result))));
            return nullptr;
        }
        ++untitledCount_;
    } else {
        QString error;
        if (!document->openDocument(path, error)) {
            showMessage(
                tr("Cannot open the document %1.\n%2").arg(QDir::toNativeSeparators(path), error));
            return nullptr;
        }
        // Stored as an absolute path, so the entry still opens after the working directory
        // changes.
        recentFiles_.add(QFileInfo(path).absoluteFilePath().toStdString());
        updateRecentFileActions();
    }
    CChartDoc* opened = document.release();
    // The document deletes itself once its last window has closed.
    connect(opened, &CChartDoc::lastWindowClosed, opened, &QObject::deleteLater);
    // A title change can alter the main window title, so the commands and title are refreshed.
    connect(opened, &CChartDoc::titleChanged, this, &CMainFrame::updateCommands);
    CChildFrame* load = openChartWindow(*opened, ChartKind::CarrierLoad);
    CChildFrame* power = openChartWindow(*opened, ChartKind::Power);
    // An opened file also gets a report window and the fixed layout; a new snapshot gets only its
    // two charts, which fileNew tiles.
    if (!path.isEmpty()) {
        placeDocumentWindows(load, power, openReportWindow(*opened));
    }
    statusBar()->showMessage(tr("Ready"));
    return opened;
}

void CMainFrame::placeDocumentWindows(QMdiSubWindow* load, QMdiSubWindow* power,
                                      QMdiSubWindow* report) {
    // The report keeps its square frame at the right; the charts share the
    // rest of the frame, one above the other. A frame too small for that
    // leaves the windows where the area put them.
    const QSize area = mdiArea_->viewport()->size();
    // For a 1200 by 800 viewport and a 500-pixel report, the charts get 700 by 400 each and the
    // report 500 by 500. An 800-wide viewport would leave only 300 for the charts, so nothing is
    // moved.
    const int side = report->width();
    const int chartWidth = area.width() - side;
    if (chartWidth < 400 || area.height() < 300) {
        return;
    }
    const int chartHeight = area.height() / 2;
    load->setGeometry(0, 0, chartWidth, chartHeight);
    power->setGeometry(0, chartHeight, chartWidth, chartHeight);
    report->setGeometry(chartWidth, 0, side, std::min(side, area.height()));
}

void CMainFrame::fileNew() {
    // Tiles every visible window, not just the new document's.
    if (openDocumentFile(QString()) != nullptr) {
        tileWindows();
    }
}

void CMainFrame::fileOpen() {
    QFileDialog dialog(this, tr("Open"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Cleared on purpose, so the dialog is not in read-only mode.
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setNameFilters(documentFilters());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        openDocumentFile(dialog.selectedFiles().constFirst());
    }
}

void CMainFrame::fileHistory() {
    openHistoryWindow(QString());
}

CHistoryView* CMainFrame::openHistoryWindow(const QString& database) {
    // An empty argument means the store's default history path.
    const QString path =
        database.isEmpty() ? QString::fromStdString(history::defaultHistoryPath()) : database;
    auto* view = new CHistoryView(path);
    CChildFrame* frame = addWindow(view);
    // The main title includes the history range, so a range change refreshes it.
    connect(view, &CHistoryView::titleChanged, this, &CMainFrame::updateCommands);
    frame->setWindowTitle(view->windowTitleText());
    const QSize area = mdiArea_->viewport()->size();
    // Covers the whole viewport, with at least 640 by 560 when the viewport is smaller.
    frame->setGeometry(0, 0, std::max(640, area.width()), std::max(560, area.height()));
    updateCommands();
    return view;
}

CHistoryView* CMainFrame::activeHistoryView() const {
    QMdiSubWindow* window = mdiArea_->activeSubWindow();
    return window != nullptr ? qobject_cast<CHistoryView*>(window->widget()) : nullptr;
}

void CMainFrame::fileClose() {
    // A history window closes alone; it has no document.
    if (activeHistoryView() != nullptr) {
        mdiArea_->activeSubWindow()->close();
        return;
    }
    CChartDoc* document = activeDocument();
    if (document == nullptr) {
        return;
    }
    // Every window of the active document closes; the last one to close makes the document delete
    // itself.
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        if (documentOf(window) == document) {
            window->close();
        }
    }
}

bool CMainFrame::saveDocument(CChartDoc& document, const QString& path) {
    QString error;
    // On failure, error holds the reason, which is shown with the native form of the path.
    if (!document.saveDocument(path, error)) {
        showMessage(
            tr("Cannot save the document %1.\n%2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    recentFiles_.add(QFileInfo(path).absoluteFilePath().toStdString());
    updateRecentFileActions();
    return true;
}

bool CMainFrame::fileSave() {
    CChartDoc* document = activeDocument();
    if (document == nullptr) {
        return false;
    }
    // A document that has never been saved has no path, so Save asks for one.
    if (document->path().isEmpty()) {
        return fileSaveAs();
    }
    return saveDocument(*document, document->path());
}

bool CMainFrame::fileSaveAs() {
    CChartDoc* document = activeDocument();
    if (document == nullptr) {
        return false;
    }
    const QString suggested =
        document->path().isEmpty() ? document->title() + QStringLiteral(".cht") : document->path();
    QString path = QFileDialog::getSaveFileName(this, tr("Save As"), suggested,
                                                documentFilters().constFirst());
    if (path.isEmpty()) {
        return false;
    }
    // The extension is added only when the name has none: "report" becomes "report.cht", while
    // "report.txt" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".cht");
    }
    return saveDocument(*document, path);
}

void CMainFrame::filePrint() {
    if (CHistoryView* history = activeHistoryView()) {
        // A history window prints on a single page, so only page 1 can be chosen.
        QPrintDialog dialog(&printer_, this);
        dialog.setMinMax(1, 1);
        if (dialog.exec() == QDialog::Accepted && !history->print(printer_)) {
            showMessage(tr("The document could not be printed."));
        }
        return;
    }
    CChartDoc* document = activeDocument();
    if (document == nullptr) {
        return;
    }
    // Built for this print only; it supplies the page count and does the printing.
    const CMyView pages(*document);
    // Every print starts with all pages; the range chosen here is used once.
    forgetPageRange();
    QPrintDialog dialog(&printer_, this);
    dialog.setMinMax(1, pages.pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Read after the dialog, before the range is cleared again, so the next print or preview
    // starts with all pages. Without a range, first is 1 and last is 0.
    const bool ranged = printer_.printRange() == QPrinter::PageRange;
    const int first = ranged ? printer_.fromPage() : 1;
    const int last = ranged ? printer_.toPage() : 0;
    forgetPageRange();
    if (!accepted) {
        return;
    }
    printer_.setDocName(document->title());
    // The page numbers are the ones chosen in the dialog, not whatever the printer kept.
    if (!pages.print(printer_, first, last)) {
        showMessage(tr("The document could not be printed."));
    }
}

void CMainFrame::forgetPageRange() {
    // A page range left on printer_ would carry over into the next print or preview.
    printer_.setPrintRange(QPrinter::AllPages);
    printer_.setFromTo(0, 0);
}

void CMainFrame::filePrintPreview() {
    if (CHistoryView* history = activeHistoryView()) {
        QPrintPreviewDialog preview(&printer_, this);
        preview.setWindowTitle(tr("Print Preview - %1").arg(history->windowTitleText()));
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                [history](QPrinter* printer) { history->print(*printer); });
        preview.resize(size() * 4 / 5);
        preview.exec();
        return;
    }
    CChartDoc* document = activeDocument();
    if (document == nullptr) {
        return;
    }
    const CMyView pages(*document);
    forgetPageRange();
    QPrintPreviewDialog preview(&printer_, this);
    preview.setWindowTitle(tr("Print Preview - %1").arg(document->title()));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&pages](QPrinter* printer) { pages.print(*printer); });
    preview.resize(size() * 4 / 5);
    preview.exec();
}

void CMainFrame::filePrintSetup() {
    // The print dialog without the choices of one print: the printer, its
    // properties and the paper, kept for the prints that follow.
    QPrintDialog dialog(&printer_, this);
    dialog.setWindowTitle(tr("Print Setup"));
    // Replaces the option set, so no page range is offered, only printing to file and the page
    // size.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // Relabels the OK button where the dialog has a button box; if none is found, the label is
    // left as it is.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
            ok->setText(tr("OK"));
        }
    }
    dialog.exec();
    // A range set in this dialog is not kept for later prints.
    forgetPageRange();
}

void CMainFrame::fileSend() {
    CChartDoc* document = activeDocument();
    if (document == nullptr) {
        return;
    }
    // The mail client attaches the document as a file; an unsaved one is
    // written to a private temporary folder first.
    QString path = document->path();
    if (path.isEmpty()) {
        // One temporary folder is kept for the frame's later sends; a new one is made only if
        // there is none or the old one is invalid.
        if (sentFiles_ == nullptr || !sentFiles_->isValid()) {
            sentFiles_ = std::make_unique<QTemporaryDir>();
        }
        if (!sentFiles_->isValid()) {
            showMessage(sentFiles_->errorString());
            return;
        }
        path = sentFiles_->filePath(document->title() + QStringLiteral(".cht"));
        QString error;
        // A new document that holds only the snapshot is written to the temporary file; the active
        // document itself keeps no path.
        CChartDoc copy;
        copy.setSnapshot(document->snapshot());
        if (!copy.saveDocument(path, error)) {
            showMessage(error);
            return;
        }
    }
    // A mailStarter_ set on the frame replaces the xdg-email call. The process is started
    // detached, so the frame does not wait for the mail client.
    const bool started = mailStarter_ ? mailStarter_(path)
                                      : QProcess::startDetached(QStringLiteral("xdg-email"),
                                                                {QStringLiteral("--attach"), path});
    if (!started) {
        showMessage(tr("No mail program could be started."));
    }
}

void CMainFrame::showMessage(const QString& text) {
    // A messageSink_ takes every message in place of the warning box.
    if (messageSink_) {
        messageSink_(text);
        return;
    }
    QMessageBox::warning(this, applicationTitle(), text);
}

void CMainFrame::editCopy() {
    QMdiSubWindow* window = mdiArea_->activeSubWindow();
    if (window == nullptr) {
        return;
    }
    // Each view kind has its own copy; any other widget copies nothing.
    if (auto* chart = qobject_cast<CChartView*>(window->widget())) {
        chart->copy();
    } else if (auto* report = qobject_cast<CReportView*>(window->widget())) {
        report->copy();
    } else if (auto* history = qobject_cast<CHistoryView*>(window->widget())) {
        history->copy();
    }
}

void CMainFrame::newCarrierLoadWindow() {
    CChartDoc* document = activeDocument();
    // Opens a window only if the document has no carrier load window; updateCommands greys the
    // command in that case.
    if (document != nullptr && document->carrierLoadView == nullptr) {
        openChartWindow(*document, ChartKind::CarrierLoad);
    }
}

void CMainFrame::newPowerWindow() {
    CChartDoc* document = activeDocument();
    if (document != nullptr && document->powerView == nullptr) {
        openChartWindow(*document, ChartKind::Power);
    }
}

void CMainFrame::newReportWindow() {
    CChartDoc* document = activeDocument();
    if (document != nullptr && document->reportView == nullptr) {
        openReportWindow(*document);
    }
}

// Stacks the visible, non-minimized windows in full-width rows in creation order: with three
// windows in a 900-high viewport, each is 300 high at tops 0, 300 and 600. Any remainder of the
// division is left empty at the bottom.
void CMainFrame::tileWindows() {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (window->isVisible() && !window->isMinimized()) {
            windows.append(window);
        }
    }
    if (windows.isEmpty()) {
        return;
    }
    const QSize area = mdiArea_->viewport()->size();
    const int height = area.height() / static_cast<int>(windows.size());
    int top = 0;
    for (QMdiSubWindow* window : windows) {
        window->showNormal();
        window->setGeometry(0, top, area.width(), height);
        top += height;
    }
}

// Lines the minimized windows up along the bottom edge from the left. In a 500-wide viewport,
// icons 160 wide go to 0, 160 and 320, and the fourth starts again at 0. The first icon of a row
// always stays at its position, even when it is wider than the viewport.
void CMainFrame::arrangeIcons() {
    const QSize area = mdiArea_->viewport()->size();
    int left = 0;
    for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (window->isMinimized()) {
            const QSize size = window->size();
            if (left > 0 && left + size.width() > area.width()) {
                left = 0;
            }
            window->move(left, area.height() - size.height());
            left += size.width();
        }
    }
}

void CMainFrame::about() {
    QMessageBox box(this);
    box.setWindowTitle(applicationTitle());
    box.setIconPixmap(windowIcon().pixmap(32, 32));
    box.setText(QStringLiteral("<b>%1</b>").arg(applicationTitle()));
    // The application version is filled in from the QCoreApplication setting.
    box.setInformativeText(tr("LINESCOPE %1 shows the operational data of the ADSL line.")
                               .arg(QCoreApplication::applicationVersion()));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void CMainFrame::updateCommands() {
    CChartDoc* document = activeDocument();
    const bool hasDocument = document != nullptr;
    CHistoryView* history = activeHistoryView();
    // A history window counts as a window for the menus but not as a document.
    const bool hasWindow = hasDocument || history != nullptr;
    // Commands that do not apply are greyed; the menus switch sets.
    for (Command command : documentCommands()) {
        action(command)->setEnabled(hasDocument);
    }
    // A history window closes, prints and copies; it is no file to save or send.
    if (history != nullptr) {
        for (Command command :
             {Command::Close, Command::Print, Command::PrintPreview, Command::Copy}) {
            action(command)->setEnabled(true);
        }
    }
    // Exactly one of the two File menus is visible. Edit and Window appear only while a document
    // or history window is active.
    emptyFileMenu_->menuAction()->setVisible(!hasWindow);
    documentFileMenu_->menuAction()->setVisible(hasWindow);
    editMenu_->menuAction()->setVisible(hasWindow);
    windowMenu_->menuAction()->setVisible(hasWindow);
    // Comparing starts from a chart window of a document that holds data.
    QMdiSubWindow* active = mdiArea_->activeSubWindow();
    auto* chart = active != nullptr ? qobject_cast<CChartView*>(active->widget()) : nullptr;
    // Only the plain chart of a document holding a valid snapshot can start a comparison; a
    // difference chart cannot.
    action(Command::CompareWith)
        ->setEnabled(chart != nullptr && chart->role() == CChartView::Role::Chart &&
                     document != nullptr && document->snapshot().isValid());
    action(Command::NewCarrierLoadWindow)
        ->setEnabled(hasDocument && document->carrierLoadView == nullptr);
    action(Command::NewPowerWindow)->setEnabled(hasDocument && document->powerView == nullptr);
    action(Command::NewReportWindow)->setEnabled(hasDocument && document->reportView == nullptr);
    const QString title = applicationTitle();
    if (history != nullptr) {
        setWindowTitle(title + QStringLiteral(" - ") + history->windowTitleText());
    } else {
        setWindowTitle(hasDocument ? title + QStringLiteral(" - ") + document->title() : title);
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Documents are never modified, so closing asks nothing.
    mdiArea_->closeAllSubWindows();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // The drag is accepted when at least one URL is a local file; otherwise it is left unaccepted
    // and the drop is refused.
    if (event->mimeData()->hasUrls()) {
        for (const QUrl& url : event->mimeData()->urls()) {
            if (url.isLocalFile()) {
                event->acceptProposedAction();
                return;
            }
        }
    }
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    activateWindow();
    for (const QUrl& url : urls) {
        if (url.isLocalFile()) {
            // Each local file is opened separately; a file that fails reports its own message and
            // does not stop the rest.
            openDocumentFile(url.toLocalFile());
        }
    }
}

void CMainFrame::updateRecentFileActions() {
    const std::vector<std::string>& files = recentFiles_.files();
    for (std::size_t i = 0; i < recentFileActions_.size(); ++i) {
        QAction* recent = recentFileActions_[i];
        if (i < files.size()) {
            const QString path = QString::fromStdString(files[i]);
            // The first file, "/data/Line1.cht", shows as "&1 Line1.cht"; its full path is kept in
            // the data for openRecentFile and shown in native form as the status tip.
            recent->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
            recent->setData(path);
            recent->setStatusTip(QDir::toNativeSeparators(path));
            recent->setVisible(true);
        } else {
            // Actions beyond the stored list are hidden.
            recent->setVisible(false);
        }
    }
    for (QAction* separator : recentFileSeparators_) {
        // The separators in both File menus are hidden while the list is empty.
        separator->setVisible(!files.empty());
    }
}

void CMainFrame::updateWindowList() {
    // The open windows follow the commands, the active one checked.
    qDeleteAll(windowListActions_);
    windowListActions_.clear();
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty()) {
        return;
    }
    windowListActions_.append(windowMenu_->addSeparator());
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        QAction* entry = windowMenu_->addAction(
            QStringLiteral("&%1 %2").arg(++number).arg(window->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(window == mdiArea_->activeSubWindow());
        // The QPointer becomes null if the window is deleted while the menu entry still exists,
        // and the entry then does nothing.
        connect(entry, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(window)] {
            if (window) {
                mdiArea_->setActiveSubWindow(window);
            }
        });
        windowListActions_.append(entry);
    }
}

void CMainFrame::openRecentFile() {
    if (auto* recent = qobject_cast<QAction*>(sender())) {
        const QString path = recent->data().toString();
        // A file that no longer opens is taken off the recent list, after the failure has been
        // reported.
        if (openDocumentFile(path) == nullptr) {
            recentFiles_.remove(path.toStdString());
            updateRecentFileActions();
        }
    }
}

} // namespace viewer
