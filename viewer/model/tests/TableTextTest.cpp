#include "viewer/model/TableText.h"

#include "SnapshotFixtures.h"
#include "viewer/model/DocumentTitle.h"

#include <sstream>

#include <gtest/gtest.h>

namespace viewer {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string table(ChartKind kind, const LineSnapshot& snapshot = testing::sampleSnapshot()) {
    return buildTableText(chartWindowTitle("Line1", kind), buildChartSeries(snapshot, kind));
}

TEST(TableText, CarrierLoad) {
    const std::string text = table(ChartKind::CarrierLoad);
    ASSERT_EQ(text.back(), '\n');
    const auto lines = linesOf(text);
    ASSERT_EQ(lines.size(), 258u);
    EXPECT_EQ(lines[0], "Line1 - Carrier Load");
    EXPECT_EQ(lines[1], "Frequency(kHz)\tUpstream(bits)\tDownstream(bits)");
    EXPECT_EQ(lines[2], "0.0000\t1\t0");
    EXPECT_EQ(lines[3], "4.3125\t2\t0");
    EXPECT_EQ(lines[2 + 31], "133.6875\t3\t0");
    EXPECT_EQ(lines[2 + 32], "138.0000\t0\t4");
    EXPECT_EQ(lines[2 + 40], "172.5000\t0\t9");
    EXPECT_EQ(lines[2 + 41], "176.8125\t0\t10");
    EXPECT_EQ(lines[2 + 255], "1099.6875\t0\t14");
}

TEST(TableText, Power) {
    const std::string text = table(ChartKind::Power);
    const auto lines = linesOf(text);
    ASSERT_EQ(lines.size(), 258u);
    EXPECT_EQ(lines[0], "Line1 - Power");
    EXPECT_EQ(lines[1], "Frequency(kHz)\tEcho+Noise(dBm)\tReceive_Path(dBm)\tSignal/Noise(dBm)");
    // Silent carriers: -60 dB both, signal/noise 0 below carrier 32 and the
    // difference of the two above it.
    EXPECT_EQ(lines[2], "0.0000\t-60.000\t-60.000\t0.000");
    EXPECT_EQ(lines[2 + 31], "133.6875\t-60.000\t-60.000\t0.000");
    EXPECT_EQ(lines[2 + 32], "138.0000\t-60.000\t-60.000\t0.000");
    EXPECT_EQ(lines[2 + 40], "172.5000\t-20.000\t13.979\t33.979");
    EXPECT_EQ(lines[2 + 255], "1099.6875\t0.000\t0.000\t0.000");
}

TEST(TableText, InvalidSnapshotGivesTitleAndHeaderOnly) {
    EXPECT_EQ(table(ChartKind::CarrierLoad, LineSnapshot{}),
              "Line1 - Carrier Load\nFrequency(kHz)\tUpstream(bits)\tDownstream(bits)\n");
    EXPECT_EQ(table(ChartKind::Power, LineSnapshot{}),
              "Line1 - Power\nFrequency(kHz)\tEcho+Noise(dBm)\tReceive_Path(dBm)\t"
              "Signal/Noise(dBm)\n");
}

TEST(TableText, NeverGrowsPastTheClipboardBlock) {
    const ChartSeries series = buildChartSeries(testing::sampleSnapshot(), ChartKind::Power);
    for (const std::size_t titleLength : {63'990u, 63'999u, 70'000u}) {
        const std::string title(titleLength, 'T');
        const std::string text = buildTableText(title, series);
        EXPECT_EQ(text.size(), kClipboardBlockSize - 1) << titleLength;
        EXPECT_EQ(text.compare(0, 63'990, std::string(63'990, 'T')), 0);
    }
    // Just below the bound the text is cut inside a row, not dropped.
    const std::string full = buildTableText("t", series);
    const std::string title(kClipboardBlockSize - 1 - full.size() + 1 + 5, 'T');
    const std::string cut = buildTableText(title, series);
    EXPECT_EQ(cut.size(), kClipboardBlockSize - 1);
    EXPECT_EQ(cut.substr(title.size()), full.substr(1, full.size() - 1 - 5));
}

TEST(DocumentTitle, FileNameAfterTheLastSlash) {
    EXPECT_EQ(documentTitleForPath("/home/u/lines/june.cht"), "june.cht");
    EXPECT_EQ(documentTitleForPath("june.cht"), "june.cht");
    EXPECT_EQ(documentTitleForPath("a\\b.cht"), "a\\b.cht");
    EXPECT_EQ(chartWindowTitle("june.cht", ChartKind::Power), "june.cht - Power");
    EXPECT_EQ(reportWindowTitle("Line2"), "Line2 - Report");
}

} // namespace
} // namespace viewer
