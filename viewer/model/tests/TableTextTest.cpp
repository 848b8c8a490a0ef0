/*
 * Tests the clipboard text. buildTableText writes a title line, a column header and one
 * tab-separated row per carrier from a ChartSeries, capped at kClipboardBlockSize - 1 characters.
 * The DocumentTitle helpers build the window titles. Expected rows follow from the fixtures'
 * sample line, at 4.3125 kHz per carrier and with the power curves in decibels.
 */
#include "viewer/model/TableText.h"

#include "SnapshotFixtures.h"
#include "viewer/model/DocumentTitle.h"

#include <bit>
#include <cstdint>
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

// Titles the table as its chart window would be titled, "Line1 - " followed by the kind.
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
    // Carrier 0's 1 bit and carrier 31's 3 bits come from the first and sixteenth allocation
    // bytes. From carrier 32 on, the values fall in the downstream column.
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
    // For carrier 40, echo+noise is 10·log10(0.01) = -20 and the receive path is 10·log10(3² + 4²)
    // = 10·log10(25) ≈ 13.979. Signal/noise is their difference, 33.979.
    EXPECT_EQ(lines[2 + 40], "172.5000\t-20.000\t13.979\t33.979");
    EXPECT_EQ(lines[2 + 255], "1099.6875\t0.000\t0.000\t0.000");
}

// Measurements from a damaged file print as C's printf prints them, except
// that a NaN is always "nan", whatever its sign; the curves are computed in
// double, so a float near its largest value squares without overflow.
TEST(TableText, PowerRowOfOddMeasurements) {
    struct Case {
        std::uint32_t echoNoise, real, imag;
        const char* row;
    };
    // The first case gives the unmodified sample row. The last case still gives signal/noise as
    // receive path minus echo+noise: -60 - (-56.990) = -3.010.
    const Case cases[] = {
        {0x3C23D70A, 0x40400000, 0x40800000, "172.5000\t-20.000\t13.979\t33.979"},
        {0x7FC00000, 0x40400000, 0x40800000, "172.5000\tnan\t13.979\tnan"},
        {0xBF800000, 0x40400000, 0x40800000, "172.5000\tnan\t13.979\tnan"}, // -1.0
        {0x7F800000, 0x40400000, 0x40800000, "172.5000\tinf\t13.979\t-inf"},
        {0x3C23D70A, 0x7F800001, 0xFFC00000, "172.5000\t-20.000\tnan\tnan"}, // NaN, -NaN
        {0x3C23D70A, 0xFFC00000, 0x7FC00000, "172.5000\t-20.000\tnan\tnan"},   // -NaN, NaN
        {0x3C23D70A, 0x7F800000, 0x40800000, "172.5000\t-20.000\tinf\tinf"},
        {0x3C23D70A, 0x7F61BE72, 0x40800000, "172.5000\t-20.000\t769.544\t789.544"},
        {0x358637BD, 0x00000000, 0x00000000, "172.5000\t-56.990\t-60.000\t-3.010"},
    };
    for (const Case& c : cases) {
        testing::SampleLine line = testing::sampleLine();
        // bit_cast sets the exact bits, including the sign and payload of a NaN.
        line.measurements.echoNoise[40] = std::bit_cast<float>(c.echoNoise);
        line.measurements.receivePathReal[40] = std::bit_cast<float>(c.real);
        line.measurements.receivePathImag[40] = std::bit_cast<float>(c.imag);
        const auto lines = linesOf(table(ChartKind::Power, testing::sampleSnapshot(line)));
        ASSERT_EQ(lines.size(), 258u);
        EXPECT_EQ(lines[2 + 40], c.row)
            << std::hex << c.echoNoise << " " << c.real << " " << c.imag;
    }
}

TEST(TableText, InvalidSnapshotGivesTitleAndHeaderOnly) {
    // Without data, the title and the header still each end in a newline.
    EXPECT_EQ(table(ChartKind::CarrierLoad, LineSnapshot{}),
              "Line1 - Carrier Load\nFrequency(kHz)\tUpstream(bits)\tDownstream(bits)\n");
    EXPECT_EQ(table(ChartKind::Power, LineSnapshot{}),
              "Line1 - Power\nFrequency(kHz)\tEcho+Noise(dBm)\tReceive_Path(dBm)\t"
              "Signal/Noise(dBm)\n");
}

TEST(TableText, NeverGrowsPastTheClipboardBlock) {
    const ChartSeries series = buildChartSeries(testing::sampleSnapshot(), ChartKind::Power);
    // Titles of 63,990 characters or more all give exactly kClipboardBlockSize - 1 characters, and
    // the text keeps at least 63,990 of the title's characters at its start.
    for (const std::size_t titleLength : {63'990u, 63'999u, 70'000u}) {
        const std::string title(titleLength, 'T');
        const std::string text = buildTableText(title, series);
        EXPECT_EQ(text.size(), kClipboardBlockSize - 1) << titleLength;
        EXPECT_EQ(text.compare(0, 63'990, std::string(63'990, 'T')), 0);
    }
    // Just below the bound the text is cut inside a row, not dropped.
    const std::string full = buildTableText("t", series);
    // This title puts the title plus the body of full (full minus its one-character title) 5 past
    // the bound. Example: with a bound of 100 and a full text of 50, the title is 56, the body 49,
    // the total 105, and the cut keeps 44 body characters.
    const std::string title(kClipboardBlockSize - 1 - full.size() + 1 + 5, 'T');
    const std::string cut = buildTableText(title, series);
    EXPECT_EQ(cut.size(), kClipboardBlockSize - 1);
    EXPECT_EQ(cut.substr(title.size()), full.substr(1, full.size() - 1 - 5));
}

TEST(DocumentTitle, FileNameAfterTheLastSlash) {
    EXPECT_EQ(documentTitleForPath("/home/u/lines/june.cht"), "june.cht");
    EXPECT_EQ(documentTitleForPath("june.cht"), "june.cht");
    // Only '/' separates path parts, so a backslash stays in the name.
    EXPECT_EQ(documentTitleForPath("a\\b.cht"), "a\\b.cht");
    EXPECT_EQ(chartWindowTitle("june.cht", ChartKind::Power), "june.cht - Power");
    EXPECT_EQ(reportWindowTitle("Line2"), "Line2 - Report");
}

} // namespace
} // namespace viewer
