/*
 * Computes every position of a chart from a frame and one device's ChartMetrics. legendWidth sizes
 * the legend from measured text widths; the constructor then fixes the legend box, centred over
 * the plot, and the plot below it. The other methods map grid indices, series values and label
 * extents into that plot. yDirection multiplies every vertical offset, so the same code lays out
 * the screen with y down and the page with y up.
 */
#include "ChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace viewer {

ChartMetrics ChartMetrics::screen() {
    // Aggregate order: gap, margin, sampleLength, xLabelSpace, yLabelSpace, xLabelFontHeight,
    // legendFontHeight, yDirection.
    return {10, 5, 30, 50, 50, 12, 15, 1};
}

ChartMetrics ChartMetrics::printing() {
    return {30, 20, 100, 120, 100, 35, 40, -1};
}

int ChartGeometry::legendWidth(const ChartMetrics& metrics, std::span<const int> textWidths,
                               bool lastHasSample) {
    const int b = metrics.margin;
    // Every text but the last gets a sample line unless lastHasSample is set, and an empty span
    // gives a width of 2 * margin. On screen, widths {40, 50, 20} give 10 + 50 + 60 + 30 + 2 * (30
    // + 5) = 220, the same x that legendItems reaches after its last item.
    const int seriesCount =
        textWidths.empty() ? 0 : static_cast<int>(textWidths.size()) - (lastHasSample ? 0 : 1);
    int width = 2 * b;
    for (int w : textWidths) {
        width += w + 2 * b;
    }
    return width + seriesCount * (metrics.sampleLength + b);
}

ChartGeometry::ChartGeometry(const Rect& frame, const ChartMetrics& metrics, int legendWidth,
                             int legendTextHeight, int legendRows)
    : frame_(frame), metrics_(metrics), legendTextHeight_(legendTextHeight) {
    const int s = metrics.yDirection;
    const int plotWidth = frame.right - frame.left - metrics.yLabelSpace - metrics.gap;
    const int rows = std::max(1, legendRows);

    legend_.top = frame.top + s * metrics.gap;
    legend_.bottom = legend_.top + s * (2 * metrics.margin + rows * legendTextHeight +
                                        (rows - 1) * metrics.margin);
    // The legend is centred over the plot's width. A legend wider than the plot gets a negative
    // offset and starts left of the plot.
    legend_.left = frame.left + metrics.yLabelSpace + (plotWidth - legendWidth) / 2;
    legend_.right = legend_.left + legendWidth;

    plot_.left = frame.left + metrics.yLabelSpace;
    plot_.right = frame.right - metrics.gap;
    // On the printed power frame with a text height of 40, the legend runs from -1730 to -1810,
    // and the plot runs from -1840 to -2700 + 120 = -2580, all going down the page.
    plot_.top = legend_.bottom + s * metrics.gap;
    plot_.bottom = frame.bottom - s * metrics.xLabelSpace;
}

std::vector<LegendItem> ChartGeometry::legendItems(std::span<const int> textWidths, int row,
                                                   bool lastHasSample) const {
    const int s = metrics_.yDirection;
    const int b = metrics_.margin;
    const int seriesCount =
        textWidths.empty() ? 0 : static_cast<int>(textWidths.size()) - (lastHasSample ? 0 : 1);
    std::vector<LegendItem> items;
    int x = legend_.left + b;
    const int y = legend_.top + s * (b + row * (legendTextHeight_ + b));
    for (int k = 0; k < static_cast<int>(textWidths.size()); ++k) {
        LegendItem item;
        if (k < seriesCount) {
            item.hasSample = true;
            const int sampleY = y + s * (legendTextHeight_ / 2);
            item.sampleFrom = {x, sampleY};
            item.sampleTo = {x + metrics_.sampleLength, sampleY};
            x += metrics_.sampleLength;
        }
        item.textOrigin = {x + b, y};
        x += b + textWidths[static_cast<std::size_t>(k)] + 2 * b;
        items.push_back(item);
    }
    return items;
}

int ChartGeometry::gridX(int i, int divisions) const {
    return plot_.left + (plot_.right - plot_.left) * i / divisions;
}

int ChartGeometry::gridY(int j, int divisions) const {
    // j = 0 is the plot's bottom edge and j = divisions its top in either y direction, because the
    // span bottom - top carries the sign.
    return plot_.bottom - (plot_.bottom - plot_.top) * j / divisions;
}

Point ChartGeometry::seriesPoint(int i, int pointCount, double value, double yMin,
                                 double yMax) const {
    const int x = plot_.left + (plot_.right - plot_.left) * i / (pointCount - 1);
    // Values far outside the axis run off the plot and are clipped there; the
    // bound only keeps the conversion to int defined.
    const double offset = (value - yMin) * (plot_.bottom - plot_.top) / (yMax - yMin);
    const double bounded = std::isnan(offset) ? 0.0 : std::clamp(offset, -1.0e6, 1.0e6);
    // With a screen plot from 100 to 300 and a y range of 0..50, the value 25 gives an offset of
    // 25 * 200 / 50 = 100 and y = 200, half way up.
    return {x, plot_.bottom - static_cast<int>(std::trunc(bounded))};
}

Point ChartGeometry::yLabelOrigin(int j, int divisions, Size text) const {
    const int s = metrics_.yDirection;
    return {plot_.left - text.width - metrics_.margin,
            plot_.bottom - s * (text.height / 2) - (plot_.bottom - plot_.top) * j / divisions};
}

Point ChartGeometry::xLabelOrigin(int i, int divisions, Size text) const {
    const int s = metrics_.yDirection;
    // The upward text's height lies along x, so x - height / 2 centres it on grid line i. Its
    // start lies margin + width beyond the plot bottom.
    return {gridX(i, divisions) - text.height / 2,
            plot_.bottom + s * (metrics_.margin + text.width)};
}

} // namespace viewer
