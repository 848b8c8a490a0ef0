#pragma once

// The chart window of a document: carrier load or power, fixed when it
// initialises from the document's nextChartKind. It shows the document's
// chart of that kind, drawn with the shared chart drawing.

#include "Canvas.h"
#include "DocumentChart.h"
#include "viewer/model/ChartSeries.h"

#include <string>

#include <QWidget>

namespace viewer {

class CChartDoc;

class CChartView : public QWidget {
    Q_OBJECT

public:
    using Role = DocumentChart::Role;

    // Initialises at once: takes the document's nextChartKind, builds the
    // series, registers itself as the document's window of that kind.
    explicit CChartView(CChartDoc& document, QWidget* parent = nullptr);
    CChartView(CChartDoc& document, Role role, QWidget* parent = nullptr);
    ~CChartView() override;

    CChartDoc& chartDocument() const { return document_; }
    ChartKind chartKind() const { return chart_.kind(); }
    Role role() const { return chart_.role(); }
    const ChartSeries& series() const { return chart_.series(); }
    // The compared snapshot's series drawn over this chart's, or null.
    const ChartSeries* overlay() const { return chart_.overlay(); }
    const ChartSettings& settings() const { return chart_.settings(); }
    // Document title followed by the kind's suffix, e.g. "Line1 - Power".
    std::string windowTitleText() const { return chart_.windowTitle(); }
    // What the window draws.
    const DocumentChart& chart() const { return chart_; }

    // Draws the chart inside `frame` (the window's area on screen); when
    // printing, at the kind's place on the page.
    void draw(Canvas& canvas, const Rect& frame) const { chart_.draw(canvas, frame); }
    void drawPrinted(Canvas& canvas) const { chart_.drawPrinted(canvas); }

    // The text Copy puts on the clipboard.
    std::string tableText() const { return chart_.tableText(); }

public slots:
    // Rebuilds the window title from the document.
    void updateFromDocument();
    // Rebuilds the series that depend on the compared snapshot.
    void updateComparison();
    // Puts the table on the clipboard; failures are shown in a message box.
    void copy();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CChartDoc& document_;
    DocumentChart chart_;
};

} // namespace viewer
