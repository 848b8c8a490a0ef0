#include "CChartApp.h"

#include "CChartDoc.h"
#include "CMainFrame.h"
#include "CMyView.h"
#include "platform/ShutdownBroadcastListener.h"
#include "platform/SingleInstance.h"
#include "viewer/model/SnapshotAcquisition.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTranslator>

namespace viewer {

CChartApp::CChartApp() = default;

CChartApp::~CChartApp() {
    // The windows go before the library is released.
    closeWindows();
    allBound_ = false;
    library_.unload();
}

bool CChartApp::installTranslations(const QLocale& locale) {
    QCoreApplication* application = QCoreApplication::instance();
    auto* own = new QTranslator(application);
    if (!own->load(locale, QStringLiteral("linescope"), QStringLiteral("_"),
                   QStringLiteral(":/i18n/linescope"))) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return true;
}

void CChartApp::closeWindows() {
    listener_.reset();
    frame_.reset();
}

void CChartApp::bindLibrary(const std::vector<std::string>& candidates) {
    allBound_ = false;
    if (!library_.loadFirst(candidates)) {
        return;
    }
    allBound_ = true;
    for (std::string_view name : kViewerEntryPoints) {
        allBound_ = allBound_ && library_.bound(name);
    }
}

modem::ModemLibrary* CChartApp::library() {
    return allBound_ ? &library_ : nullptr;
}

CChartApp::Start CChartApp::claimSingleInstance(platform::SingleInstance& instance) {
    switch (instance.claim(kSingleInstanceName)) {
    case platform::SingleInstance::Claim::Created:
        return Start::Run;
    case platform::SingleInstance::Claim::AlreadyExists:
        instance.activateWindowByCaptionPrefix(kApplicationTitle, platform::WindowShow::Maximized);
        return Start::AlreadyRunning;
    case platform::SingleInstance::Claim::Failed:
        break;
    }
    return Start::Failed;
}

CMainFrame& CChartApp::createMainFrame(platform::SettingsStore* settings) {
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
        opened = frame_->openDocumentFile(file) != nullptr || opened;
    }
    return opened;
}

bool CChartApp::choosePrinter(QPrinter& printer, const QString& name, QString& error) {
    if (name.isEmpty()) {
        const QPrinterInfo fallback = QPrinterInfo::defaultPrinter();
        if (fallback.isNull()) {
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
    printer.setOutputFormat(QPrinter::NativeFormat);
    return true;
}

int CChartApp::printFile(const QString& file, QPrinter& printer, std::ostream& err) {
    // Nobody is at the windows: a file that cannot be opened is told on err.
    frame_->setMessageSink([&err](const QString& text) {
        err << "linescope: " << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))
                                    .toLocal8Bit()
                                    .constData()
            << '\n';
    });
    CChartDoc* document = frame_->openDocumentFile(file);
    frame_->setMessageSink({});
    if (document == nullptr) {
        return 1;
    }
    printer.setDocName(document->title());
    if (!CMyView(*document).print(printer)) {
        const QString where = printer.outputFormat() == QPrinter::PdfFormat
                                  ? printer.outputFileName()
                                  : printer.printerName();
        err << "linescope: " << file.toLocal8Bit().constData()
            << " could not be printed on " << where.toLocal8Bit().constData() << '\n';
        return 1;
    }
    return 0;
}

} // namespace viewer
