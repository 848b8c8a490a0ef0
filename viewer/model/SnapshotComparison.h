#pragma once

// Two snapshots of a line side by side: the second one's curves over the
// first one's, and per chart kind the difference of every curve, second
// minus first, carrier by carrier.

#include "ChartSeries.h"
#include "LineSnapshot.h"

#include <string>
#include <string_view>

namespace viewer {

// The chart of the differences of one kind: the kind's series and x axis, a
// y axis around 0 wide enough for the whole range of the kind's values.
const ChartSettings& differenceChartSettings(ChartKind kind);

// Second minus first for each series at each carrier. No series (nothing to
// draw) when either side has none.
ChartSeries differenceSeries(const ChartSeries& first, const ChartSeries& second);

// Why the two snapshots cannot be compared, naming the file at fault; empty
// when they can. A snapshot that holds no line data (an empty, short or
// unrecognised file) cannot.
std::string comparisonProblem(const LineSnapshot& first, std::string_view firstName,
                              const LineSnapshot& second, std::string_view secondName);

// The modulation a snapshot was taken with, by name: "G.dmt", "G.Lite" ...;
// "modulation code N" for a code without a name.
std::string modulationName(const LineSnapshot& snapshot);

// A note when the snapshots were taken with different modulations, so that
// their carriers belong to different carrier plans; empty when they match.
// The comparison goes on: the carriers are compared one for one.
std::string comparisonNote(const LineSnapshot& first, std::string_view firstName,
                           const LineSnapshot& second, std::string_view secondName);

// "B.cht minus A.cht - Power": the caption of a difference chart and the
// first line of its table.
std::string differenceTitle(std::string_view firstTitle, std::string_view secondTitle,
                            ChartKind kind);

// The column names of a difference table after "Frequency(kHz)\t", with the
// line feed: a difference column per curve.
std::string_view differenceColumnNames(ChartKind kind);

// The differences as a chart table: the title line above, a header naming a
// difference column per curve, and one row per carrier in the table's number
// formats.
std::string buildDifferenceTableText(std::string_view firstTitle, std::string_view secondTitle,
                                     const ChartSeries& first, const ChartSeries& second);

} // namespace viewer
