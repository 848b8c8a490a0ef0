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

    // Compares a second snapshot, read from `path`, with this one: the chart
    // windows draw its curves over their own, and the difference windows
    // show second minus first. False, with `error` set, when the file cannot
    // be read or either snapshot holds no line data; an earlier comparison
    // stays then.
    bool compareWith(const QString& path, QString& error);
    // The same with a snapshot at hand, titled `title`.
    bool compareWith(const LineSnapshot& snapshot, const QString& title, QString& error);
    bool hasComparison() const { return hasComparison_; }
    const LineSnapshot& comparisonSnapshot() const { return comparison_; }
    const QString& comparisonTitle() const { return comparisonTitle_; }

    // The kind the next chart window takes when it initialises.
    ChartKind nextChartKind = ChartKind::CarrierLoad;
    CChartView* carrierLoadView = nullptr;
    CChartView* powerView = nullptr;
    CReportView* reportView = nullptr;
    // The windows of the differences from the compared snapshot, or none.
    CChartView* carrierLoadDifferenceView = nullptr;
    CChartView* powerDifferenceView = nullptr;

    bool hasWindows() const {
        return carrierLoadView || powerView || reportView || carrierLoadDifferenceView ||
               powerDifferenceView;
    }

    // Called by a view that goes; the last one makes the document go.
    void viewClosed();

signals:
    void titleChanged();
    void comparisonChanged();
    void lastWindowClosed();

private:
    void setTitle(const QString& title);

    LineSnapshot snapshot_;
    QString title_;
    QString path_;
    bool hasComparison_ = false;
    LineSnapshot comparison_;
    QString comparisonTitle_;
};

} // namespace viewer
