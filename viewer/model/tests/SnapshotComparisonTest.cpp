/*
 * Tests the comparison of two snapshots. differenceSeries subtracts the first chart's values from
 * the second's for each series and carrier. buildDifferenceTableText prints those differences in
 * the chart table format. comparisonProblem and comparisonNote produce the messages shown before a
 * comparison. Both sides start from the fixtures' sample line, and changedLine alters only a few
 * bytes and floats, so each expected difference can be worked out by hand.
 */
#include "viewer/model/SnapshotComparison.h"

#include "SnapshotFixtures.h"

#include <cmath>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace viewer {
namespace {

// The sample line after a change: carrier 1 lost a bit upstream, carriers
// 40 and 41 swapped their loads, carrier 255 went quiet; carrier 40's noise
// rose tenfold and carrier 100 began to carry a signal.
testing::SampleLine changedLine() {
    testing::SampleLine line = testing::sampleLine();
    // Each allocation byte holds two carriers, with the high nibble for the even one. 0x12 becomes
    // 0x11, taking carrier 1 from 2 bits to 1. 0x9A becomes 0xA9, swapping carriers 40 and 41
    // between 9 and 10 bits. 0x0E becomes 0x00, taking carrier 255 from 14 bits to 0.
    line.farEnd.bitAllocation[0] = 0x11;
    line.farEnd.bitAllocation[20] = 0xA9;
    line.farEnd.bitAllocation[127] = 0x00;
    // Carrier 40's echo+noise goes from 0.01 to 0.1, which is -20 dB to -10 dB. Carrier 100,
    // silent in the sample, gets a receive path of 10 (20 dB) and an echo+noise of 1 (0 dB).
    line.measurements.echoNoise[40] = 0.1f;
    line.measurements.receivePathReal[100] = 10.0f;
    line.measurements.echoNoise[100] = 1.0f;
    return line;
}

// getline drops the empty piece after a final '\n', so a table text gives exactly one entry per
// line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(DifferenceSeries, SecondMinusFirstPerCurveAndCarrier) {
    const LineSnapshot before = testing::sampleSnapshot();
    const LineSnapshot after = testing::sampleSnapshot(changedLine());
    for (const ChartKind kind : {ChartKind::CarrierLoad, ChartKind::Power}) {
        const ChartSeries first = buildChartSeries(before, kind);
        const ChartSeries second = buildChartSeries(after, kind);
        const ChartSeries difference = differenceSeries(first, second);
        ASSERT_EQ(difference.seriesCount, first.seriesCount);
        EXPECT_EQ(difference.kind, kind);
        for (std::size_t s = 0; s < static_cast<std::size_t>(difference.seriesCount); ++s) {
            for (std::size_t i = 0; i < kPointCount; ++i) {
                EXPECT_DOUBLE_EQ(difference.values[s][i], second.values[s][i] - first.values[s][i])
                    << "series " << s << " carrier " << i;
            }
        }
    }
    // The changes, read off by hand.
    const ChartSeries load = differenceSeries(buildChartSeries(before, ChartKind::CarrierLoad),
                                              buildChartSeries(after, ChartKind::CarrierLoad));
    struct Case {
        std::size_t series, carrier;
        double difference;
    };
    // Series 0 is upstream and series 1 is downstream. The zero cases are carriers whose nibble
    // changedLine left as it was.
    for (const Case& c : {Case{0, 0, 0}, Case{0, 1, -1}, Case{1, 40, 1}, Case{1, 41, -1},
                          Case{1, 255, -14}, Case{0, 255, 0}, Case{1, 33, 0}}) {
        EXPECT_EQ(load.values[c.series][c.carrier], c.difference)
            << "series " << c.series << " carrier " << c.carrier;
    }
    const ChartSeries power = differenceSeries(buildChartSeries(before, ChartKind::Power),
                                               buildChartSeries(after, ChartKind::Power));
    // The power series are echo+noise, receive path and signal/noise, where signal/noise is
    // receive path minus echo+noise.
    EXPECT_NEAR(power.values[0][40], 10.0, 1e-3);  // echo + noise up 10 dB
    EXPECT_NEAR(power.values[1][40], 0.0, 1e-9);   // receive path unchanged
    EXPECT_NEAR(power.values[2][40], -10.0, 1e-3); // so signal/noise down 10 dB
    EXPECT_NEAR(power.values[1][100], 80.0, 1e-4); // from -60 dB to 20 dB
}

TEST(DifferenceSeries, NothingToDrawWhenEitherSideHasNoData) {
    const ChartSeries valid = buildChartSeries(testing::sampleSnapshot(), ChartKind::Power);
    const ChartSeries empty = buildChartSeries(LineSnapshot{}, ChartKind::Power);
    // A side without data, or two series of different kinds, gives seriesCount 0.
    EXPECT_EQ(differenceSeries(valid, empty).seriesCount, 0);
    EXPECT_EQ(differenceSeries(empty, valid).seriesCount, 0);
    EXPECT_EQ(
        differenceSeries(valid, buildChartSeries(testing::sampleSnapshot(), ChartKind::CarrierLoad))
            .seriesCount,
        0);
}

TEST(SnapshotComparison, NamesTheFileWithoutData) {
    const LineSnapshot valid = testing::sampleSnapshot();
    const LineSnapshot empty;
    // An empty string means the pair can be compared; otherwise the message names each file that
    // has no data.
    EXPECT_EQ(comparisonProblem(valid, "a.cht", valid, "b.cht"), "");
    EXPECT_EQ(comparisonProblem(valid, "a.cht", empty, "b.cht"),
              "cannot compare: b.cht holds no line data");
    EXPECT_EQ(comparisonProblem(empty, "a.cht", valid, "b.cht"),
              "cannot compare: a.cht holds no line data");
    EXPECT_EQ(comparisonProblem(empty, "a.cht", empty, "b.cht"),
              "cannot compare: neither a.cht nor b.cht holds line data");
}

TEST(SnapshotComparison, NotesSnapshotsOfDifferentModulations) {
    const auto taken = [](std::uint32_t modulation) {
        testing::SampleLine line = testing::sampleLine();
        line.nearEnd.modulation = modulation;
        return testing::sampleSnapshot(line);
    };
    const LineSnapshot gdmt = taken(2);
    EXPECT_EQ(comparisonNote(gdmt, "a.cht", taken(2), "b.cht"), "");
    // Equal modulations give no note, and differing ones give a note naming both. A code with no
    // known name is shown as its number.
    EXPECT_EQ(comparisonNote(gdmt, "a.cht", taken(512), "b.cht"),
              "note: a.cht was taken with G.dmt and b.cht with G.dmt Annex B; their carriers are "
              "compared one for one");
    struct Case {
        std::uint32_t code;
        const char* name;
    };
    for (const Case& c :
         {Case{1, "ANSI"}, Case{8, "G.Lite"}, Case{256, "ETSI"}, Case{7, "modulation code 7"}}) {
        EXPECT_EQ(modulationName(taken(c.code)), c.name);
    }
}

TEST(DifferenceTable, ChartTableFormatWithADifferenceColumnPerCurve) {
    const LineSnapshot before = testing::sampleSnapshot();
    const LineSnapshot after = testing::sampleSnapshot(changedLine());
    const auto table = [&](ChartKind kind) {
        return linesOf(buildDifferenceTableText("a.cht", "b.cht", buildChartSeries(before, kind),
                                                buildChartSeries(after, kind)));
    };
    const auto load = table(ChartKind::CarrierLoad);
    // The table has 258 lines: the title, the header and one row for each carrier 0 to 255. Each
    // carrier sits 4.3125 kHz above the previous one, so carrier 40 is at 40 × 4.3125 = 172.5.
    ASSERT_EQ(load.size(), 258u);
    EXPECT_EQ(load[0], "b.cht minus a.cht - Carrier Load");
    EXPECT_EQ(load[1], "Frequency(kHz)\tUpstream_Difference(bits)\tDownstream_Difference(bits)");
    EXPECT_EQ(load[2 + 0], "0.0000\t0\t0");
    EXPECT_EQ(load[2 + 1], "4.3125\t-1\t0");
    EXPECT_EQ(load[2 + 40], "172.5000\t0\t1");
    EXPECT_EQ(load[2 + 255], "1099.6875\t0\t-14");

    const auto power = table(ChartKind::Power);
    ASSERT_EQ(power.size(), 258u);
    EXPECT_EQ(power[0], "b.cht minus a.cht - Power");
    EXPECT_EQ(power[1], "Frequency(kHz)\tEcho+Noise_Difference(dB)\tReceive_Path_Difference(dB)"
                        "\tSignal/Noise_Difference(dB)");
    // At carrier 100, echo+noise goes from -60 to 0 dB and the receive path from -60 to 20 dB, so
    // signal/noise goes from 0 to 20.
    EXPECT_EQ(power[2 + 0], "0.0000\t0.000\t0.000\t0.000");
    EXPECT_EQ(power[2 + 40], "172.5000\t10.000\t0.000\t-10.000");
    EXPECT_EQ(power[2 + 100], "431.2500\t60.000\t80.000\t20.000");
}

TEST(DifferenceTable, HeaderOnlyWhenASnapshotHasNoData) {
    const auto lines = linesOf(buildDifferenceTableText(
        "a.cht", "b.cht", buildChartSeries(testing::sampleSnapshot(), ChartKind::Power),
        buildChartSeries(LineSnapshot{}, ChartKind::Power)));
    // A side without data leaves only the title and the header.
    EXPECT_EQ(lines.size(), 2u);
}

TEST(DifferenceChart, AxisAroundZeroWithTheKindsSeries) {
    for (const ChartKind kind : {ChartKind::CarrierLoad, ChartKind::Power}) {
        const ChartSettings& plain = chartSettings(kind);
        const ChartSettings& difference = differenceChartSettings(kind);
        EXPECT_EQ(difference.kind, kind);
        EXPECT_EQ(difference.seriesCount, plain.seriesCount);
        // The difference axis is symmetric about zero and keeps the plain chart's x range and
        // legend.
        EXPECT_EQ(difference.yMin, -difference.yMax);
        EXPECT_EQ(difference.xMax, plain.xMax);
        for (int k = 0; k < plain.seriesCount; ++k) {
            EXPECT_EQ(difference.legendTexts[k].english, plain.legendTexts[k].english);
        }
    }
    // Whole bits per grid line: -15, -12 ... 15.
    const ChartSettings& load = differenceChartSettings(ChartKind::CarrierLoad);
    // The divisions must split the 30-bit span evenly.
    EXPECT_EQ(30 % load.yDivisions, 0);
}

} // namespace
} // namespace viewer
