/*
 * Draws the history charts on any Canvas, for the screen or for the printed page. drawHistory
 * splits its frame into kHistoryChartCount equal slices, one above the other; when printing, it
 * first draws the title and the key to the markers. drawHistoryChart builds and measures the
 * legend, lets ChartGeometry place the plot and the legend, and paints the background and grid. It
 * then draws, clipped to the plot, the event markers and the two direction series, and finally the
 * axis labels. Times map to x through historyTimeX over since..until; values map to y through the
 * geometry over the chart's axis range. The printing flag picks the metrics, the palette and the
 * marker colours.
 */
#include "HistoryRenderer.h"

#include "ChartGeometry.h"
#include "ChartRenderer.h"
#include "viewer/model/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace viewer {

namespace {

constexpr int kLabelWeight = 600;
constexpr int kTitleFontHeight = 60;
constexpr int kTitleWeight = 700;
// Must equal the number of entries in kMarkerKinds and in markerNames, which are indexed together
// by k.
constexpr int kMarkerCount = 3;

// Retrain, failure, recorder gap: bright on the screen's black plot, dark on
// the white page.
Color markerColor(history::EventKind kind, bool printing) {
    // Gap, and any other kind, falls to the default grey.
    switch (kind) {
    case history::EventKind::Retrain:
        return printing ? Color{224, 144, 0} : Color{255, 255, 0};
    case history::EventKind::Failure:
        return printing ? Color{160, 0, 160} : Color{255, 0, 255};
    default:
        return printing ? Color{96, 96, 96} : Color{160, 160, 160};
    }
}

// In the legend's order, which is also the drawing order.
constexpr history::EventKind kMarkerKinds[kMarkerCount] = {
    history::EventKind::Retrain, history::EventKind::Failure, history::EventKind::Gap};

// Same order as kMarkerKinds, so index k pairs each name with its kind's colour.
std::vector<std::string_view> markerNames(const HistoryTexts& texts) {
    return {texts.retrain, texts.failure, texts.gap};
}

// Integer arithmetic. For a plot from 0 to 100 with 4 columns, column 0 is at 100*1/8 = 12 and
// column 3 is at 100*7/8 = 87. Callers loop only over 0 <= column < data.columns, so the divisor
// is never zero.
int columnX(const HistoryData& data, int column, const Rect& plot) {
    // The middle of the column.
    return plot.left + (plot.right - plot.left) * (2 * column + 1) / (2 * data.columns);
}

// The markers of each kind as vertical lines through the plot; a failure
// comes with the retrain it caused, so its line covers only the upper half
// of the retrain's and both show. A kind so frequent that its lines would
// cover the plot (a line retraining every few minutes) is drawn as short
// ticks instead: retrains rising from the time axis, failures and gaps
// hanging from the top, so the series stay readable between them.
void drawMarkers(Canvas& canvas, const HistoryData& data, const Rect& plot, bool printing) {
    constexpr int kMinimumSpacing = 6; // device units per marker
    const int width = std::abs(plot.right - plot.left);
    // band keeps the sign of bottom - top, so the ticks still point into the plot on the y-up
    // printed page. With top -270 and bottom -2850, band is -430 and retrain ticks run from -2420
    // down to -2850.
    const int band = (plot.bottom - plot.top) / 6;
    for (const history::EventKind kind : kMarkerKinds) {
        const long count =
            std::count_if(data.markers.begin(), data.markers.end(),
                          [kind](const history::Event& event) { return event.kind == kind; });
        // A kind counts as dense when it has more markers than width / 6. On a plot 600 units
        // wide, that is more than 100 of that kind.
        const bool dense = count * kMinimumSpacing > width;
        int from = plot.top;
        int to = plot.bottom;
        if (dense) {
            if (kind == history::EventKind::Retrain) {
                from = plot.bottom - band;
            } else {
                to = plot.top + band;
            }
        } else if (kind == history::EventKind::Failure) {
            to = (plot.top + plot.bottom) / 2;
        }
        const Pen pen{markerColor(kind, printing), 1};
        for (const history::Event& event : data.markers) {
            if (event.kind == kind) {
                const int x = historyTimeX(data, event.time, plot.left, plot.right);
                canvas.line({x, from}, {x, to}, pen);
            }
        }
    }
}

// One decimal when the division step is below 1. A step of 0.5 gives labels such as "1.5", while a
// step of 5 gives "15".
std::string axisLabel(double value, double step) {
    char text[32];
    formatFixed(text, sizeof text, step < 1.0 ? "%.1f" : "%.0f", value);
    return text;
}

// A line through the columns that have a value, broken where one has none;
// a lone value gets a short dash so it shows.
void drawLine(Canvas& canvas, const ChartGeometry& geometry, const HistoryData& data,
              const std::vector<double>& values, const AxisRange& axis, const Pen& pen) {
    const Rect& plot = geometry.plot();
    // run collects the points of consecutive columns that have a value. flush draws them and
    // empties run, either at a NaN gap or at the end.
    std::vector<Point> run;
    const auto flush = [&] {
        if (run.size() == 1) {
            // A lone point becomes a dash 3 units wide, from x-1 to x+2.
            canvas.line({run[0].x - 1, run[0].y}, {run[0].x + 2, run[0].y}, pen);
        } else if (run.size() > 1) {
            canvas.polyline(run, pen);
        }
        run.clear();
    };
    for (int i = 0; i < data.columns; ++i) {
        const double value = values[static_cast<std::size_t>(i)];
        if (std::isnan(value)) {
            flush();
            continue;
        }
        // Only the y of this point is used; the x comes from columnX.
        const Point y = geometry.seriesPoint(0, 2, value, axis.min, axis.max);
        run.push_back({columnX(data, i, plot), y.y});
    }
    // Draws the run still open after the last column.
    flush();
}

// Errors as one stroke per column from the axis's foot up to the count.
void drawImpulses(Canvas& canvas, const ChartGeometry& geometry, const HistoryData& data,
                  const std::vector<double>& values, const AxisRange& axis, const Pen& pen) {
    const Rect& plot = geometry.plot();
    for (int i = 0; i < data.columns; ++i) {
        const double value = values[static_cast<std::size_t>(i)];
        // NaN, zero and negative counts draw nothing.
        if (std::isnan(value) || value <= 0.0) {
            continue;
        }
        const int x = columnX(data, i, plot);
        const Point top = geometry.seriesPoint(0, 2, value, axis.min, axis.max);
        canvas.line({x, plot.bottom}, {x, top.y}, pen);
    }
}

} // namespace

PrintedHistoryPlace printedHistoryPlace() {
    // Title at (100, -100), charts in x 100..1920 and y -270..-2850. The chart area is 2580 tenths
    // of a millimetre tall, about 645 per chart.
    return {{100, -100}, {100, -270, 1920, -2850}};
}

// share is (time - since) / span, and the span is at least 1 so an empty range does not divide by
// zero. With since 0, until 3600000 and time 900000, share is 0.25, and a plot from 100 to 500
// gives x 200. Times outside since..until land outside the plot.
int historyTimeX(const HistoryData& data, Millis time, int plotLeft, int plotRight) {
    const double share = static_cast<double>(time - data.since) /
                         static_cast<double>(std::max<Millis>(data.until - data.since, 1));
    return plotLeft + static_cast<int>(std::lround((plotRight - plotLeft) * share));
}

void drawHistoryChart(Canvas& canvas, const HistoryData& data, int chart, const HistoryTexts& texts,
                      const Rect& frame, bool printing) {
    // chart must be a valid index; it also picks the unit text.
    const HistoryChart& content = data.charts[static_cast<std::size_t>(chart)];
    const ChartMetrics metrics = ChartMetrics::forDevice(printing);
    const ChartPalette palette = printing ? ChartPalette::printing() : ChartPalette::screen();
    const Font legendFont{kChartFontFace, metrics.legendFontHeight, kLabelWeight, false};

    // The legend: the two directions, the unit, and on the first chart on
    // the screen the markers too when they fit above the plot (the printed
    // page keys them under its title).
    std::vector<std::string_view> legend = {texts.downstream, texts.upstream};
    std::vector<Color> legendColors = {palette.series[0], palette.series[1]};
    std::vector<int> widths;
    int textHeight = 0;
    // widths stays parallel to legend. textHeight keeps the height of the last text measured.
    const auto measure = [&](std::string_view text) {
        const Size extent = canvas.textExtent(text, legendFont);
        widths.push_back(extent.width);
        textHeight = extent.height;
    };
    for (const std::string_view text : legend) {
        measure(text);
    }
    const std::string_view unit = texts.units[static_cast<std::size_t>(chart)];
    // The trial widths hold the markers and the unit as well. The markers join the legend only if
    // that whole legend fits the frame width left after the y labels and the gap.
    if (chart == 0 && !printing) {
        const std::vector<std::string_view> names = markerNames(texts);
        std::vector<int> withMarkers = widths;
        for (const std::string_view name : names) {
            withMarkers.push_back(canvas.textExtent(name, legendFont).width);
        }
        withMarkers.push_back(canvas.textExtent(unit, legendFont).width);
        const int plotWidth = frame.right - frame.left - metrics.yLabelSpace - metrics.gap;
        if (ChartGeometry::legendWidth(metrics, withMarkers) <= plotWidth) {
            for (int k = 0; k < kMarkerCount; ++k) {
                legend.push_back(names[static_cast<std::size_t>(k)]);
                legendColors.push_back(markerColor(kMarkerKinds[k], printing));
                measure(names[static_cast<std::size_t>(k)]);
            }
        }
    }
    // The unit always comes last and gets no colour.
    legend.push_back(unit);
    measure(unit);
    const ChartGeometry geometry(frame, metrics, ChartGeometry::legendWidth(metrics, widths),
                                 textHeight);
    const Rect& plot = geometry.plot();
    const Pen gridPen{palette.gridPen, 1};
    // Painting order: frame background, plot fill, legend box, grid, then the clipped data on top.
    canvas.fillRect(frame, palette.background);
    canvas.fillRect(plot, palette.plotFill);
    canvas.rectangle(geometry.legend(), gridPen, palette.plotFill);
    const std::vector<LegendItem> items = geometry.legendItems(widths);
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (items[k].hasSample) {
            canvas.line(items[k].sampleFrom, items[k].sampleTo,
                        Pen{legendColors[k], palette.seriesPenWidth});
        }
        canvas.drawText(items[k].textOrigin, legend[k], legendFont, palette.legendText);
    }

    const HistoryLayout& layout = historyLayout(data.range);
    const AxisRange& axis = content.axis;
    // The loop runs to timeDivisions inclusive, so the lines include both plot edges.
    for (int i = 0; i <= layout.timeDivisions; ++i) {
        const int x = geometry.gridX(i, layout.timeDivisions);
        canvas.line({x, plot.top}, {x, plot.bottom}, gridPen);
    }
    for (int j = 0; j <= axis.divisions; ++j) {
        const int y = geometry.gridY(j, axis.divisions);
        canvas.line({plot.left, y}, {plot.right, y}, gridPen);
    }

    // The clip keeps markers and points beyond since..until or the axis range inside the plot. It
    // is cleared before the labels, which lie outside the plot.
    canvas.setClip(plot);
    // Markers go first so that the series are drawn over them.
    drawMarkers(canvas, data, plot, printing);
    for (std::size_t direction = 0; direction < 2; ++direction) {
        const Pen pen{palette.series[direction], palette.seriesPenWidth};
        if (content.kind == HistoryChartKind::Errors) {
            drawImpulses(canvas, geometry, data, content.series[direction], axis, pen);
        } else {
            drawLine(canvas, geometry, data, content.series[direction], axis, pen);
        }
    }
    canvas.clearClip();
    if (data.empty() && chart == 0) {
        const Size extent = canvas.textExtent(texts.nothingRecorded, legendFont);
        // Centred in the plot; yDirection turns the half-height offset around for the y-up page.
        canvas.drawText({(plot.left + plot.right - extent.width) / 2,
                         (plot.top + plot.bottom) / 2 - metrics.yDirection * extent.height / 2},
                        texts.nothingRecorded, legendFont, palette.legendText);
    }

    const Font yFont{kChartFontFace, metrics.legendFontHeight, kLabelWeight, false};
    // With min 0, max 30 and 6 divisions, step is 5 and the labels are 0, 5, ..., 30.
    const double step = (axis.max - axis.min) / axis.divisions;
    for (int j = 0; j <= axis.divisions; ++j) {
        const std::string text = axisLabel(axis.min + j * step, step);
        const Size extent = canvas.textExtent(text, yFont);
        canvas.drawText(geometry.yLabelOrigin(j, axis.divisions, extent), text, yFont,
                        palette.labelText);
    }
    const Font xFont{kChartFontFace, metrics.xLabelFontHeight, kLabelWeight, true};
    for (int i = 0; i <= layout.timeDivisions; ++i) {
        // Multiplying before dividing keeps full precision in Millis; the last label is exactly
        // until.
        const Millis time = data.since + (data.until - data.since) * i / layout.timeDivisions;
        const std::string text = historyTimeLabel(data.range, time);
        const Size extent = canvas.textExtent(text, xFont);
        canvas.drawText(geometry.xLabelOrigin(i, layout.timeDivisions, extent), text, xFont,
                        palette.labelText);
    }
}

void drawHistory(Canvas& canvas, const HistoryData& data, const HistoryTexts& texts,
                 const Rect& frame, bool printing) {
    if (printing) {
        // The title, and under it the key to the markers.
        const PrintedHistoryPlace place = printedHistoryPlace();
        const ChartMetrics metrics = ChartMetrics::printing();
        const ChartPalette palette = ChartPalette::printing();
        const Font titleFont{kChartFontFace, kTitleFontHeight, kTitleWeight, false};
        canvas.drawText(place.titleOrigin, texts.title, titleFont, palette.labelText);
        const Font keyFont{kChartFontFace, metrics.legendFontHeight, kLabelWeight, false};
        int x = place.titleOrigin.x;
        // The key row sits one title height and a margin below the title, which on the y-up page
        // means a smaller y.
        const int y = place.titleOrigin.y - kTitleFontHeight - metrics.margin;
        const std::vector<std::string_view> names = markerNames(texts);
        for (int k = 0; k < kMarkerCount; ++k) {
            const int middle = y - metrics.legendFontHeight / 2;
            canvas.line({x, middle}, {x + metrics.sampleLength, middle},
                        Pen{markerColor(kMarkerKinds[k], true), palette.seriesPenWidth});
            x += metrics.sampleLength + metrics.margin;
            const std::string_view name = names[static_cast<std::size_t>(k)];
            canvas.drawText({x, y}, name, keyFont, palette.labelText);
            // Three margins separate one key entry from the next.
            x += canvas.textExtent(name, keyFont).width + 3 * metrics.margin;
        }
    }
    const int height = frame.bottom - frame.top;
    for (int chart = 0; chart < kHistoryChartCount; ++chart) {
        // Integer shares make the slices tile without gaps. Chart k spans top + h*k/4 to top +
        // h*(k+1)/4; on the printed frame, chart 0 spans -270 to -915.
        const Rect slice{frame.left, frame.top + height * chart / kHistoryChartCount, frame.right,
                         frame.top + height * (chart + 1) / kHistoryChartCount};
        drawHistoryChart(canvas, data, chart, texts, slice, printing);
    }
}

} // namespace viewer
