#include "LineScope.h"

#include "CChartApp.h"
#include "CMainFrame.h"
#include "CHistoryView.h"
#include "CommandIcons.h"
#include "HistoryCommand.h"
#include "StringTable.h"
#include "platform/PlatformInfo.h"
#include "platform/SingleInstance.h"
#include "platform/settings/RegFileSettingsStore.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>

namespace viewer {

namespace {

void useOffscreenWithoutDisplay() {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
}

void setUpApplication(QApplication& application) {
    application.setApplicationName(QStringLiteral("linescope"));
    application.setApplicationDisplayName(applicationTitle());
    application.setApplicationVersion(QStringLiteral("0.1"));
    application.setDesktopFileName(QStringLiteral("zephrix-linescope"));
    application.setWindowIcon(
        QIcon::fromTheme(QStringLiteral("zephrix-linescope"), commandIcon(IconFace::Application)));
}

// Opens FILE in a main window of a fixed size and writes the window and each
// document window as PNG files into DIR.
int takeScreenshots(CChartApp& app, const QString& directory, const QString& file) {
    CMainFrame& frame = app.createMainFrame(nullptr);
    frame.resize(1600, 1000);
    frame.show();
    if (file.isEmpty()) {
        frame.fileNew();
        if (frame.documents().isEmpty()) {
            std::fprintf(stderr, "linescope: %s\n",
                         frame.statusBar()->currentMessage().toLocal8Bit().constData());
            return 1;
        }
    } else if (frame.openDocumentFile(file) == nullptr) {
        return 1;
    }
    QApplication::processEvents();
    if (!QDir().mkpath(directory)) {
        return 1;
    }
    const QDir out(directory);
    bool written = frame.grab().save(out.filePath(QStringLiteral("main.png")));
    int index = 0;
    for (QMdiSubWindow* window : frame.mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        const QString name = QStringLiteral("window%1.png").arg(++index);
        written = window->grab().save(out.filePath(name)) && written;
    }
    std::printf("%s\n", written ? "written" : "not written");
    return written ? 0 : 1;
}

// A copy started while another runs: its files go to the running copy, which
// opens them and comes forward; this copy ends without a window.
int handOverFiles(const CommandLine& command) {
    // A copy still starting up may take a moment to listen; without files
    // there is only the window to bring forward, which is done already.
    constexpr int kFilesTimeoutMs = 10000;
    constexpr int kForwardTimeoutMs = 2000;
    QStringList arguments;
    if (!command.files.empty()) {
        arguments << QStringLiteral("--");
        for (const std::string& name : command.files) {
            arguments << QString::fromLocal8Bit(name.c_str());
        }
    }
    const int timeoutMs = command.files.empty() ? kForwardTimeoutMs : kFilesTimeoutMs;
    if (CChartApp::handOverToRunningCopy(arguments, timeoutMs)) {
        return 0;
    }
    if (command.files.empty()) {
        return 0; // the running copy was only to come forward
    }
    std::fprintf(stderr, "linescope: the running copy did not answer; %s was not opened\n",
                 command.file().c_str());
    return 1;
}

} // namespace

int runLineScopeWindows(int argc, char** argv, const CommandLine& command) {
    using Kind = CommandLine::Kind;
    const bool interactive = command.kind == Kind::Open || command.kind == Kind::History;
    if (!interactive) {
        useOffscreenWithoutDisplay();
    }
    std::unique_ptr<platform::SettingsStore> settings;
    CChartApp app;
    app.bindLibrary(modem::defaultLibraryCandidates(platform::programDirectory()));

    QApplication application(argc, argv);
    // The windowing library hands the user's number format to the C library;
    // the program's C formats print a period as decimal point in every locale.
    std::setlocale(LC_NUMERIC, "C");
    CChartApp::installTranslations(QLocale());
    setUpApplication(application);
    // The windows go before the application object does.
    struct WindowsGuard {
        CChartApp& app;
        ~WindowsGuard() { app.closeWindows(); }
    } guard{app};
    const QString file = QString::fromLocal8Bit(command.file().c_str());
    switch (command.kind) {
    case Kind::Screenshot:
        return takeScreenshots(app, QString::fromLocal8Bit(command.output.c_str()), file);
    case Kind::Print:
    case Kind::PrintTo: {
        QPrinter printer(QPrinter::HighResolution);
        QString error;
        if (!CChartApp::choosePrinter(printer, QString::fromLocal8Bit(command.printer.c_str()),
                                      error)) {
            std::fprintf(stderr, "linescope: cannot print %s: %s\n", command.file().c_str(),
                         error.toLocal8Bit().constData());
            return 1;
        }
        app.createMainFrame(nullptr);
        return app.printFile(file, printer, std::cerr);
    }
    default:
        break;
    }

    platform::LockFileSingleInstance instance;
    switch (app.claimSingleInstance(instance)) {
    case CChartApp::Start::Run:
        break;
    case CChartApp::Start::AlreadyRunning:
        return handOverFiles(command);
    case CChartApp::Start::Failed:
        return 1;
    }

    settings = platform::openSystemSettings();
    CMainFrame& frame = app.createMainFrame(settings.get());
    // Later starts hand their files over here instead of staying.
    if (!app.listenForLaterCopies()) {
        std::fprintf(stderr, "linescope: files opened later will not come to this window\n");
    }
    // The window manager maximises the frame when it gets to it; the frame
    // takes the screen's size at once so that the first document windows are
    // laid out for it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        frame.setGeometry(screen->availableGeometry());
    }
    frame.showMaximized();
    QApplication::processEvents();

    if (command.kind == Kind::History) {
        frame.openHistoryWindow(file)->showRange(historyRangeNamed(command.historyRange));
        return application.exec();
    }
    QStringList files;
    for (const std::string& name : command.files) {
        files << QString::fromLocal8Bit(name.c_str());
    }
    if (!app.openCommandLineFiles(files)) {
        return 1;
    }
    frame.update();
    return application.exec();
}

} // namespace viewer
