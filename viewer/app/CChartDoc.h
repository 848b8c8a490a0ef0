#pragma once

// A LINESCOPE document: one snapshot of the line, fixed from creation to
// destruction, and the non-owning back-pointers of its windows. The document
// goes when its last window goes (lastWindowClosed).

#include "viewer/model/ChartSeries.h"
#include "viewer/model/LineSnapshot.h"
#include "viewer/model/SnapshotAcquisition.h"

#include <QObject>
#include <QString>

namespace modem {
class ModemLibrary;
}

namespace viewer {

class CChartView;
class CReportView;

class CChartDoc : public QObject {
    Q_OBJECT

public:
    explicit CChartDoc(QObject* parent = nullptr);
    ~CChartDoc() override;

    // A new document titled "Line<number>" with a snapshot from the library;
    // `library` is null when the viewer's entry points are not all bound.
    AcquisitionResult newDocument(modem::ModemLibrary* library, int number);
    // Reads a .cht file; a file that holds no data still opens (an invalid
    // snapshot). False, with `error` set, when the file cannot be read.
    bool openDocument(const QString& path, QString& error);
    // Writes the snapshot as a .cht file and takes `path` as the document's path.
    bool saveDocument(const QString& path, QString& error);

    const LineSnapshot& snapshot() const { return snapshot_; }
    void setSnapshot(const LineSnapshot& snapshot) { snapshot_ = snapshot; }
    const QString& title() const { return title_; }
    const QString& path() const { return path_; }
    double scale() const { return kDocumentScale; }

    // The kind the next chart window takes when it initialises.
    ChartKind nextChartKind = ChartKind::CarrierLoad;
    CChartView* carrierLoadView = nullptr;
    CChartView* powerView = nullptr;
    CReportView* reportView = nullptr;

    bool hasWindows() const { return carrierLoadView || powerView || reportView; }

    // Called by a view that goes; the last one makes the document go.
    void viewClosed();

signals:
    void titleChanged();
    void lastWindowClosed();

private:
    void setTitle(const QString& title);

    LineSnapshot snapshot_;
    QString title_;
    QString path_;
};

} // namespace viewer
