#include "CMainFrame.h"

#include "CChartDoc.h"
#include "CChartView.h"
#include "CChildFrame.h"
#include "CMyView.h"
#include "CReportView.h"
#include "CommandIcons.h"
#include "KeyboardLocks.h"

#include <optional>
#include <string>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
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
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

namespace viewer {

namespace {

const QString kFileFilters = QStringLiteral(
    "ADSL Modem Operational Data (*.cht);;ADSL Modem Operational Data (*.txt) (*.cht)");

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
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    setObjectName(QStringLiteral("CMainFrame"));
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);
    setAcceptDrops(true);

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
    return actions_[static_cast<std::size_t>(command)];
}

void CMainFrame::createActions() {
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
        auto* action = new QAction(tr(definition.text), this);
        if (!definition.shortcut.isEmpty()) {
            action->setShortcut(definition.shortcut);
        }
        if (definition.icon) {
            action->setIcon(commandIcon(*definition.icon));
        }
        action->setStatusTip(tr(definition.statusTip));
        actions_[static_cast<std::size_t>(definition.command)] = action;
    }
    action(Command::Copy)
        ->setShortcuts({QKeySequence::Copy, QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    action(Command::NewReportWindow)->setToolTip(tr("Report Window"));
    action(Command::Toolbar)->setCheckable(true);
    action(Command::StatusBar)->setCheckable(true);
    action(Command::Toolbar)->setChecked(true);
    action(Command::StatusBar)->setChecked(true);

    connect(action(Command::New), &QAction::triggered, this, &CMainFrame::fileNew);
    connect(action(Command::Open), &QAction::triggered, this, &CMainFrame::fileOpen);
    connect(action(Command::Close), &QAction::triggered, this, &CMainFrame::fileClose);
    connect(action(Command::Save), &QAction::triggered, this, &CMainFrame::fileSave);
    connect(action(Command::SaveAs), &QAction::triggered, this, &CMainFrame::fileSaveAs);
    connect(action(Command::Print), &QAction::triggered, this, &CMainFrame::filePrint);
    connect(action(Command::PrintPreview), &QAction::triggered, this,
            &CMainFrame::filePrintPreview);
    connect(action(Command::PrintSetup), &QAction::triggered, this, &CMainFrame::filePrintSetup);
    connect(action(Command::Send), &QAction::triggered, this, &CMainFrame::fileSend);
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

    for (QAction*& recent : recentFileActions_) {
        recent = new QAction(this);
        recent->setVisible(false);
        connect(recent, &QAction::triggered, this, &CMainFrame::openRecentFile);
    }
}

void CMainFrame::createMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    for (Command command :
         {Command::New, Command::Open, Command::Close, Command::Save, Command::SaveAs}) {
        file->addAction(action(command));
    }
    file->addSeparator();
    for (Command command : {Command::Print, Command::PrintPreview, Command::PrintSetup}) {
        file->addAction(action(command));
    }
    file->addSeparator();
    file->addAction(action(Command::Send));
    recentFileSeparator_ = file->addSeparator();
    for (QAction* recent : recentFileActions_) {
        file->addAction(recent);
    }
    file->addSeparator();
    file->addAction(action(Command::Exit));

    editMenu_ = menuBar()->addMenu(tr("&Edit"));
    editMenu_->addAction(action(Command::Copy));

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(action(Command::Toolbar));
    view->addAction(action(Command::StatusBar));
    connect(action(Command::StatusBar), &QAction::toggled, statusBar(), &QWidget::setVisible);

    windowMenu_ = menuBar()->addMenu(tr("&Window"));
    QMenu* newWindow = windowMenu_->addMenu(tr("&New Window"));
    newWindow->addAction(action(Command::NewCarrierLoadWindow));
    newWindow->addAction(action(Command::NewPowerWindow));
    newWindow->addAction(action(Command::NewReportWindow));
    windowMenu_->addAction(action(Command::Cascade));
    windowMenu_->addAction(action(Command::Tile));
    windowMenu_->addAction(action(Command::ArrangeIcons));
    connect(windowMenu_, &QMenu::aboutToShow, this, &CMainFrame::updateCommands);
    connect(windowMenu_, &QMenu::aboutToShow, this, &CMainFrame::updateWindowList);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(action(Command::About));
}

void CMainFrame::createToolBar() {
    QToolBar* toolBar = addToolBar(tr("Toolbar"));
    toolBar->setObjectName(QStringLiteral("ToolBar128"));
    toolBar->setIconSize(QSize(16, 16));
    for (Command command :
         {Command::New, Command::NewReportWindow, Command::Open, Command::Close, Command::Save}) {
        toolBar->addAction(action(command));
    }
    toolBar->addSeparator();
    toolBar->addAction(action(Command::Copy));
    toolBar->addSeparator();
    toolBar->addAction(action(Command::Print));
    toolBar->addSeparator();
    toolBar->addAction(action(Command::About));
    connect(action(Command::Toolbar), &QAction::toggled, toolBar, &QWidget::setVisible);
    connect(toolBar, &QToolBar::visibilityChanged, action(Command::Toolbar), &QAction::setChecked);
}

void CMainFrame::createStatusBar() {
    const char* const names[] = {"CAP", "NUM", "SCRL"};
    for (std::size_t i = 0; i < lockIndicators_.size(); ++i) {
        auto* label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 8);
        label->setProperty("indicator", QString::fromLatin1(names[i]));
        statusBar()->addPermanentWidget(label);
        lockIndicators_[i] = label;
    }
    statusBar()->showMessage(tr("Ready"));
    updateLockIndicators();
    qApp->installEventFilter(this);
}

void CMainFrame::updateLockIndicators() {
    const std::optional<KeyboardLocks> locks = queryKeyboardLocks();
    const bool on[] = {locks && locks->capsLock, locks && locks->numLock,
                       locks && locks->scrollLock};
    for (std::size_t i = 0; i < lockIndicators_.size(); ++i) {
        lockIndicators_[i]->setText(on[i] ? lockIndicators_[i]->property("indicator").toString()
                                          : QString());
    }
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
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
    mdiArea_->addSubWindow(frame);
    // The view clears its back-pointer as it goes; the commands are updated after.
    connect(view, &QObject::destroyed, this, &CMainFrame::updateCommands, Qt::QueuedConnection);
    frame->show();
    mdiArea_->setActiveSubWindow(frame);
    updateCommands();
    return frame;
}

CChildFrame* CMainFrame::openChartWindow(CChartDoc& document, ChartKind kind) {
    document.nextChartKind = kind;
    auto* view = new CChartView(document);
    CChildFrame* frame = addWindow(view);
    const QSize area = mdiArea_->viewport()->size();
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

CChartDoc* CMainFrame::openDocumentFile(const QString& path) {
    auto document = std::make_unique<CChartDoc>(this);
    if (path.isEmpty()) {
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
        recentFiles_.add(QFileInfo(path).absoluteFilePath().toStdString());
        updateRecentFileActions();
    }
    CChartDoc* opened = document.release();
    connect(opened, &CChartDoc::lastWindowClosed, opened, &QObject::deleteLater);
    connect(opened, &CChartDoc::titleChanged, this, &CMainFrame::updateCommands);
    CChildFrame* load = openChartWindow(*opened, ChartKind::CarrierLoad);
    CChildFrame* power = openChartWindow(*opened, ChartKind::Power);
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
    if (openDocumentFile(QString()) != nullptr) {
        tileWindows();
    }
}

void CMainFrame::fileOpen() {
    QFileDialog dialog(this, tr("Open"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setNameFilters(kFileFilters.split(QStringLiteral(";;")));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        openDocumentFile(dialog.selectedFiles().constFirst());
    }
}

void CMainFrame::fileClose() {
    CChartDoc* document = activeDocument();
    if (document == nullptr) {
        return;
    }
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        if (documentOf(window) == document) {
            window->close();
        }
    }
}

bool CMainFrame::saveDocument(CChartDoc& document, const QString& path) {
    QString error;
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
                                                kFileFilters.section(QStringLiteral(";;"), 0, 0));
    if (path.isEmpty()) {
        return false;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".cht");
    }
    return saveDocument(*document, path);
}

void CMainFrame::filePrint() {
    CChartDoc* document = activeDocument();
    if (document == nullptr) {
        return;
    }
    const CMyView pages(*document);
    QPrintDialog dialog(&printer_, this);
    dialog.setMinMax(1, pages.pageCount());
    dialog.setFromTo(1, pages.pageCount());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (!pages.print(printer_)) {
        showMessage(tr("The document could not be printed."));
    }
}

void CMainFrame::filePrintPreview() {
    CChartDoc* document = activeDocument();
    if (document == nullptr) {
        return;
    }
    const CMyView pages(*document);
    QPrintPreviewDialog preview(&printer_, this);
    preview.setWindowTitle(tr("Print Preview - %1").arg(document->title()));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&pages](QPrinter* printer) { pages.print(*printer); });
    preview.resize(size() * 4 / 5);
    preview.exec();
}

void CMainFrame::filePrintSetup() {
    QPageSetupDialog dialog(&printer_, this);
    dialog.exec();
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
        if (sentFiles_ == nullptr || !sentFiles_->isValid()) {
            sentFiles_ = std::make_unique<QTemporaryDir>();
        }
        if (!sentFiles_->isValid()) {
            showMessage(sentFiles_->errorString());
            return;
        }
        path = sentFiles_->filePath(document->title() + QStringLiteral(".cht"));
        QString error;
        CChartDoc copy;
        copy.setSnapshot(document->snapshot());
        if (!copy.saveDocument(path, error)) {
            showMessage(error);
            return;
        }
    }
    const bool started = mailStarter_ ? mailStarter_(path)
                                      : QProcess::startDetached(QStringLiteral("xdg-email"),
                                                                {QStringLiteral("--attach"), path});
    if (!started) {
        showMessage(tr("No mail program could be started."));
    }
}

void CMainFrame::showMessage(const QString& text) {
    if (messageSink_) {
        messageSink_(text);
        return;
    }
    QMessageBox::warning(this, QString::fromLatin1(kApplicationTitle), text);
}

void CMainFrame::editCopy() {
    QMdiSubWindow* window = mdiArea_->activeSubWindow();
    if (window == nullptr) {
        return;
    }
    if (auto* chart = qobject_cast<CChartView*>(window->widget())) {
        chart->copy();
    } else if (auto* report = qobject_cast<CReportView*>(window->widget())) {
        report->copy();
    }
}

void CMainFrame::newCarrierLoadWindow() {
    CChartDoc* document = activeDocument();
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
    box.setWindowTitle(QString::fromLatin1(kApplicationTitle));
    box.setIconPixmap(windowIcon().pixmap(32, 32));
    box.setText(QStringLiteral("<b>%1</b>").arg(QString::fromLatin1(kApplicationTitle)));
    box.setInformativeText(tr("LINESCOPE %1 shows the operational data of the ADSL line.")
                               .arg(QCoreApplication::applicationVersion()));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void CMainFrame::updateCommands() {
    CChartDoc* document = activeDocument();
    const bool hasDocument = document != nullptr;
    for (Command command : {Command::Close, Command::Save, Command::SaveAs, Command::Print,
                            Command::PrintPreview, Command::Send}) {
        action(command)->setVisible(hasDocument);
        action(command)->setEnabled(hasDocument);
    }
    editMenu_->menuAction()->setVisible(hasDocument);
    windowMenu_->menuAction()->setVisible(hasDocument);
    action(Command::Copy)->setEnabled(hasDocument);
    action(Command::NewCarrierLoadWindow)
        ->setEnabled(hasDocument && document->carrierLoadView == nullptr);
    action(Command::NewPowerWindow)->setEnabled(hasDocument && document->powerView == nullptr);
    action(Command::NewReportWindow)->setEnabled(hasDocument && document->reportView == nullptr);
    const QString title = QString::fromLatin1(kApplicationTitle);
    setWindowTitle(hasDocument ? title + QStringLiteral(" - ") + document->title() : title);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Documents are never modified, so closing asks nothing.
    mdiArea_->closeAllSubWindows();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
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
            recent->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
            recent->setData(path);
            recent->setStatusTip(QDir::toNativeSeparators(path));
            recent->setVisible(true);
        } else {
            recent->setVisible(false);
        }
    }
    if (recentFileSeparator_ != nullptr) {
        recentFileSeparator_->setVisible(!files.empty());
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
        if (openDocumentFile(path) == nullptr) {
            recentFiles_.remove(path.toStdString());
            updateRecentFileActions();
        }
    }
}

} // namespace viewer
