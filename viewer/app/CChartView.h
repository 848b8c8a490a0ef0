#pragma once

// The chart window of a document: carrier load or power, fixed when it
// initialises from the document's nextChartKind. It turns the snapshot into
// series once and draws them with the shared chart drawing.

#include "Canvas.h"
#include "ChartRenderer.h"
#include "viewer/model/ChartSeries.h"

#include <string>

#include <QWidget>

namespace viewer {

class CChartDoc;

class CChartView : public QWidget {
    Q_OBJECT

public:
    enum class Role {
        Chart,      // the document's curves, and a compared snapshot's over them
        Difference, // the compared snapshot's curves minus the document's
    };

    // Initialises at once: takes the document's nextChartKind, builds the
    // series, registers itself as the document's window of that kind.
    explicit CChartView(CChartDoc& document, QWidget* parent = nullptr);
    CChartView(CChartDoc& document, Role role, QWidget* parent = nullptr);
    ~CChartView() override;

    CChartDoc& chartDocument() const { return document_; }
    ChartKind chartKind() const { return kind_; }
    Role role() const { return role_; }
    const ChartSeries& series() const { return series_; }
    // The compared snapshot's series drawn over this chart's, or null.
    const ChartSeries* overlay() const { return hasOverlay_ ? &overlay_ : nullptr; }
    const ChartSettings& settings() const;
    // Document title followed by the kind's suffix, e.g. "Line1 - Power".
    std::string windowTitleText() const { return windowTitle_; }

    // Draws the chart inside `frame` (the window's area on screen); when
    // printing, at the kind's place on the page.
    void draw(Canvas& canvas, const Rect& frame) const;
    void drawPrinted(Canvas& canvas) const;

    // The text Copy puts on the clipboard.
    std::string tableText() const;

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
    ChartContent content() const;

    CChartDoc& document_;
    ChartKind kind_;
    Role role_;
    ChartSeries series_;
    bool hasOverlay_ = false;
    ChartSeries overlay_;
    std::string windowTitle_;
    LegendTexts legendTexts_; // in the user's language
    std::string firstName_;
    std::string overlayName_;
};

} // namespace viewer
