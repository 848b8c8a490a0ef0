#include "ChartRenderer.h"

#include "ChartGeometry.h"
#include "viewer/model/TextFormat.h"

#include <algorithm>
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
    formatFixed(text, sizeof text, format, value);
    return text;
}

// The legend: the series, each with a sample line in its colour, and the unit
// text; with an overlay, a second row names the two documents beside a solid
// and a dashed sample line in the legend's colour.
struct Legend {
    std::vector<std::string_view> texts;
    std::vector<int> widths;
    std::vector<std::string_view> fileTexts;
    std::vector<int> fileWidths;
    int textHeight = 0;
    int width = 0;
    int rows = 1;
};

Legend measureLegend(Canvas& canvas, const ChartContent& chart, const ChartMetrics& metrics,
                     const Font& font) {
    Legend legend;
    const auto measure = [&](std::string_view text, std::vector<int>& widths) {
        const Size extent = canvas.textExtent(text, font);
        widths.push_back(extent.width);
        legend.textHeight = extent.height;
    };
    for (int k = 0; k <= chart.series.seriesCount; ++k) {
        const auto index = static_cast<std::size_t>(k);
        legend.texts.push_back(chart.legendTexts != nullptr
                                   ? std::string_view((*chart.legendTexts)[index])
                                   : chart.settings.legendTexts[index].english);
        measure(legend.texts.back(), legend.widths);
    }
    legend.width = ChartGeometry::legendWidth(metrics, legend.widths);
    if (chart.overlay != nullptr) {
        legend.fileTexts = {chart.firstName, chart.overlayName};
        for (const std::string_view text : legend.fileTexts) {
            measure(text, legend.fileWidths);
        }
        legend.width =
            std::max(legend.width, ChartGeometry::legendWidth(metrics, legend.fileWidths, true));
        legend.rows = 2;
    }
    return legend;
}

void drawLegend(Canvas& canvas, const ChartGeometry& geometry, const Legend& legend,
                const ChartPalette& palette, const Font& font) {
    const std::vector<LegendItem> items = geometry.legendItems(legend.widths);
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (items[k].hasSample && k < kMaxSeries) {
            canvas.line(items[k].sampleFrom, items[k].sampleTo,
                        Pen{palette.series[k], palette.seriesPenWidth});
        }
        canvas.drawText(items[k].textOrigin, legend.texts[k], font, palette.legendText);
    }
    const std::vector<LegendItem> files = geometry.legendItems(legend.fileWidths, 1, true);
    for (std::size_t k = 0; k < files.size(); ++k) {
        canvas.line(files[k].sampleFrom, files[k].sampleTo,
                    Pen{palette.legendText, palette.seriesPenWidth, k == 1});
        canvas.drawText(files[k].textOrigin, legend.fileTexts[k], font, palette.legendText);
    }
}

void drawGrid(Canvas& canvas, const ChartGeometry& geometry, const ChartSettings& settings,
              const Pen& gridPen) {
    const Rect& plot = geometry.plot();
    for (int i = 0; i <= settings.xDivisions; ++i) {
        const int x = geometry.gridX(i, settings.xDivisions);
        canvas.line({x, plot.top}, {x, plot.bottom}, gridPen);
    }
    for (int j = 0; j <= settings.yDivisions; ++j) {
        const int y = geometry.gridY(j, settings.yDivisions);
        canvas.line({plot.left, y}, {plot.right, y}, gridPen);
    }
}

void drawPolylines(Canvas& canvas, const ChartGeometry& geometry, const ChartSettings& settings,
                   const ChartSeries& series, const ChartPalette& palette, bool dashed) {
    std::vector<Point> points(static_cast<std::size_t>(std::min(series.pointCount, kPointCount)));
    for (int s = 0; s < series.seriesCount && s < kMaxSeries; ++s) {
        const auto& values = series.values[static_cast<std::size_t>(s)];
        for (std::size_t i = 0; i < points.size(); ++i) {
            points[i] = geometry.seriesPoint(static_cast<int>(i), series.pointCount, values[i],
                                             settings.yMin, settings.yMax);
        }
        canvas.polyline(points, Pen{palette.series[s], palette.seriesPenWidth, dashed});
    }
}

void drawSeries(Canvas& canvas, const ChartGeometry& geometry, const ChartContent& chart,
                const ChartPalette& palette) {
    canvas.setClip(geometry.plot());
    drawPolylines(canvas, geometry, chart.settings, chart.series, palette, false);
    if (chart.overlay != nullptr && chart.overlay->kind == chart.series.kind &&
        chart.overlay->pointCount == chart.series.pointCount) {
        drawPolylines(canvas, geometry, chart.settings, *chart.overlay, palette, true);
    }
    canvas.clearClip();
}

void drawAxisLabels(Canvas& canvas, const ChartGeometry& geometry, const ChartSettings& settings,
                    const ChartMetrics& metrics, const ChartPalette& palette) {
    const Font yFont{kChartFontFace, metrics.legendFontHeight, kLabelWeight, false};
    for (int j = 0; j <= settings.yDivisions; ++j) {
        const double value =
            j * (settings.yMax - settings.yMin) / settings.yDivisions + settings.yMin;
        const std::string text = formatLabel(settings.yLabelFormat, value);
        const Size extent = canvas.textExtent(text, yFont);
        canvas.drawText(geometry.yLabelOrigin(j, settings.yDivisions, extent), text, yFont,
                        palette.labelText);
    }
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
    ChartPalette palette = screen();
    palette.seriesPenWidth = 2;
    palette.gridPen = {192, 192, 192};
    palette.plotFill = {255, 255, 255};
    palette.legendText = {0, 0, 0};
    return palette;
}

PrintedChartPlace printedChartPlace(ChartKind kind) {
    if (kind == ChartKind::Power) {
        return {{100, -1500}, {100, -1700, 1920, -2700}};
    }
    return {{100, -100}, {100, -300, 1920, -1300}};
}

void drawChart(Canvas& canvas, const ChartContent& chart, const Rect& frame, bool printing,
               Point titleOrigin) {
    const ChartSettings& settings = chart.settings;
    const int seriesCount = chart.series.seriesCount;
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
    const Legend legend = measureLegend(canvas, chart, metrics, legendFont);
    const ChartGeometry geometry(frame, metrics, legend.width, legend.textHeight, legend.rows);

    const Pen gridPen{palette.gridPen, 1};
    canvas.fillRect(frame, palette.background);
    canvas.fillRect(geometry.plot(), palette.plotFill);
    canvas.rectangle(geometry.legend(), gridPen, palette.plotFill);
    drawLegend(canvas, geometry, legend, palette, legendFont);
    drawGrid(canvas, geometry, settings, gridPen);
    drawSeries(canvas, geometry, chart, palette);
    drawAxisLabels(canvas, geometry, settings, metrics, palette);
}

} // namespace viewer
