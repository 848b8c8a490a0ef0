#pragma once

// What the history window shows of the recorded line, without a window: the
// last hour, day, week or month cut into columns of equal length, and per
// column the mean margin, attenuation and bit rate of the showtime samples
// and the CRC errors counted (from the 15-minute bins for columns of half an
// hour and more), each downstream and upstream, with the
// retrains, failures and recorder gaps to mark on the time axis. Raw samples
// are used where they are still kept; where only the 15-minute bins are
// (older than the raw samples' retention), margins, rates and errors come
// from the bins and the attenuation, which bins do not keep, stays empty.

#include "panel/history/HistoryRecords.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace viewer {

using history::Millis;

enum class HistoryRange : std::int32_t { Hour, Day, Week, Month };
inline constexpr std::array<HistoryRange, 4> kHistoryRanges = {
    HistoryRange::Hour, HistoryRange::Day, HistoryRange::Week, HistoryRange::Month};

enum class HistoryChartKind : std::int32_t { Margin, Attenuation, BitRate, Errors };
inline constexpr int kHistoryChartCount = 4;

// How a range is laid out: its length, its columns, its grid along the time
// axis and the strftime format of the labels at the grid lines.
struct HistoryLayout {
    Millis length;
    int columns;
    int timeDivisions;
    const char* labelFormat;
};
const HistoryLayout& historyLayout(HistoryRange range);

// The end of the range that shows `latest` (the newest record, or now): the
// next grid line after it, so the labels fall on whole ten minutes, hours or
// days of local time.
Millis historyRangeEnd(HistoryRange range, Millis latest);

struct AxisRange {
    double min = 0.0;
    double max = 1.0;
    int divisions = 1;
    bool operator==(const AxisRange&) const = default;
};

// A y axis over [low, high] with round steps (1, 2 or 5 times a power of
// ten) and at most maxDivisions of them; 0 is kept on the axis for values
// that never go below it. An empty chart gets 0..1.
AxisRange niceAxis(double low, double high, int maxDivisions = 8);

struct HistoryChart {
    HistoryChartKind kind = HistoryChartKind::Margin;
    // Downstream, then upstream: one value per column, NaN where nothing was
    // recorded (or, for margins, attenuations and rates, the line was not in
    // showtime).
    std::array<std::vector<double>, 2> series;
    AxisRange axis;
};

struct HistoryData {
    HistoryRange range = HistoryRange::Day;
    Millis since = 0; // inclusive
    Millis until = 0; // exclusive
    int columns = 0;
    std::array<HistoryChart, kHistoryChartCount> charts;
    // Retrains, failures and recorder gaps in the range, in time order.
    std::vector<history::Event> markers;
    // Every event in the range, state changes too.
    std::vector<history::Event> events;
    std::size_t sampleCount = 0;
    std::size_t binCount = 0;

    Millis columnStart(int column) const;
    bool empty() const { return sampleCount == 0 && binCount == 0; }
};

// Builds the window's content from what the store returned for [since, until)
// of the range ending at `until`: samples and events in time order, and the
// 15-minute bins.
HistoryData buildHistoryData(HistoryRange range, Millis until,
                             const std::vector<history::Sample>& samples,
                             const std::vector<history::Bin>& quarters,
                             const std::vector<history::Event>& events);

// A moment in the local time zone with a strftime format.
std::string localTimeText(Millis time, const char* format);
// The label of a grid line of the time axis: the time of day, or the day for
// a week or a month (also when the clocks changed and the line sits an hour
// off midnight).
std::string historyTimeLabel(HistoryRange range, Millis time);

// The English text of an event: "Retrain", "State IDLE -> LISTENING",
// "Failure: No Lock Possible", "Recorder stopped".
std::string historyEventText(const history::Event& event);

// The text Copy puts on the clipboard: the title, one tab-separated row per
// column (local start time, then the eight values, empty where there are
// none), then the events.
std::string historyTableText(const std::string& title, const HistoryData& data);

} // namespace viewer
