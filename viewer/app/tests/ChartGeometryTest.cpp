/*
 * Checks ChartGeometry's layout arithmetic against hand-worked numbers, both for a screen chart
 * and for a printed chart whose y axis runs upward through negative coordinates. The tests cover
 * the legend and plot rectangles, the legend width, legend item positions, grid lines, series
 * points and axis label origins. Each expected value is integer arithmetic that truncates toward
 * zero, so on the page a fraction moves a point toward zero and not toward the bottom.
 */
#include "viewer/app/ChartGeometry.h"

#include <array>

#include <gtest/gtest.h>

namespace viewer {
namespace {

// On the page the top is -300 and the bottom -1300: moving down the chart makes y more negative,
// so each bottom is smaller than its top.
const Rect kPrintedLoadFrame{100, -300, 1920, -1300};

TEST(ChartGeometry, ScreenWindowTwoHundredPixelsHigh) {
    // With screen metrics, a 120-wide legend and 15-high text, the legend starts 10 below the
    // frame top and is 25 high, and the plot spans x 50..390 and y 45..150.
    const ChartGeometry geometry({0, 0, 400, 200}, ChartMetrics::screen(), 120, 15);
    EXPECT_EQ(geometry.legend().top, 10);
    EXPECT_EQ(geometry.legend().bottom, 35);
    EXPECT_EQ(geometry.plot(), (Rect{50, 45, 390, 150}));
    // Centred over the plot: 50 + (340 - 120) / 2.
    EXPECT_EQ(geometry.legend().left, 160);
    EXPECT_EQ(geometry.legend().right, 280);
}

TEST(ChartGeometry, PrintedPageGrowsUpward) {
    // The printed legend starts 30 below the frame top and is 80 high (-330 to -410), and the plot
    // begins 30 further down at -440.
    const ChartGeometry geometry(kPrintedLoadFrame, ChartMetrics::printing(), 1001, 40);
    EXPECT_EQ(geometry.legend().top, -330);
    EXPECT_EQ(geometry.legend().bottom, -410);
    EXPECT_EQ(geometry.plot(), (Rect{200, -440, 1890, -1180}));
    // (1690 - 1001) / 2 = 344.5 truncates to 344.
    EXPECT_EQ(geometry.legend().left, 100 + 100 + 344);
}

// n counts only the texts that have a sample line, two of the three here; the last, the units
// text, has none. On screen B is 5 and C is 30: 10 + 270 + 70 = 350.
TEST(ChartGeometry, LegendWidthCountsSamplesOfSeriesOnly) {
    const std::array<int, 3> loadTexts{60, 80, 100};
    // 2B + sum(w + 2B) + n(C + B)
    EXPECT_EQ(ChartGeometry::legendWidth(ChartMetrics::screen(), loadTexts),
              10 + (240 + 30) + 2 * 35);
    EXPECT_EQ(ChartGeometry::legendWidth(ChartMetrics::printing(), loadTexts),
              40 + (240 + 120) + 2 * 120);
}

// Each item advances by C + B + w + 2B. An item without a sample starts its text B past the item's
// start, where a sample line would otherwise begin.
TEST(ChartGeometry, LegendItemsAdvanceAlongTheBox) {
    const std::array<int, 3> widths{60, 80, 100};
    const ChartMetrics metrics = ChartMetrics::screen();
    const ChartGeometry geometry({0, 0, 1024, 600}, metrics,
                                 ChartGeometry::legendWidth(metrics, widths), 15);
    const auto items = geometry.legendItems(widths);
    ASSERT_EQ(items.size(), 3u);
    const int x0 = geometry.legend().left + 5;
    EXPECT_TRUE(items[0].hasSample);
    // The sample line is drawn at half the text height, 15 / 2 = 7, below the text top at 15.
    EXPECT_EQ(items[0].sampleFrom, (Point{x0, 15 + 7}));
    EXPECT_EQ(items[0].sampleTo, (Point{x0 + 30, 15 + 7}));
    EXPECT_EQ(items[0].textOrigin, (Point{x0 + 35, 15}));
    const int x1 = x0 + 30 + 5 + 60 + 10;
    EXPECT_EQ(items[1].sampleFrom.x, x1);
    EXPECT_EQ(items[1].textOrigin.x, x1 + 35);
    EXPECT_FALSE(items[2].hasSample);
    EXPECT_EQ(items[2].textOrigin.x, x1 + 30 + 5 + 80 + 10 + 5);
    // The last text ends 2B inside the legend's right edge.
    EXPECT_EQ(items[2].textOrigin.x + 100 + 5, geometry.legend().right - 5);
}

struct GridCase {
    bool printing;
    int index;
    int divisions;
    int expected;
};

// Worked values: screen x for index 1 of 16 is 50 + 964 / 16 = 110.25, giving 110; printed y for
// index 1 of 8 is -1180 + 740 / 8 = -1087.5, and truncating the 92.5 step toward zero gives -1088.
TEST(ChartGeometry, GridLinesTruncateTowardZero) {
    const ChartGeometry screen({0, 0, 1024, 600}, ChartMetrics::screen(), 100, 15);
    const ChartGeometry printed(kPrintedLoadFrame, ChartMetrics::printing(), 100, 40);
    // Screen plot x 50..1014, y 45..550; printed plot x 200..1890, y -440..-1180.
    const GridCase xCases[] = {{false, 0, 16, 50},
                               {false, 1, 16, 110},
                               {false, 16, 16, 1014},
                               {true, 1, 16, 305},
                               {true, 16, 16, 1890}};
    for (const GridCase& c : xCases) {
        EXPECT_EQ((c.printing ? printed : screen).gridX(c.index, c.divisions), c.expected)
            << c.printing << " x " << c.index;
    }
    const GridCase yCases[] = {{false, 0, 15, 550}, {false, 1, 15, 517}, {false, 15, 15, 45},
                               {true, 0, 8, -1180}, {true, 1, 8, -1088}, {true, 8, 8, -440}};
    for (const GridCase& c : yCases) {
        EXPECT_EQ((c.printing ? printed : screen).gridY(c.index, c.divisions), c.expected)
            << c.printing << " y " << c.index;
    }
}

struct PointCase {
    bool printing;
    int index;
    double value;
    Point expected;
};

// Index 255 of 256 lands on the plot's right edge, because x is scaled by index / 255. On the
// page, 1.0 on the 0..15 axis is 740 / 15 = 49.33 above the bottom, which truncates to 49.
TEST(ChartGeometry, SeriesPointsSpanThePlotAndTruncateValues) {
    const ChartGeometry screen({0, 0, 400, 200}, ChartMetrics::screen(), 100, 15);
    const ChartGeometry printed(kPrintedLoadFrame, ChartMetrics::printing(), 100, 40);
    // Carrier load axis 0..15; screen plot 50..390 x 45..150.
    const PointCase cases[] = {
        {false, 0, 0.0, {50, 150}},
        {false, 255, 15.0, {390, 45}},
        {false, 128, 7.5, {50 + 340 * 128 / 255, 150 - 52}}, // 52.5 truncated
        {false, 10, -1.0, {50 + 3400 / 255, 157}},           // below the axis: off the plot
        {true, 0, 1.0, {200, -1180 + 49}},                   // -49.33 truncated toward zero
        {true, 255, 7.5, {1890, -810}},
    };
    for (const PointCase& c : cases) {
        const ChartGeometry& geometry = c.printing ? printed : screen;
        EXPECT_EQ(geometry.seriesPoint(c.index, 256, c.value, 0.0, 15.0), c.expected)
            << c.printing << " point " << c.index;
    }
}

// A y label's x is plot.left - B - w = 50 - 5 - 35 = 10, and its y is the grid line less half the
// text height. An x label's y is plot.bottom + B + w = 590.
TEST(ChartGeometry, AxisLabelsSitBesideAndBelowThePlot) {
    const ChartGeometry screen({0, 0, 1024, 600}, ChartMetrics::screen(), 100, 15);
    // "    0" measured 35 x 15: ends B left of the plot, centred on its grid line.
    EXPECT_EQ(screen.yLabelOrigin(0, 15, {35, 15}), (Point{10, 550 - 7}));
    EXPECT_EQ(screen.yLabelOrigin(15, 15, {35, 15}), (Point{10, 45 - 7}));
    // X labels run upward from B + w below the plot, centred on the grid line.
    EXPECT_EQ(screen.xLabelOrigin(0, 16, {35, 12}), (Point{50 - 6, 550 + 5 + 35}));
    EXPECT_EQ(screen.xLabelOrigin(16, 16, {35, 12}), (Point{1014 - 6, 590}));

    const ChartGeometry printed(kPrintedLoadFrame, ChartMetrics::printing(), 100, 40);
    // On paper the same sizes apply with their signs following the upward axis: half of 40 is
    // added to the grid line at -1088, and the x label starts B + w = 20 + 150 below the plot
    // bottom.
    EXPECT_EQ(printed.yLabelOrigin(1, 8, {150, 40}), (Point{200 - 150 - 20, -1180 + 20 + 92}));
    EXPECT_EQ(printed.xLabelOrigin(1, 16, {150, 35}), (Point{305 - 17, -1180 - 170}));
}

} // namespace
} // namespace viewer
