/*
 * Paints one chart on any Canvas. drawChart rejects charts it cannot lay out, picks the screen or
 * printing metrics and palette, and measures the legend texts to size a ChartGeometry. It then
 * fills the background, plot and legend box and passes the same geometry to the legend, grid,
 * series and axis-label helpers in that order, so each later layer paints over the earlier ones.
 * printedChartPlace and the two palette factories supply the fixed positions and colours.
 */
#include "ChartRenderer.h"

#include "ChartGeometry.h"
#include "viewer/model/TextFormat.h"

#include <cstdio>
#include <string>
#include <vector>

namespace viewer {

namespace {

constexpr int kTitleFontHeight = 60;
constexpr int kTitleWeight = 700;
constexpr int kLabelWeight = 600;

std::string formatLabel(const char* format, double value) {
    char text[64];
    // The label is formatted into a 64-byte local buffer and returned as a string.
    formatFixed(text, sizeof text, format, value);
    return text;
}

void drawLegend(Canvas& canvas, const ChartGeometry& geometry, const ChartPalette& palette,
                const Font& font, const std::vector<std::string_view>& texts,
                const std::vector<int>& widths) {
    // This uses row 0 with no sample on the last text: items k < seriesCount take series colour k,
    // and the unit text is written without a line.
    const std::vector<LegendItem> items = geometry.legendItems(widths);
    const Pen seriesPenBase{{}, palette.seriesPenWidth};
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (items[k].hasSample) {
            Pen pen = seriesPenBase;
            pen.color = palette.series[k];
            canvas.line(items[k].sampleFrom, items[k].sampleTo, pen);
        }
        canvas.drawText(items[k].textOrigin, texts[k], font, palette.legendText);
    }
}

void drawGrid(Canvas& canvas, const ChartGeometry& geometry, const ChartSettings& settings,
              const Pen& gridPen) {
    const Rect& plot = geometry.plot();
    // The inclusive loops draw divisions + 1 lines each way, so the plot's outer edges get lines
    // too.
    for (int i = 0; i <= settings.xDivisions; ++i) {
        const int x = geometry.gridX(i, settings.xDivisions);
        canvas.line({x, plot.top}, {x, plot.bottom}, gridPen);
    }
    for (int j = 0; j <= settings.yDivisions; ++j) {
        const int y = geometry.gridY(j, settings.yDivisions);
        canvas.line({plot.left, y}, {plot.right, y}, gridPen);
    }
}

void drawSeries(Canvas& canvas, const ChartGeometry& geometry, const ChartContent& chart,
                const ChartPalette& palette) {
    const ChartSettings& settings = chart.settings;
    const ChartSeries& series = chart.series;
    // The clip keeps lines for values beyond yMin..yMax inside the plot. It is cleared again
    // afterwards so later drawing on the canvas is not cut to the plot.
    canvas.setClip(geometry.plot());
    std::vector<Point> points(static_cast<std::size_t>(series.pointCount));
    // Each series fills the same point buffer and then goes out as one polyline.
    for (int s = 0; s < series.seriesCount && s < kMaxSeries; ++s) {
        const auto& values = series.values[static_cast<std::size_t>(s)];
        for (int i = 0; i < series.pointCount && i < kPointCount; ++i) {
            points[static_cast<std::size_t>(i)] =
                geometry.seriesPoint(i, series.pointCount, values[static_cast<std::size_t>(i)],
                                     settings.yMin, settings.yMax);
        }
        canvas.polyline(points, Pen{palette.series[s], palette.seriesPenWidth});
    }
    canvas.clearClip();
}

void drawAxisLabels(Canvas& canvas, const ChartGeometry& geometry, const ChartSettings& settings,
                    const ChartMetrics& metrics, const ChartPalette& palette) {
    const Font yFont{kChartFontFace, metrics.legendFontHeight, kLabelWeight, false};
    for (int j = 0; j <= settings.yDivisions; ++j) {
        // This is the value of grid line j. For example, yMin 0, yMax 50 and 5 divisions give 20
        // for j = 2.
        const double value =
            j * (settings.yMax - settings.yMin) / settings.yDivisions + settings.yMin;
        const std::string text = formatLabel(settings.yLabelFormat, value);
        // The extent is measured first because the label's origin depends on it.
        const Size extent = canvas.textExtent(text, yFont);
        canvas.drawText(geometry.yLabelOrigin(j, settings.yDivisions, extent), text, yFont,
                        palette.labelText);
    }
    // X labels use the upward-running font, which is what xLabelOrigin lays out for.
    const Font xFont{kChartFontFace, metrics.xLabelFontHeight, kLabelWeight, true};
    for (int i = 0; i <= settings.xDivisions; ++i) {
        const double value =
            i * (settings.xMax - settings.xMin) / settings.xDivisions + settings.xMin;
        const std::string text = formatLabel(settings.xLabelFormat, value);
        const Size extent = canvas.textExtent(text, xFont);
        canvas.drawText(geometry.xLabelOrigin(i, settings.xDivisions, extent), text, xFont,
                        palette.labelText);
    }
}

} // namespace

ChartPalette ChartPalette::screen() {
    ChartPalette palette;
    palette.series[0] = {255, 0, 0};
    palette.series[1] = {0, 192, 0};
    palette.series[2] = {0, 128, 255};
    palette.seriesPenWidth = 1;
    palette.background = {220, 220, 210};
    palette.gridPen = {128, 128, 128};
    palette.plotFill = {0, 0, 0};
    palette.legendText = {192, 192, 192};
    palette.labelText = {0, 0, 0};
    return palette;
}

ChartPalette ChartPalette::printing() {
    // The printing palette starts from the screen one, so series colours, background and label
    // colour stay the same on paper.
    ChartPalette palette = screen();
    palette.seriesPenWidth = 2;
    palette.gridPen = {192, 192, 192};
    palette.plotFill = {255, 255, 255};
    palette.legendText = {0, 0, 0};
    return palette;
}

PrintedChartPlace printedChartPlace(ChartKind kind) {
    if (kind == ChartKind::Power) {
        // Both frames are 1820 wide and 1000 tall, with the title 200 above the frame top. Since y
        // falls down the page, the power chart sits 1400 below the other.
        return {{100, -1500}, {100, -1700, 1920, -2700}};
    }
    return {{100, -100}, {100, -300, 1920, -1300}};
}

void drawChart(Canvas& canvas, const ChartContent& chart, const Rect& frame, bool printing,
               Point titleOrigin) {
    const ChartSettings& settings = chart.settings;
    const int seriesCount = chart.series.seriesCount;
    // These bounds keep palette.series indexing in range. They also keep pointCount - 1, the
    // division counts and yMax - yMin, which the geometry and labels divide by, away from zero.
    if (seriesCount <= 0 || seriesCount > kMaxSeries || chart.series.pointCount < 2 ||
        settings.xDivisions <= 0 || settings.yDivisions <= 0 || settings.yMax == settings.yMin) {
        return;
    }
    const ChartMetrics metrics = ChartMetrics::forDevice(printing);
    const ChartPalette palette = printing ? ChartPalette::printing() : ChartPalette::screen();

    if (printing) {
        const Font titleFont{kChartFontFace, kTitleFontHeight, kTitleWeight, false};
        canvas.drawText(titleOrigin, chart.windowTitle, titleFont, palette.labelText);
    }

    const Font legendFont{kChartFontFace, metrics.legendFontHeight, kLabelWeight, false};
    std::vector<std::string_view> texts;
    std::vector<int> widths;
    int textHeight = 0;
    // The loop takes seriesCount names plus the unit text, and k never passes kMaxSeries, the last
    // index of the legend texts. The height of the last text measured becomes the legend row
    // height.
    for (int k = 0; k <= seriesCount; ++k) {
        texts.push_back(settings.legendTexts[static_cast<std::size_t>(k)].english);
        const Size extent = canvas.textExtent(texts.back(), legendFont);
        widths.push_back(extent.width);
        textHeight = extent.height;
    }
    const ChartGeometry geometry(frame, metrics, ChartGeometry::legendWidth(metrics, widths),
                                 textHeight);

    const Pen gridPen{palette.gridPen, 1};
    canvas.fillRect(frame, palette.background);
    canvas.fillRect(geometry.plot(), palette.plotFill);
    canvas.rectangle(geometry.legend(), gridPen, palette.plotFill);
    drawLegend(canvas, geometry, palette, legendFont, texts, widths);
    drawGrid(canvas, geometry, settings, gridPen);
    drawSeries(canvas, geometry, chart, palette);
    drawAxisLabels(canvas, geometry, settings, metrics, palette);
}

} // namespace viewer
