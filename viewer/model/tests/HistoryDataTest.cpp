#include "viewer/model/HistoryData.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace viewer {
namespace {

using history::Event;
using history::EventKind;
using history::Sample;

constexpr Millis kSecond = 1000;
// 2026-03-02 12:00:00 UTC, on a ten-minute line.
constexpr Millis kEnd = 1772452800LL * kSecond;

// The window's times are local: the tests run in UTC.
class HistoryDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

Sample showtime(Millis time, int marginHalfDb, std::uint16_t nearCrcFast) {
    Sample sample;
    sample.time = time;
    sample.modemState = 9;
    sample.remoteReport = 4;
    sample.timeConnected = static_cast<std::uint64_t>(time) * 10'000; // up since the epoch
    sample.bitRates = {0, 0, 8000, 800};
    sample.marginDown = static_cast<std::int8_t>(marginHalfDb);
    sample.marginUp = 20;
    sample.attenuationDown = 70;
    sample.attenuationUp = 40;
    sample.counters[1] = nearCrcFast;
    return sample;
}

TEST_F(HistoryDataTest, NiceAxesHaveRoundSteps) {
    const struct {
        double low, high;
        AxisRange axis;
    } cases[] = {
        {6.5, 23.0, {0.0, 25.0, 5}},          // 0 stays on a positive axis
        {-3.0, 12.0, {-4.0, 12.0, 8}},        // a negative margin widens it downward
        {120.0, 8192.0, {0.0, 10000.0, 5}},   // rates in kbps
        {0.0, 0.0, {0.0, 1.0, 5}},            // only zeros
        {INFINITY, -INFINITY, {0.0, 1.0, 1}}, // no value at all
    };
    for (const auto& c : cases) {
        EXPECT_EQ(niceAxis(c.low, c.high), c.axis) << c.low << ".." << c.high;
    }
}

TEST_F(HistoryDataTest, RangesEndOnTheGridLineAfterTheLatestRecord) {
    EXPECT_EQ(historyRangeEnd(HistoryRange::Hour, kEnd - 1), kEnd);
    EXPECT_EQ(historyRangeEnd(HistoryRange::Hour, kEnd), kEnd + 600 * kSecond);
    EXPECT_EQ(historyRangeEnd(HistoryRange::Day, kEnd - 3600 * kSecond), kEnd);
    // A week ends at the local midnight after the latest record.
    EXPECT_EQ(historyRangeEnd(HistoryRange::Week, kEnd), kEnd + 12 * 3600 * kSecond);
    EXPECT_EQ(historyTimeLabel(HistoryRange::Week, kEnd + 12 * 3600 * kSecond), "Tue 03");
    EXPECT_EQ(historyTimeLabel(HistoryRange::Day, kEnd), "12:00");
}

// The week's day lines sit at local midnight; in the week the clocks went
// forward the first one is an hour off it and still names its day.
TEST_F(HistoryDataTest, DayLabelsSurviveTheClockChange) {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    // 2026-03-31 12:00 CEST, two days after the change.
    const Millis latest = 1774951200LL * kSecond;
    const Millis until = historyRangeEnd(HistoryRange::Week, latest);
    EXPECT_EQ(localTimeText(until, "%Y-%m-%d %H:%M"), "2026-04-01 00:00");
    const Millis since = until - historyLayout(HistoryRange::Week).length;
    EXPECT_EQ(localTimeText(since, "%H:%M"), "23:00");
    EXPECT_EQ(historyTimeLabel(HistoryRange::Week, since), "Wed 25");
    EXPECT_EQ(historyTimeLabel(HistoryRange::Week, until), "Wed 01");
}

// The last hour: ten-second columns. A showtime stretch whose CRC counter
// wraps, a sample in training, and nothing in the rest of the hour.
TEST_F(HistoryDataTest, ColumnsMeanTheShowtimeSamplesAndCountErrorsAcrossAWrap) {
    const Millis t0 = kEnd - 600 * kSecond; // the first column of the last ten minutes
    std::vector<Sample> samples = {
        showtime(t0 - 7200 * kSecond, 0, 0), // before the range: only sets the counters
        showtime(t0, 12, 65530), showtime(t0 + 10 * kSecond, 13, 4), // wrapped: 10 errors
    };
    Sample training;
    training.time = t0 + 20 * kSecond;
    training.modemState = 6;
    samples.push_back(training);
    const std::vector<Event> events = {
        {t0 - 4000 * kSecond, EventKind::Retrain, 0, 0}, // before the range
        {t0 + 20 * kSecond, EventKind::StateChange, 6, 9},
        {t0 + 20 * kSecond, EventKind::Retrain, 0, 0},
    };
    const HistoryData data = buildHistoryData(HistoryRange::Hour, kEnd, samples, {}, events);

    ASSERT_EQ(data.columns, 360);
    EXPECT_EQ(data.since, kEnd - 3600 * kSecond);
    EXPECT_EQ(data.sampleCount, 3u);
    const std::size_t first = 300; // t0 is 50 minutes into the hour
    const auto& margin = data.charts[0].series;
    EXPECT_DOUBLE_EQ(margin[0][first], 6.0);
    EXPECT_DOUBLE_EQ(margin[1][first], 10.0);
    EXPECT_DOUBLE_EQ(margin[0][first + 1], 6.5);
    EXPECT_TRUE(std::isnan(margin[0][first + 2])) << "training has no margin";
    EXPECT_TRUE(std::isnan(margin[0][first - 1])) << "nothing recorded";
    EXPECT_DOUBLE_EQ(data.charts[1].series[0][first], 35.0);
    EXPECT_DOUBLE_EQ(data.charts[2].series[0][first], 8000.0);
    EXPECT_DOUBLE_EQ(data.charts[2].series[1][first], 800.0);
    const auto& errors = data.charts[3].series;
    EXPECT_DOUBLE_EQ(errors[0][first + 1], 10.0);
    EXPECT_DOUBLE_EQ(errors[0][first + 2], 0.0) << "recorded, no errors";
    EXPECT_TRUE(std::isnan(errors[0][first - 1]));
    EXPECT_EQ(data.charts[0].axis, (AxisRange{0.0, 10.0, 5}));

    ASSERT_EQ(data.events.size(), 2u);
    ASSERT_EQ(data.markers.size(), 1u);
    EXPECT_EQ(data.markers[0].kind, EventKind::Retrain);
}

// A month: older columns have only the 15-minute bins left.
TEST_F(HistoryDataTest, ColumnsWithoutSamplesTakeTheBins) {
    const Millis since = kEnd - 30 * 24 * 3600 * kSecond;
    history::Bin bin;
    bin.start = since; // column 0: two hours
    bin.end = since + 900 * kSecond;
    bin.marginDown.add(10);
    bin.marginDown.add(14);
    bin.rateDown.add(6000);
    bin.counterDeltas[4] = 3; // near end interleaved CRC
    bin.counterDeltas[10] = 1;
    history::Bin shadowed = bin; // a column with samples ignores its bins
    shadowed.start = kEnd - 3600 * kSecond;
    const std::vector<Sample> samples = {showtime(kEnd - 3000 * kSecond, 16, 0)};
    const HistoryData data =
        buildHistoryData(HistoryRange::Month, kEnd, samples, {bin, shadowed}, {});

    EXPECT_EQ(data.binCount, 1u);
    EXPECT_DOUBLE_EQ(data.charts[0].series[0][0], 6.0);
    EXPECT_TRUE(std::isnan(data.charts[0].series[1][0])) << "no upstream margin binned";
    EXPECT_TRUE(std::isnan(data.charts[1].series[0][0])) << "bins keep no attenuation";
    EXPECT_DOUBLE_EQ(data.charts[2].series[0][0], 6000.0);
    EXPECT_DOUBLE_EQ(data.charts[3].series[0][0], 3.0);
    EXPECT_DOUBLE_EQ(data.charts[3].series[1][0], 1.0);
    EXPECT_DOUBLE_EQ(data.charts[0].series[0][359], 8.0);
}

TEST_F(HistoryDataTest, TableHasARowPerColumnThenTheEvents) {
    const Millis t0 = kEnd - 10 * kSecond; // the last column
    const std::vector<Event> events = {{t0, EventKind::StateChange, 9, 6},
                                       {t0, EventKind::Failure, 10, -1},
                                       {t0, EventKind::Gap, 0, 0}};
    const HistoryData data =
        buildHistoryData(HistoryRange::Hour, kEnd, {showtime(t0, 13, 0)}, {}, events);
    const std::string text = historyTableText("Line history", data);
    EXPECT_EQ(text.rfind("Line history\nTime\tMargin down (dB)\t", 0), 0u) << text;
    EXPECT_NE(text.find("\n2026-03-02 11:00:00\t\t\t\t\t\t\t\t\n"), std::string::npos);
    EXPECT_NE(text.find("\n2026-03-02 11:59:50\t6.5\t10.0\t35.0\t20.0\t8000\t800\t0\t0\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\n2026-03-02 11:59:50\tState INITIALIZING -> SHOWTIME_L0\n"
                        "2026-03-02 11:59:50\tFailure: No Lock Possible\n"
                        "2026-03-02 11:59:50\tRecorder stopped\n"),
              std::string::npos)
        << text;
}

} // namespace
} // namespace viewer
