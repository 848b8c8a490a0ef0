#pragma once

// The one chart drawing, used by the screen and the printed page alike: it
// lays the chart out with ChartGeometry and paints it on any Canvas.

#include "Canvas.h"
#include "viewer/model/ChartSeries.h"

#include <array>
#include <string>
#include <string_view>

namespace viewer {

// The fixed colours of one kind of device.
struct ChartPalette {
    Color series[kMaxSeries];
    int seriesPenWidth = 1;
    Color background; // the whole chart area
    Color gridPen;    // grid and legend frame
    Color plotFill;   // plot area and legend box
    Color legendText;
    Color labelText; // axis labels and printed title

    static ChartPalette screen();
    static ChartPalette printing();
};

// Where a chart goes on the printed page (tenths of a millimetre, y up).
struct PrintedChartPlace {
    Point titleOrigin;
    Rect frame;
};

PrintedChartPlace printedChartPlace(ChartKind kind);

inline constexpr char kChartFontFace[] = "Arial";

// Series names and the unit text as the chart shows them.
using LegendTexts = std::array<std::string, kMaxSeries + 1>;

struct ChartContent {
    const ChartSettings& settings;
    const ChartSeries& series;
    std::string_view windowTitle;
    // A second snapshot compared with the first: its series are drawn over
    // the first one's in the same colours, dashed, and the legend names the
    // two documents (a solid and a dashed sample) before the series.
    const ChartSeries* overlay = nullptr;
    std::string_view firstName = {};
    std::string_view overlayName = {};
    // The legend in the user's language; null: the settings' English texts.
    const LegendTexts* legendTexts = nullptr;
};

// Draws the chart inside `frame`. Nothing is drawn for a chart without series
// (an invalid snapshot). When printing, the title goes to titleOrigin first.
void drawChart(Canvas& canvas, const ChartContent& chart, const Rect& frame, bool printing,
               Point titleOrigin = {});

} // namespace viewer
