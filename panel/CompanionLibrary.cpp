/*
 * Maps the companion file into Qt's resource tree under a root of its own and builds lookup paths
 * under that root. The file is registered only if it exists, and it is unregistered on
 * destruction.
 */
#include "CompanionLibrary.h"

#include <atomic>

#include <QFile>
#include <QFileInfo>
#include <QResource>

namespace linkpanel {

namespace {

// Each loaded library gets its own resource root, so two applet objects (in
// tests) never see each other's resources.
QString nextRoot() {
    static std::atomic<int> counter{0};
    // Pre-increment, so the first root is "/linkpanel-companion-1".
    return QStringLiteral("/linkpanel-companion-%1").arg(++counter);
}

} // namespace

QString CompanionLibrary::companionPath(const QString& appletPath) {
    // A path shorter than three characters gives an empty path, which is never loaded.
    if (appletPath.size() < 3) {
        return {};
    }
    // For example, "linkpanel.cpl" becomes "linkpanel.dll".
    return appletPath.chopped(3) + QStringLiteral("dll");
}

CompanionLibrary::CompanionLibrary(const QString& appletPath)
    : path_(companionPath(appletPath)), root_(nextRoot()) {
    if (!path_.isEmpty() && QFileInfo(path_).isFile()) {
        loaded_ = QResource::registerResource(path_, root_);
    }
}

CompanionLibrary::~CompanionLibrary() {
    if (loaded_) {
        QResource::unregisterResource(path_, root_);
    }
}

QString CompanionLibrary::bitmapPath(int id) const {
    if (!loaded_) {
        return {};
    }
    // For example, root "/linkpanel-companion-1" and id 1100 give
    // ":/linkpanel-companion-1/bitmap/1100.png".
    return QStringLiteral(":%1/bitmap/%2.png").arg(root_).arg(id);
}

QString CompanionLibrary::string(int id) const {
    if (!loaded_) {
        return {};
    }
    QFile file(QStringLiteral(":%1/string/%2.txt").arg(root_).arg(id));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    // Only trailing line ends are stripped, so "name\r\n" becomes "name", while line breaks inside
    // the text stay.
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) {
        text.chop(1);
    }
    return text;
}

} // namespace linkpanel
