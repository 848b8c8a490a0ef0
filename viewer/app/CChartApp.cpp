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

bool CChartApp::processCommandLine(const QStringList& arguments, bool& endAfter) {
    endAfter = false;
    if (arguments.isEmpty()) {
        frame_->fileNew();
        return true;
    }
    const QString& first = arguments.constFirst();
    if ((first == QStringLiteral("--print") || first == QStringLiteral("/p") ||
         first == QStringLiteral("-p")) &&
        arguments.size() == 2) {
        endAfter = true;
        CChartDoc* document = frame_->openDocumentFile(arguments[1]);
        if (document == nullptr) {
            return false;
        }
        QPrinter printer;
        return CMyView(*document).print(printer);
    }
    return frame_->openDocumentFile(first) != nullptr;
}

} // namespace viewer
