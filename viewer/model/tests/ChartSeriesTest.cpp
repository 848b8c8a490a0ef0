/*
 * Checks buildChartSeries and chartSettings against the sample snapshot fixture and an all-zero
 * snapshot: per-direction bit counts for the carrier-load chart, decibel values for the power
 * chart, no series for invalid data, and the fixed settings of both chart kinds.
 */
#include "viewer/model/ChartSeries.h"

#include "SnapshotFixtures.h"

#include <gtest/gtest.h>

namespace viewer {
namespace {

TEST(ChartSeries, CarrierLoadSplitsTheBitAllocationByDirection) {
    const ChartSeries series = buildChartSeries(testing::sampleSnapshot(), ChartKind::CarrierLoad);
    ASSERT_EQ(series.seriesCount, 2);
    ASSERT_EQ(series.pointCount, 256);
    const auto& up = series.values[0];
    const auto& down = series.values[1];
    struct Point {
        int carrier;
        double upstream, downstream;
    };
    // In the fixture carriers 0 to 31 carry only upstream bits and 32 on only downstream, so each
    // point checks that the other direction reads 0; carrier 254 checks a silent carrier.
    for (const Point p : {Point{0, 1, 0},
                          {1, 2, 0},
                          {30, 15, 0},
                          {31, 3, 0},
                          {32, 0, 4},
                          {33, 0, 5},
                          {40, 0, 9},
                          {41, 0, 10},
                          {254, 0, 0},
                          {255, 0, 14}}) {
        EXPECT_EQ(up[static_cast<std::size_t>(p.carrier)], p.upstream) << p.carrier;
        EXPECT_EQ(down[static_cast<std::size_t>(p.carrier)], p.downstream) << p.carrier;
    }
}

TEST(ChartSeries, PowerCurvesInDecibels) {
    const ChartSeries series = buildChartSeries(testing::sampleSnapshot(), ChartKind::Power);
    ASSERT_EQ(series.seriesCount, 3);
    // Silent carriers read -60 dB; signal/noise is 0 on the upstream carriers.
    EXPECT_DOUBLE_EQ(series.values[0][0], -60.0);
    EXPECT_DOUBLE_EQ(series.values[1][0], -60.0);
    EXPECT_EQ(series.values[2][0], 0.0);
    EXPECT_NEAR(series.values[2][32], 0.0, 1e-12);
    // Carrier 40: 10 log10(0.01) and 20 log10(|3 + 4i|).
    EXPECT_NEAR(series.values[0][40], -19.99957, 1e-5);
    EXPECT_NEAR(series.values[1][40], 13.97940, 1e-5);
    // Signal/noise is exactly receive path minus echo plus noise, so DOUBLE_EQ holds.
    EXPECT_DOUBLE_EQ(series.values[2][40], series.values[1][40] - series.values[0][40]);
}

TEST(ChartSeries, InvalidSnapshotHasNoSeries) {
    for (const auto kind : {ChartKind::CarrierLoad, ChartKind::Power}) {
        // A default snapshot is all zero, so blockSize is 0 and isValid is false.
        const ChartSeries series = buildChartSeries(LineSnapshot{}, kind);
        EXPECT_EQ(series.seriesCount, 0);
        EXPECT_EQ(series.kind, kind);
    }
}

TEST(ChartSettings, BothKinds) {
    const ChartSettings& load = chartSettings(ChartKind::CarrierLoad);
    EXPECT_EQ(load.seriesCount, 2);
    EXPECT_EQ(load.yMax, 15.0);
    EXPECT_EQ(load.yDivisions, 15);
    EXPECT_EQ(load.legendTexts[2].english, "(X=kHz, Y=bits)");
    EXPECT_EQ(load.windowSuffix.id, 201);

    const ChartSettings& power = chartSettings(ChartKind::Power);
    EXPECT_EQ(power.seriesCount, 3);
    // The power chart's y axis runs from 10 to 90 dBm in 8 divisions; the difference chart instead
    // centres its range on 0.
    EXPECT_EQ(power.yMin, 10.0);
    EXPECT_EQ(power.yMax, 90.0);
    EXPECT_EQ(power.yDivisions, 8);
    EXPECT_EQ(power.xDivisions, 16);
    EXPECT_EQ(power.xMax, 1104.0);
    EXPECT_EQ(power.legendTexts[3].english, "(X=kHz, Y=dBm)");
    EXPECT_EQ(power.windowSuffix.english, " - Power");
}

} // namespace
} // namespace viewer
