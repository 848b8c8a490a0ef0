#pragma once

// Where every part of a chart goes: legend box and items, plot area, grid
// lines, series points and axis labels, for the screen (pixels, y down) and
// for the printed page (tenths of a millimetre, y up). All integer divisions
// truncate toward zero, as the chart has always been laid out.

#include "Canvas.h"

#include <span>
#include <vector>

namespace viewer {

// The layout constants of one kind of device.
struct ChartMetrics {
    int gap = 0;          // legend to frame top, legend to plot, plot to right edge
    int margin = 0;       // inside the legend; axis labels to plot
    int sampleLength = 0; // series sample line in the legend
    int xLabelSpace = 0;  // below the plot
    int yLabelSpace = 0;  // left of the plot
    int xLabelFontHeight = 0;
    int legendFontHeight = 0; // also the y-axis labels
    int yDirection = 1;       // +1 when y grows downward, -1 when it grows upward

    static ChartMetrics screen();
    static ChartMetrics printing();
    static ChartMetrics forDevice(bool printing) {
        return printing ? ChartMetrics::printing() : screen();
    }
    bool operator==(const ChartMetrics&) const = default;
};

struct LegendItem {
    bool hasSample = false; // the unit text, last, has no sample line
    Point sampleFrom;
    Point sampleTo;
    Point textOrigin;
};

class ChartGeometry {
public:
    // Width of the legend holding `seriesCount` names and the unit text,
    // with `textWidths` the measured widths of those seriesCount + 1 texts.
    // With `lastHasSample` every text, the last one too, has a sample line.
    static int legendWidth(const ChartMetrics& metrics, std::span<const int> textWidths,
                           bool lastHasSample = false);

    // A legend of `legendRows` rows of text, `margin` apart, is as wide as
    // its widest row.
    ChartGeometry(const Rect& frame, const ChartMetrics& metrics, int legendWidth,
                  int legendTextHeight, int legendRows = 1);

    const Rect& frame() const { return frame_; }
    const Rect& legend() const { return legend_; }
    const Rect& plot() const { return plot_; }

    // The items of legend row `row`, 0 the top one, from the legend's left.
    std::vector<LegendItem> legendItems(std::span<const int> textWidths, int row = 0,
                                        bool lastHasSample = false) const;

    int gridX(int i, int divisions) const;
    int gridY(int j, int divisions) const;

    // Point i of pointCount, spread from the plot's left to its right edge,
    // with value v on the y range yMin..yMax.
    Point seriesPoint(int i, int pointCount, double value, double yMin, double yMax) const;

    // Top-left corners of the labels of grid line j (y) and i (x), given the
    // label's unrotated extent. X labels run upward and end `margin` below the plot.
    Point yLabelOrigin(int j, int divisions, Size text) const;
    Point xLabelOrigin(int i, int divisions, Size text) const;

private:
    Rect frame_;
    ChartMetrics metrics_;
    int legendTextHeight_ = 0;
    Rect legend_;
    Rect plot_;
};

} // namespace viewer
