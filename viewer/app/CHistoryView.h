#pragma once

// The history window: what the recorder kept of the line over the last hour,
// day, week or month, as four charts over one time axis with the retrains,
// failures and recorder gaps marked on it. It reads the history database
// (never writing it, so the recorder goes on meanwhile) each time a range is
// chosen and once a minute while it is shown, prints on one page and copies
// its columns as a table.

#include "HistoryRenderer.h"
#include "viewer/model/HistoryData.h"

#include <functional>
#include <memory>
#include <string>

#include <QString>
#include <QWidget>

class QPainter;
class QPrinter;

namespace viewer {

namespace Ui {
class CHistoryView;
}

class CHistoryView : public QWidget {
    Q_OBJECT

public:
    // `database` is the history file; it may be missing (nothing recorded yet).
    explicit CHistoryView(QString database, QWidget* parent = nullptr);
    ~CHistoryView() override;

    const QString& database() const { return database_; }
    HistoryRange range() const { return range_; }
    const HistoryData& data() const { return data_; }
    // Why the history could not be read, or empty.
    const QString& readError() const { return readError_; }
    // "Line History - Last Week".
    QString windowTitleText() const;
    // The summary beside the range buttons.
    QString summaryText() const;

    // The charts' texts in the user's language.
    HistoryTexts texts() const;
    void draw(Canvas& canvas, const Rect& frame) const;
    void drawPrinted(Canvas& canvas) const;
    // Prints the page; false when the printer could not be started.
    bool print(QPrinter& printer) const;
    std::string tableText() const;

    // The moment the ranges end at when nothing newer was recorded; the
    // clock by default.
    void setNow(std::function<Millis()> now) { now_ = std::move(now); }

public slots:
    // Reads the range from the database again and redraws.
    void showRange(viewer::HistoryRange range);
    void reload() { showRange(range_); }
    void copy();

signals:
    void titleChanged();

private:
    void readHistory();

    std::unique_ptr<Ui::CHistoryView> ui_;
    QWidget* canvas_ = nullptr;
    QString database_;
    HistoryRange range_ = HistoryRange::Day;
    HistoryData data_;
    QString readError_;
    std::function<Millis()> now_;
};

} // namespace viewer
