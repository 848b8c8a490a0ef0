/*
 * Fills and changes a viewer document: a new document takes a snapshot from the library, open and
 * save read and write .cht files and retitle the document from the path, and a second snapshot can
 * be kept beside its own for comparison. A failed read or write leaves the document as it was and
 * puts the message in error; title changes and comparisons are announced by signals.
 */
#include "CChartDoc.h"

#include "StringTable.h"

#include "viewer/model/ChtFile.h"
#include "viewer/model/DocumentTitle.h"

namespace viewer {

CChartDoc::CChartDoc(QObject* parent) : QObject(parent) {
}

CChartDoc::~CChartDoc() = default;

AcquisitionResult CChartDoc::newDocument(modem::ModemLibrary* library, int number) {
    // An empty path marks an unsaved document; with number 3 the title is the table's document
    // name followed by 3.
    path_.clear();
    setTitle(tableText(kDocumentNameText) + QString::number(number));
    return acquireSnapshot(library, snapshot_);
}

bool CChartDoc::openDocument(const QString& path, QString& error) {
    // Read into a local so a failed read keeps the current snapshot.
    LineSnapshot loaded;
    std::string message;
    if (!readChtFile(path.toStdString(), loaded, message)) {
        error = QString::fromStdString(message);
        return false;
    }
    snapshot_ = loaded;
    path_ = path;
    setTitle(QString::fromStdString(documentTitleForPath(path.toStdString())));
    return true;
}

bool CChartDoc::saveDocument(const QString& path, QString& error) {
    std::string message;
    if (!writeChtFile(path.toStdString(), snapshot_, message)) {
        error = QString::fromStdString(message);
        return false;
    }
    path_ = path;
    setTitle(QString::fromStdString(documentTitleForPath(path.toStdString())));
    return true;
}

bool CChartDoc::compareWith(const QString& path, QString& error) {
    LineSnapshot loaded;
    std::string message;
    if (!readChtFile(path.toStdString(), loaded, message)) {
        error = QString::fromStdString(message);
        return false;
    }
    return compareWith(loaded, QString::fromStdString(documentTitleForPath(path.toStdString())),
                       error);
}

bool CChartDoc::compareWith(const LineSnapshot& snapshot, const QString& title, QString& error) {
    // Both snapshots must hold line data; a refusal leaves an earlier comparison in place.
    if (!snapshot_.isValid()) {
        error = tr("%1 holds no line data, so there is nothing to compare it with.").arg(title_);
        return false;
    }
    if (!snapshot.isValid()) {
        error = tr("%1 holds no line data, so it cannot be compared with %2.").arg(title, title_);
        return false;
    }
    comparison_ = snapshot;
    comparisonTitle_ = title;
    hasComparison_ = true;
    emit comparisonChanged();
    return true;
}

void CChartDoc::setTitle(const QString& title) {
    if (title_ != title) {
        title_ = title;
        emit titleChanged();
    }
}

void CChartDoc::viewClosed() {
    // Emits only when all five window pointers are null, so the closing view must clear its own
    // pointer before calling.
    if (!hasWindows()) {
        emit lastWindowClosed();
    }
}

} // namespace viewer
