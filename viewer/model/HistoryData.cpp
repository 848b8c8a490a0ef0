/*
 * Turns the recorder's samples, 15-minute bins and events for one range into four charts of
 * per-column values with rounded y axes, plus the events and markers in the range.
 * buildHistoryData puts each record into the column its time falls in, accumulating raw samples
 * first and using bins for means only in columns without samples, then reads the means out chart
 * by chart and gives each an axis through fillAxis. historyLayout fixes each range's length and
 * grid, and the text helpers format times, events and the clipboard table.
 */
#include "HistoryData.h"

#include "TextFormat.h"
#include "panel/history/BinArithmetic.h"
#include "panel/modem/LinkPanelStrings.h"
#include "panel/modem/TextIds.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

namespace viewer {

namespace {

constexpr Millis kMinute = 60 * 1000;
constexpr Millis kHour = 60 * kMinute;
constexpr Millis kDay = 24 * kHour;
// NaN marks a column with no value; fillAxis skips it and formatValue turns it into an empty cell.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The twelve counters in the records' order: near end fast FEC, CRC, HEC,
// near end interleaved FEC, CRC, HEC, then the far end.
constexpr std::size_t kNearCrcFast = 1;
constexpr std::size_t kNearCrcInterleaved = 4;
constexpr std::size_t kFarCrcFast = 7;
constexpr std::size_t kFarCrcInterleaved = 10;

// Sums of one column of one chart, downstream and upstream.
struct Accumulator {
    // Index 0 is downstream, 1 upstream; counts are doubles so weights and bin counts add into
    // them.
    std::array<double, 2> sum{};
    std::array<double, 2> count{};

    void add(double down, double up, double weight = 1.0) {
        sum[0] += down * weight;
        sum[1] += up * weight;
        count[0] += weight;
        count[1] += weight;
    }
    // No weight means a NaN mean, so a column without showtime samples shows a gap, not zero.
    double mean(std::size_t direction) const {
        return count[direction] > 0 ? sum[direction] / count[direction] : kNoValue;
    }
};

struct Column {
    bool raw = false; // raw samples lie in it: the bins are not used
    bool binned = false;
    Accumulator margin;
    Accumulator attenuation;
    Accumulator rate;
    std::array<double, 2> errors{};
};

// Sums the fast and interleaved CRC deltas of a bin: near end into errors[0], far end into
// errors[1].
void addErrors(Column& column, const history::Bin& bin) {
    const auto& d = bin.counterDeltas;
    column.errors[0] += static_cast<double>(d[kNearCrcFast] + d[kNearCrcInterleaved]);
    column.errors[1] += static_cast<double>(d[kFarCrcFast] + d[kFarCrcInterleaved]);
}

bool isMarker(history::EventKind kind) {
    return kind == history::EventKind::Retrain || kind == history::EventKind::Failure ||
           kind == history::EventKind::Gap;
}

void fillAxis(HistoryChart& chart) {
    // If every value is NaN, low stays +inf and high -inf, and niceAxis returns the default 0..1.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const auto& series : chart.series) {
        for (const double value : series) {
            if (!std::isnan(value)) {
                low = std::min(low, value);
                high = std::max(high, value);
            }
        }
    }
    chart.axis = niceAxis(low, high);
}

std::string formatValue(double value, const char* format) {
    if (std::isnan(value)) {
        return {};
    }
    char text[32];
    formatFixed(text, sizeof text, format, value);
    return text;
}

} // namespace

const HistoryLayout& historyLayout(HistoryRange range) {
    // Indexed by the HistoryRange value. Day: 288 columns of 5 minutes, 12 grid steps of 2 hours;
    // Week: 336 columns of 30 minutes, 7 steps of a day.
    static const std::array<HistoryLayout, 4> layouts = {{
        {kHour, 360, 6, "%H:%M"},
        {kDay, 288, 12, "%H:%M"},
        {7 * kDay, 336, 7, "%a %d"},
        {30 * kDay, 360, 10, "%d %b"},
    }};
    return layouts[static_cast<std::size_t>(range)];
}

Millis historyRangeEnd(HistoryRange range, Millis latest) {
    const HistoryLayout& layout = historyLayout(range);
    // Week and month grid lines fall on days, so the end snaps to the local midnight after latest
    // instead of a step multiple.
    if (layout.length >= 7 * kDay) {
        return history::dayEnd(latest); // the local midnight after it
    }
    // Other ranges round up to the next step multiple: for Day (2-hour step) a latest at 13:05
    // gives 14:00, and one exactly at 14:00 gives 16:00.
    const Millis step = layout.length / layout.timeDivisions;
    return (latest / step + 1) * step;
}

AxisRange niceAxis(double low, double high, int maxDivisions) {
    // Reversed, NaN or infinite bounds, as fillAxis passes for an all-NaN chart, give the default
    // 0..1 axis.
    if (!(low <= high) || !std::isfinite(low) || !std::isfinite(high)) {
        return {};
    }
    // Non-negative data starts at 0; an all-zero chart then gets 0..1.
    if (low >= 0.0) {
        low = 0.0;
    }
    if (high <= low) {
        high = low + 1.0;
    }
    const double raw = (high - low) / maxDivisions;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    // Takes the first of 1, 2, 5, 10 times power not below raw: low 0, high 37 gives raw 4.625,
    // step 5, axis 0..40 in 8 divisions.
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= raw) {
            break;
        }
    }
    AxisRange axis;
    axis.min = std::floor(low / step) * step;
    axis.max = std::ceil(high / step) * step;
    if (axis.max <= axis.min) {
        axis.max = axis.min + step;
    }
    // lround absorbs floating error in the quotient.
    axis.divisions = static_cast<int>(std::lround((axis.max - axis.min) / step));
    return axis;
}

Millis HistoryData::columnStart(int column) const {
    // Multiplying before dividing keeps uneven column starts proportional; columns below 1 count
    // as 1 so it never divides by zero.
    return since + (until - since) * column / std::max(columns, 1);
}

HistoryData buildHistoryData(HistoryRange range, Millis until,
                             const std::vector<history::Sample>& samples,
                             const std::vector<history::Bin>& quarters,
                             const std::vector<history::Event>& events) {
    const HistoryLayout& layout = historyLayout(range);
    HistoryData data;
    data.range = range;
    data.until = until;
    data.since = until - layout.length;
    data.columns = layout.columns;
    std::vector<Column> columns(static_cast<std::size_t>(layout.columns));
    // Proportional mapping: for Day, 727 minutes after since gives 727*288/1440 = 145.4, column
    // 145; times outside [since, until) give null.
    const auto columnOf = [&](Millis time) -> Column* {
        if (time < data.since || time >= data.until) {
            return nullptr;
        }
        const Millis index = (time - data.since) * layout.columns / layout.length;
        return &columns[static_cast<std::size_t>(index)];
    };

    // Columns of half an hour and more take their errors from the 15-minute
    // bins, which the recorder counted across wraps and retrains; shorter
    // ones count them from the samples by the same rules, from the first
    // sample of the range on.
    const bool errorsFromBins = layout.length / layout.columns >= history::kQuarterMillis;
    // memory carries counter state from sample to sample, so every sample goes through
    // accountSample in order, also those outside the range, whose errors are then dropped.
    history::LineMemory memory;
    for (const history::Sample& sample : samples) {
        Column* column = columnOf(sample.time);
        if (!errorsFromBins) {
            const history::SampleContribution contribution =
                history::accountSample(memory, sample, std::numeric_limits<Millis>::max());
            if (column != nullptr) {
                // A sample's contribution may span several bin parts; all of their CRC deltas go
                // to the sample's column.
                for (const history::Bin& part : contribution.quarters) {
                    addErrors(*column, part);
                }
            }
        }
        if (column == nullptr) {
            continue;
        }
        ++data.sampleCount;
        column->raw = true;
        // Non-showtime samples add no means but still mark the column raw, so its bins' values are
        // ignored.
        if (sample.showtime()) {
            // Margins and attenuations are scaled by 0.5 into the dB the table shows.
            column->margin.add(sample.marginDown * 0.5, sample.marginUp * 0.5);
            column->attenuation.add(sample.attenuationDown * 0.5, sample.attenuationUp * 0.5);
            column->rate.add(sample.rateDown(), sample.rateUp());
        }
    }
    for (const history::Bin& bin : quarters) {
        Column* column = columnOf(bin.start);
        if (column == nullptr) {
            continue;
        }
        // With bins as the error source every in-range bin adds errors, even in raw columns, and
        // flags the column as having data.
        if (errorsFromBins) {
            addErrors(*column, bin);
            column->binned = true;
        }
        if (column->raw) {
            continue;
        }
        ++data.binCount;
        column->binned = true;
        // Bins carry sums and counts, added unweighted; an empty one adds nothing, and attenuation
        // gets nothing from bins.
        if (bin.marginDown.count > 0) {
            column->margin.sum[0] += static_cast<double>(bin.marginDown.sum) * 0.5;
            column->margin.count[0] += static_cast<double>(bin.marginDown.count);
        }
        if (bin.marginUp.count > 0) {
            column->margin.sum[1] += static_cast<double>(bin.marginUp.sum) * 0.5;
            column->margin.count[1] += static_cast<double>(bin.marginUp.count);
        }
        if (bin.rateDown.count > 0) {
            column->rate.sum[0] += static_cast<double>(bin.rateDown.sum);
            column->rate.count[0] += static_cast<double>(bin.rateDown.count);
        }
        if (bin.rateUp.count > 0) {
            column->rate.sum[1] += static_cast<double>(bin.rateUp.sum);
            column->rate.count[1] += static_cast<double>(bin.rateUp.count);
        }
    }

    constexpr std::array<HistoryChartKind, kHistoryChartCount> kinds = {
        HistoryChartKind::Margin, HistoryChartKind::Attenuation, HistoryChartKind::BitRate,
        HistoryChartKind::Errors};
    for (std::size_t c = 0; c < kinds.size(); ++c) {
        HistoryChart& chart = data.charts[c];
        chart.kind = kinds[c];
        for (std::size_t direction = 0; direction < 2; ++direction) {
            auto& series = chart.series[direction];
            series.reserve(columns.size());
            for (const Column& column : columns) {
                switch (chart.kind) {
                case HistoryChartKind::Margin:
                    series.push_back(column.margin.mean(direction));
                    break;
                case HistoryChartKind::Attenuation:
                    series.push_back(column.attenuation.mean(direction));
                    break;
                case HistoryChartKind::BitRate:
                    series.push_back(column.rate.mean(direction));
                    break;
                case HistoryChartKind::Errors:
                    // Errors are sums, not means: a column with data but no errors shows 0, one
                    // with nothing at all NaN.
                    series.push_back(column.raw || column.binned ? column.errors[direction]
                                                                 : kNoValue);
                    break;
                }
            }
        }
        fillAxis(chart);
    }

    for (const history::Event& event : events) {
        if (event.time < data.since || event.time >= data.until) {
            continue;
        }
        data.events.push_back(event);
        if (isMarker(event.kind)) {
            data.markers.push_back(event);
        }
    }
    return data;
}

std::string localTimeText(Millis time, const char* format) {
    const std::time_t seconds = static_cast<std::time_t>(time / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    // strftime returns 0 when the text overflows 64 bytes, giving an empty string.
    const std::size_t length = std::strftime(text, sizeof text, format, &local);
    return std::string(text, length);
}

std::string historyTimeLabel(HistoryRange range, Millis time) {
    const HistoryLayout& layout = historyLayout(range);
    // A day's line sits at local midnight, or an hour off it on the days the
    // clocks change; three hours on it is always the day it begins.
    const Millis shift = layout.length >= 7 * kDay ? 3 * kHour : 0;
    return localTimeText(time + shift, layout.labelFormat);
}

std::string historyEventText(const history::Event& event) {
    const auto state = [](std::int32_t code) {
        return std::string(modem::linkPanelText(modem::StateTextId(code)));
    };
    switch (event.kind) {
    case history::EventKind::StateChange:
        return "State " + state(event.previous) + " -> " + state(event.code);
    case history::EventKind::Retrain:
        return "Retrain";
    case history::EventKind::Failure:
        return "Failure: " +
               std::string(modem::linkPanelText(modem::FailureTextId(event.code, event.previous)));
    case history::EventKind::Gap:
        return "Recorder stopped";
    }
    return {};
}

std::string historyTableText(const std::string& title, const HistoryData& data) {
    std::string text = title + "\n";
    text += "Time\tMargin down (dB)\tMargin up (dB)\tAttenuation down (dB)\tAttenuation up "
            "(dB)\tRate down (kbps)\tRate up (kbps)\tCRC errors down\tCRC errors up\n";
    // One format per chart in kinds order, each used for both directions: one decimal for margin
    // and attenuation, none for rate and errors.
    const char* formats[] = {"%.1f", "%.1f", "%.0f", "%.0f"};
    for (int column = 0; column < data.columns; ++column) {
        text += localTimeText(data.columnStart(column), "%Y-%m-%d %H:%M:%S");
        for (std::size_t c = 0; c < data.charts.size(); ++c) {
            for (const auto& series : data.charts[c].series) {
                text += '\t';
                text += formatValue(series[static_cast<std::size_t>(column)], formats[c]);
            }
        }
        text += "\n";
    }
    text += "\nTime\tEvent\n";
    for (const history::Event& event : data.events) {
        text +=
            localTimeText(event.time, "%Y-%m-%d %H:%M:%S") + '\t' + historyEventText(event) + "\n";
    }
    return text;
}

} // namespace viewer
