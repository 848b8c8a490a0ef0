#pragma once

// One chart of a document as its window shows it, without the window: the
// kind, the series (for a difference chart the compared snapshot's minus the
// document's), the compared snapshot's series over them, the window title
// and the legend in the user's language. The chart windows draw it, and so
// does the picture of the charts that is written without any window.

#include "Canvas.h"
#include "ChartRenderer.h"
#include "viewer/model/ChartSeries.h"

#include <string>

namespace viewer {

class CChartDoc;

class DocumentChart {
public:
    enum class Role {
        Chart,      // the document's curves, and a compared snapshot's over them
        Difference, // the compared snapshot's curves minus the document's
    };

    // Builds the series from the document's snapshot and its comparison.
    DocumentChart(const CChartDoc& document, ChartKind kind, Role role);

    ChartKind kind() const { return kind_; }
    Role role() const { return role_; }
    const ChartSeries& series() const { return series_; }
    // The compared snapshot's series drawn over this chart's, or null.
    const ChartSeries* overlay() const { return hasOverlay_ ? &overlay_ : nullptr; }
    const ChartSettings& settings() const;
    // Document title followed by the kind's suffix, e.g. "Line1 - Power".
    const std::string& windowTitle() const { return windowTitle_; }

    // Rebuilds what depends on the compared snapshot, then the titles.
    void updateComparison();
    // Rebuilds the window title and the names the legend gives the documents.
    void updateTitles();

    // Draws the chart inside `frame` (the window's area on screen); when
    // printing, at the kind's place on the page.
    void draw(Canvas& canvas, const Rect& frame) const;
    void drawPrinted(Canvas& canvas) const;

    // The text Copy puts on the clipboard.
    std::string tableText() const;

private:
    ChartContent content() const;

    const CChartDoc& document_;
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
