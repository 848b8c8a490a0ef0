/*
 * Runs the viewer around its main frame: binds the modem library, keeps one copy per desktop
 * through a named lock and a hand-over server that passes later copies' file arguments to the
 * running one, and builds the frame with a listener that closes it on the shutdown broadcast.
 * createMainFrame must come before listenForLaterCopies, openCommandLineFiles and printFile, which
 * use the frame. The frame is given library(), so the windows go before the library is unloaded.
 */
#include "CChartApp.h"

#include "CChartDoc.h"
#include "CMainFrame.h"
#include "CMyView.h"
#include "StringTable.h"
#include "platform/InstanceHandOver.h"
#include "platform/Translations.h"
#include "platform/ShutdownBroadcastListener.h"
#include "platform/SingleInstance.h"
#include "viewer/model/CommandLine.h"
#include "viewer/model/SnapshotAcquisition.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

namespace viewer {

CChartApp::CChartApp() = default;

CChartApp::~CChartApp() {
    // The windows go before the library is released.
    closeWindows();
    // From here library() returns null, before the unload.
    allBound_ = false;
    library_.unload();
}

bool CChartApp::installTranslations(const QLocale& locale) {
    return platform::installProgramTranslations(locale, QStringLiteral("linescope"),
                                                QStringLiteral(":/i18n/linescope"));
}

void CChartApp::closeWindows() {
    // Reset in the reverse order of creation: the hand-over server and the shutdown listener go
    // before the frame they deliver to.
    handOver_.reset();
    listener_.reset();
    frame_.reset();
}

void CChartApp::bindLibrary(const std::vector<std::string>& candidates) {
    // Cleared first, so a failed load leaves library() null.
    allBound_ = false;
    if (!library_.loadFirst(candidates)) {
        return;
    }
    allBound_ = true;
    // The running AND means one unbound entry point leaves allBound_ false whatever follows.
    for (std::string_view name : kViewerEntryPoints) {
        allBound_ = allBound_ && library_.bound(name);
    }
}

modem::ModemLibrary* CChartApp::library() {
    return allBound_ ? &library_ : nullptr;
}

CChartApp::Start CChartApp::claimSingleInstance(platform::SingleInstance& instance) {
    // A claim that fails, or any result not listed, ends at Start::Failed.
    switch (instance.claim(kSingleInstanceName)) {
    case platform::SingleInstance::Claim::Created:
        return Start::Run;
    case platform::SingleInstance::Claim::AlreadyExists:
        // The running copy's caption is in the language this copy speaks too.
        instance.activateWindowByCaptionPrefix(applicationTitle().toStdString(),
                                               platform::WindowShow::Maximized);
        return Start::AlreadyRunning;
    case platform::SingleInstance::Claim::Failed:
        break;
    }
    return Start::Failed;
}

bool CChartApp::listenForLaterCopies() {
    handOver_ = std::make_unique<platform::InstanceHandOverServer>();
    // The frame is the connection's context, so arguments are no longer delivered once the frame
    // is gone.
    QObject::connect(handOver_.get(), &platform::InstanceHandOverServer::argumentsReceived,
                     frame_.get(), [this](const QStringList& arguments, const QString& folder) {
                         openHandedOverArguments(arguments, folder);
                     });
    return handOver_->listen(kSingleInstanceName);
}

bool CChartApp::handOverToRunningCopy(const QStringList& arguments, int timeoutMs) {
    // The current folder travels with the arguments so the running copy can resolve relative names
    // against it.
    return platform::handArgumentsOver(kSingleInstanceName, arguments, QDir::currentPath(),
                                       timeoutMs);
}

void CChartApp::openHandedOverArguments(const QStringList& arguments,
                                        const QString& workingDirectory) {
    if (frame_ == nullptr) {
        return;
    }
    std::vector<std::string> words;
    for (const QString& argument : arguments) {
        words.push_back(argument.toStdString());
    }
    // The later copy passes only commands that open files; a file is named
    // as it was given there.
    const CommandLine command = parseCommandLine(words);
    if (command.kind == CommandLine::Kind::Open) {
        // Each name is made absolute against the sender's folder and cleaned: folder /home/u/docs
        // with ../a.cht gives /home/u/a.cht; an absolute name stays as given.
        const QDir folder(workingDirectory);
        for (const std::string& file : command.files) {
            frame_->openDocumentFile(
                QDir::cleanPath(folder.absoluteFilePath(QString::fromStdString(file))));
        }
    }
    // The window comes forward whether or not a file opened; a minimized one comes back maximized.
    if (frame_->isMinimized()) {
        frame_->showMaximized();
    }
    frame_->raise();
    frame_->activateWindow();
}

CMainFrame& CChartApp::createMainFrame(platform::SettingsStore* settings) {
    // The frame gets library(), null when an entry point is missing.
    frame_ = std::make_unique<CMainFrame>(library(), settings);
    listener_ = std::make_unique<platform::ShutdownBroadcastListener>();
    QObject::connect(listener_.get(), &platform::ShutdownBroadcastListener::shutdownRequested,
                     frame_.get(), &QWidget::close);
    return *frame_;
}

bool CChartApp::openCommandLineFiles(const QStringList& files) {
    if (files.isEmpty()) {
        frame_->fileNew();
        return true;
    }
    bool opened = false;
    for (const QString& file : files) {
        // The open is on the left so every file is tried even after one has opened; one file that
        // opens is enough for true.
        opened = frame_->openDocumentFile(file) != nullptr || opened;
    }
    return opened;
}

bool CChartApp::choosePrinter(QPrinter& printer, const QString& name, QString& error) {
    if (name.isEmpty()) {
        const QPrinterInfo fallback = QPrinterInfo::defaultPrinter();
        if (fallback.isNull()) {
            // The error text tells no printers at all apart from no default.
            error = QPrinterInfo::availablePrinterNames().isEmpty()
                        ? QStringLiteral("no printer is set up")
                        : QStringLiteral("no default printer is set");
            return false;
        }
        printer.setPrinterName(fallback.printerName());
    } else {
        if (!QPrinterInfo::availablePrinterNames().contains(name)) {
            error = QStringLiteral("there is no printer named %1").arg(name);
            return false;
        }
        printer.setPrinterName(name);
    }
    // Output goes to the chosen printer rather than to a file.
    printer.setOutputFormat(QPrinter::NativeFormat);
    return true;
}

int CChartApp::printFile(const QString& file, QPrinter& printer, std::ostream& err) {
    // Nobody is at the windows: a file that cannot be opened is told on err.
    frame_->setMessageSink([&err](const QString& text) {
        err << "linescope: "
            << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).toLocal8Bit().constData()
            << '\n';
    });
    CChartDoc* document = frame_->openDocumentFile(file);
    frame_->setMessageSink({});
    if (document == nullptr) {
        return 1;
    }
    printer.setDocName(document->title());
    if (!CMyView(*document).print(printer)) {
        // For PDF output the failure names the output file, otherwise the printer.
        const QString where = printer.outputFormat() == QPrinter::PdfFormat
                                  ? printer.outputFileName()
                                  : printer.printerName();
        err << "linescope: " << file.toLocal8Bit().constData() << " could not be printed on "
            << where.toLocal8Bit().constData() << '\n';
        return 1;
    }
    return 0;
}

} // namespace viewer
