/*
 * Drives drawChart with a recording canvas that measures every character as 7 wide, and checks
 * what it drew against a layout computed independently from the same metrics. expectedGeometry
 * rebuilds that layout from the English legend texts, so the expectations use the untranslated
 * strings. The tests cover an invalid snapshot drawing nothing, polylines following the bit
 * allocation and the power values, axis labels, legend contents and colours, the printed title and
 * palette, and values below the axis. They also cover a second snapshot drawn dashed over the
 * first and a difference chart centred on zero. Several checks rely on the recorded drawing order,
 * such as legend sample lines before grid lines and legend texts before axis labels.
 */
#include "viewer/app/ChartRenderer.h"

#include "RecordingCanvas.h"
#include "SampleLine.h"
#include "viewer/app/ChartGeometry.h"
#include "viewer/model/SnapshotComparison.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace viewer {
namespace {

using testing::RecordingCanvas;

// This must match the width the RecordingCanvas reports, or the legend widths computed here differ
// from the ones drawChart measured.
constexpr int kCharWidth = 7;
const Rect kScreen{0, 0, 1024, 600};

// The widths cover every legend text including the units text at index seriesCount, and the
// device's legend font height serves as the text height, as drawChart is expected to do.
ChartGeometry expectedGeometry(ChartKind kind, const Rect& frame, bool printing) {
    const ChartSettings& settings = chartSettings(kind);
    const ChartMetrics metrics = ChartMetrics::forDevice(printing);
    std::vector<int> widths;
    for (int k = 0; k <= settings.seriesCount; ++k) {
        widths.push_back(static_cast<int>(settings.legendTexts[k].english.size()) * kCharWidth);
    }
    return ChartGeometry(frame, metrics, ChartGeometry::legendWidth(metrics, widths),
                         metrics.legendFontHeight);
}

// Only black texts count. On screen that excludes the grey legend texts, so only axis labels
// remain; on paper the legend texts are black and of height 40, so they are counted with the y
// labels.
std::vector<std::string> textsOfHeight(const RecordingCanvas& canvas, int height, bool upward) {
    std::vector<std::string> texts;
    for (const auto& text : canvas.texts) {
        if (text.font.height == height && text.font.runsUpward == upward &&
            text.color == Color{0, 0, 0}) {
            texts.push_back(text.text);
        }
    }
    return texts;
}

// A default-constructed LineSnapshot is invalid: no fill, line or text may be drawn, on screen or
// on paper.
TEST(ChartRenderer, InvalidSnapshotDrawsNothing) {
    for (ChartKind kind : {ChartKind::CarrierLoad, ChartKind::Power}) {
        const ChartSeries series = buildChartSeries(LineSnapshot(), kind);
        for (bool printing : {false, true}) {
            RecordingCanvas canvas(kCharWidth);
            drawChart(canvas, {chartSettings(kind), series, "Line1"}, kScreen, printing);
            EXPECT_EQ(canvas.callCount(), 0);
        }
    }
}

TEST(ChartRenderer, CarrierLoadPolylinesFollowTheBitAllocation) {
    LineSnapshot snapshot = testing::realisticSnapshot();
    // Byte 20 holds carriers 40 and 41: 9 and 10 bits downstream.
    snapshot.bytes()[LineSnapshot::kBitAllocationOffset + 20] = std::byte{0x9A};
    // The high nibble belongs to the lower carrier: 0x9A gives carrier 40 nine bits and carrier 41
    // ten.
    const ChartSeries series = buildChartSeries(snapshot, ChartKind::CarrierLoad);
    RecordingCanvas canvas(kCharWidth);
    drawChart(canvas, {chartSettings(ChartKind::CarrierLoad), series, "a.cht - Carrier Load"},
              kScreen, false);

    const ChartGeometry geometry = expectedGeometry(ChartKind::CarrierLoad, kScreen, false);
    // There are two series, upstream then downstream, each with all 256 carriers. A carrier
    // outside a series' band is drawn at 0 bits, not left out.
    ASSERT_EQ(canvas.polylines.size(), 2u);
    for (int s = 0; s < 2; ++s) {
        const auto& line = canvas.polylines[static_cast<std::size_t>(s)];
        ASSERT_EQ(line.points.size(), 256u);
        EXPECT_TRUE(line.clipped);
        EXPECT_EQ(line.clip, geometry.plot());
        EXPECT_EQ(line.pen.width, 1);
        for (int i = 0; i < 256; ++i) {
            int bits = i == 40 ? 9 : i == 41 ? 10 : testing::realisticBits(i);
            // Carriers 0..31 are upstream; the rest belong to the downstream series.
            const bool upstream = i < 32;
            if (upstream != (s == 0)) {
                bits = 0;
            }
            EXPECT_EQ(line.points[static_cast<std::size_t>(i)],
                      geometry.seriesPoint(i, 256, bits, 0.0, 15.0))
                << "series " << s << " carrier " << i;
        }
    }
    EXPECT_EQ(canvas.polylines[0].pen.color, (Color{255, 0, 0}));
    EXPECT_EQ(canvas.polylines[1].pen.color, (Color{0, 192, 0}));
    // The last carrier sits on the right edge of the plot.
    EXPECT_EQ(canvas.polylines[1].points.back().x, geometry.plot().right);
    // Carrier 40 at 9 bits: the plot bottom is 550 and its height 505, so on the 0..15 axis y is
    // 550 - 4545 / 15 = 550 - 303 = 247.
    EXPECT_EQ(canvas.polylines[1].points[40].y, 550 - 9 * 505 / 15);
}

// There are seventeen x labels, 0, 69 ... 1104, in upward 12-high text. The y labels step by 1
// from 0 to 15 for carrier load and by 10 from 10 to 90 for power, in 15-high text.
TEST(ChartRenderer, AxisLabelTextsOfBothKinds) {
    for (ChartKind kind : {ChartKind::CarrierLoad, ChartKind::Power}) {
        const ChartSeries series = buildChartSeries(testing::realisticSnapshot(), kind);
        RecordingCanvas canvas(kCharWidth);
        drawChart(canvas, {chartSettings(kind), series, "t"}, kScreen, false);

        std::vector<std::string> xLabels;
        for (int i = 0; i <= 16; ++i) {
            char text[16];
            // %5d right-aligns to five characters, so 0 is drawn as four spaces and a 0.
            std::snprintf(text, sizeof text, "%5d", i * 69);
            xLabels.push_back(text);
        }
        EXPECT_EQ(textsOfHeight(canvas, 12, true), xLabels);
        EXPECT_EQ(xLabels.front(), "    0");

        std::vector<std::string> yLabels;
        const int first = kind == ChartKind::Power ? 10 : 0;
        const int last = kind == ChartKind::Power ? 90 : 15;
        const int step = kind == ChartKind::Power ? 10 : 1;
        for (int v = first; v <= last; v += step) {
            char text[16];
            std::snprintf(text, sizeof text, "%5d", v);
            yLabels.push_back(text);
        }
        EXPECT_EQ(textsOfHeight(canvas, 15, false), yLabels);
    }
}

TEST(ChartRenderer, LegendNamesTheSeriesAndTheUnits) {
    const ChartSeries series = buildChartSeries(testing::realisticSnapshot(), ChartKind::Power);
    RecordingCanvas canvas(kCharWidth);
    drawChart(canvas, {chartSettings(ChartKind::Power), series, "t"}, kScreen, false);
    std::vector<std::string> legend;
    for (const auto& text : canvas.texts) {
        // On screen only legend texts are drawn in light grey, so this picks the three series
        // names and the units text in order.
        if (text.color == Color{192, 192, 192}) {
            legend.push_back(text.text);
        }
    }
    EXPECT_EQ(legend, (std::vector<std::string>{"Echo + Noise", "Receive Path", "Signal/Noise",
                                                "(X=kHz, Y=dBm)"}));
    // Three sample lines in the series colours, then 17 + 9 grid lines.
    ASSERT_EQ(canvas.lines.size(), 3u + 17u + 9u);
    // Sample lines take the series colours in order, so the third one is the third series' colour;
    // the first grid line after them is grey.
    EXPECT_EQ(canvas.lines[2].pen.color, (Color{0, 128, 255}));
    EXPECT_EQ(canvas.lines[3].pen.color, (Color{128, 128, 128}));
}

TEST(ChartRenderer, PrintedChartHasTitleAndPrintColours) {
    const ChartSeries series = buildChartSeries(testing::realisticSnapshot(), ChartKind::Power);
    const PrintedChartPlace place = printedChartPlace(ChartKind::Power);
    // The power chart sits below the load chart on the page, 1000 high like it, from -1700 down to
    // -2700.
    EXPECT_EQ(place.frame, (Rect{100, -1700, 1920, -2700}));
    RecordingCanvas canvas(kCharWidth);
    drawChart(canvas, {chartSettings(ChartKind::Power), series, "Line1 - Power"}, place.frame, true,
              place.titleOrigin);

    ASSERT_FALSE(canvas.texts.empty());
    EXPECT_EQ(canvas.texts[0].text, "Line1 - Power");
    // The title is drawn first, 200 above the frame's top, in a bold 60-high font.
    EXPECT_EQ(canvas.texts[0].origin, (Point{100, -1500}));
    EXPECT_EQ(canvas.texts[0].font, (Font{"Arial", 60, 700, false}));
    ASSERT_EQ(canvas.polylines.size(), 3u);
    // On paper the series pens are 2 wide, against 1 on screen.
    EXPECT_EQ(canvas.polylines[2].pen, (Pen{{0, 128, 255}, 2}));
    const ChartGeometry geometry = expectedGeometry(ChartKind::Power, place.frame, true);
    EXPECT_EQ(canvas.polylines[0].clip, geometry.plot());
    // Background, then the white plot; the legend box white with a light grey frame.
    ASSERT_EQ(canvas.fills.size(), 2u);
    EXPECT_EQ(canvas.fills[0].color, (Color{220, 220, 210}));
    EXPECT_EQ(canvas.fills[1].color, (Color{255, 255, 255}));
    ASSERT_EQ(canvas.rectangles.size(), 1u);
    EXPECT_EQ(canvas.rectangles[0].pen, (Pen{{192, 192, 192}, 1}));
    EXPECT_EQ(canvas.rectangles[0].fill, (Color{255, 255, 255}));
    EXPECT_EQ(textsOfHeight(canvas, 35, true).size(), 17u);
    // Nine y labels and, in black on paper, the four legend texts.
    EXPECT_EQ(textsOfHeight(canvas, 40, false).size(), 9u + 4u);
}

TEST(ChartRenderer, SilentCarriersFallBelowThePowerAxis) {
    // Power axis 10..90 spans 80. An echo + noise of -60 lies 70 below the floor, so y is
    // plot.bottom + 70 * height / 80, outside the plot; the clip hides it.
    LineSnapshot snapshot = testing::realisticSnapshot();
    // Echo+noise of carrier 100 zero: -60 dB, far below the 10 dB floor.
    for (std::size_t b = 0; b < 4; ++b) {
        snapshot.bytes()[LineSnapshot::kCarrierMeasurementsOffset + 100 * 4 + b] = std::byte{0};
    }
    const ChartSeries series = buildChartSeries(snapshot, ChartKind::Power);
    RecordingCanvas canvas(kCharWidth);
    drawChart(canvas, {chartSettings(ChartKind::Power), series, "t"}, kScreen, false);
    const ChartGeometry geometry = expectedGeometry(ChartKind::Power, kScreen, false);
    const Rect plot = geometry.plot();
    EXPECT_EQ(canvas.polylines[0].points[100].y, plot.bottom + 70 * (plot.bottom - plot.top) / 80);
    // Signal/noise is 0 on the upstream carriers: below the plot as well.
    EXPECT_GT(canvas.polylines[2].points[31].y, plot.bottom);
    EXPECT_LT(canvas.polylines[2].points[32].y, plot.bottom);
}

// The realistic line after a change: every downstream carrier lost two bits
// (none below 0) and carrier 100's echo + noise is gone.
LineSnapshot changedSnapshot() {
    LineSnapshot snapshot = testing::realisticSnapshot();
    for (int k = 16; k < 128; ++k) {
        const std::size_t offset = LineSnapshot::kBitAllocationOffset + static_cast<std::size_t>(k);
        const int byte = std::to_integer<int>(snapshot.bytes()[offset]);
        const int high = std::max(0, (byte >> 4) - 2);
        const int low = std::max(0, (byte & 0x0F) - 2);
        snapshot.bytes()[offset] = static_cast<std::byte>(high << 4 | low);
    }
    for (std::size_t b = 0; b < 4; ++b) {
        snapshot.bytes()[LineSnapshot::kCarrierMeasurementsOffset + 100 * 4 + b] = std::byte{0};
    }
    return snapshot;
}

TEST(ChartRenderer, ComparedSnapshotIsDrawnDashedOverTheFirst) {
    for (const ChartKind kind : {ChartKind::CarrierLoad, ChartKind::Power}) {
        for (const bool printing : {false, true}) {
            const ChartSettings& settings = chartSettings(kind);
            const ChartSeries first = buildChartSeries(testing::realisticSnapshot(), kind);
            const ChartSeries second = buildChartSeries(changedSnapshot(), kind);
            const Rect frame = printing ? printedChartPlace(kind).frame : kScreen;
            RecordingCanvas canvas(kCharWidth);
            drawChart(canvas, {settings, first, "a.cht - X", &second, "a.cht", "b.cht"}, frame,
                      printing);

            // The legend: the series and the unit text as ever, and below them
            // the two files beside a solid and a dashed sample line.
            std::vector<int> widths;
            for (int k = 0; k <= settings.seriesCount; ++k) {
                widths.push_back(static_cast<int>(settings.legendTexts[k].english.size()) *
                                 kCharWidth);
            }
            const std::vector<int> fileWidths{5 * kCharWidth, 5 * kCharWidth};
            const ChartMetrics metrics = ChartMetrics::forDevice(printing);
            const int legendWidth = std::max(ChartGeometry::legendWidth(metrics, widths),
                                             ChartGeometry::legendWidth(metrics, fileWidths, true));
            // The legend has two rows: the series row and a row for the two file names, each file
            // with a sample line. The box is as wide as the wider row.
            const ChartGeometry geometry(frame, metrics, legendWidth, metrics.legendFontHeight, 2);
            const int direction = metrics.yDirection;
            // The box's height is 3B plus two text heights, signed by yDirection, so on paper it
            // is negative.
            EXPECT_EQ(canvas.rectangles[0].rect.bottom - canvas.rectangles[0].rect.top,
                      direction * (3 * metrics.margin + 2 * metrics.legendFontHeight));
            const Color legendColour = printing ? Color{0, 0, 0} : Color{192, 192, 192};
            const int penWidth = printing ? 2 : 1;
            const std::size_t n = static_cast<std::size_t>(settings.seriesCount);
            ASSERT_GE(canvas.lines.size(), n + 2);
            const auto files = geometry.legendItems(fileWidths, 1, true);
            for (std::size_t k = 0; k < 2; ++k) {
                // The first file's sample is solid and the second dashed, in the legend colour at
                // the device's pen width.
                EXPECT_EQ(canvas.lines[n + k].pen, (Pen{legendColour, penWidth, k == 1}));
                EXPECT_EQ(canvas.lines[n + k].from, files[k].sampleFrom);
                // The file row lies one text height plus B beyond the series row, in the device's
                // y direction.
                EXPECT_EQ(canvas.lines[n + k].from.y,
                          canvas.lines[0].from.y +
                              direction * (metrics.legendFontHeight + metrics.margin));
            }
            // The legend's texts come first, after the printed title.
            const std::size_t firstLegendText = printing ? 1 : 0;
            ASSERT_GE(canvas.texts.size(), firstLegendText + n + 3);
            EXPECT_EQ(canvas.texts[firstLegendText + n].text, settings.legendTexts[n].english);
            EXPECT_EQ(canvas.texts[firstLegendText + n + 1].text, "a.cht");
            EXPECT_EQ(canvas.texts[firstLegendText + n + 2].text, "b.cht");
            EXPECT_EQ(canvas.texts[firstLegendText + n + 1].origin, files[0].textOrigin);

            // Solid series first, then the compared ones dashed in the same colours.
            ASSERT_EQ(canvas.polylines.size(), 2 * n);
            for (std::size_t s = 0; s < 2 * n; ++s) {
                const auto& line = canvas.polylines[s];
                const ChartSeries& source = s < n ? first : second;
                EXPECT_EQ(line.pen.dashed, s >= n);
                EXPECT_EQ(line.pen.color, canvas.polylines[s % n].pen.color);
                EXPECT_EQ(line.clip, geometry.plot());
                ASSERT_EQ(line.points.size(), 256u);
                for (int i = 0; i < 256; ++i) {
                    EXPECT_EQ(line.points[static_cast<std::size_t>(i)],
                              geometry.seriesPoint(i, 256, source.values[s % n][i], settings.yMin,
                                                   settings.yMax))
                        << "polyline " << s << " carrier " << i;
                }
            }
        }
    }
}

TEST(ChartRenderer, DifferenceChartDrawsSecondMinusFirstAroundZero) {
    const ChartSeries first =
        buildChartSeries(testing::realisticSnapshot(), ChartKind::CarrierLoad);
    const ChartSeries second = buildChartSeries(changedSnapshot(), ChartKind::CarrierLoad);
    const ChartSettings& settings = differenceChartSettings(ChartKind::CarrierLoad);
    RecordingCanvas canvas(kCharWidth);
    // differenceSeries gives second minus first on an axis of -15..15, so an unchanged carrier
    // lies at mid-height.
    drawChart(canvas, {settings, differenceSeries(first, second), "t"}, kScreen, false);

    ASSERT_EQ(canvas.polylines.size(), 2u);
    const Rect plot = canvas.polylines[0].clip;
    const int zero = plot.bottom - (plot.bottom - plot.top) / 2;
    for (int i = 0; i < 256; ++i) {
        const int bits = testing::realisticBits(i);
        // A carrier loses at most 2 bits and never drops below 0: one of 1 bit loses 1, one of 0
        // bits loses nothing.
        const int lost = i < 32 ? 0 : bits - std::max(0, bits - 2);
        // Upstream unchanged: on the zero line; downstream down by what it lost.
        EXPECT_EQ(canvas.polylines[0].points[static_cast<std::size_t>(i)].y, zero) << i;
        // For example, losing 2 bits on a 505-high plot gives bottom - trunc(13 * 505 / 30) =
        // bottom - 218.
        const double expected =
            plot.bottom - std::trunc((-lost + 15.0) * (plot.bottom - plot.top) / 30.0);
        EXPECT_EQ(canvas.polylines[1].points[static_cast<std::size_t>(i)].y, expected) << i;
    }
    std::vector<std::string> yLabels;
    // The difference axis is labelled from -15 to 15 in steps of 3, eleven labels.
    for (int v = -15; v <= 15; v += 3) {
        char text[16];
        std::snprintf(text, sizeof text, "%5d", v);
        yLabels.push_back(text);
    }
    EXPECT_EQ(textsOfHeight(canvas, 15, false), yLabels);
}

} // namespace
} // namespace viewer
