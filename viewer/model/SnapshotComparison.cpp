/*
 * Builds the comparison of two snapshots: the chart settings for difference charts, the
 * per-carrier difference of two chart series, the messages that block or qualify a comparison, and
 * the title and text table of a difference chart. comparisonProblem is meant to be asked first,
 * because the other functions read snapshot fields without checking validity. The table path runs
 * through differenceTitle, differenceSeries and differenceColumnNames into buildTableText.
 */
#include "SnapshotComparison.h"

#include "DocumentTitle.h"
#include "TableText.h"
#include "panel/modem/LinkPanelStrings.h"
#include "panel/modem/TextIds.h"

#include <algorithm>

namespace viewer {

namespace {

// Bits range over 0..15, so their differences over -15..15.
const ChartSettings kCarrierLoadDifference{
    ChartKind::CarrierLoad,
    2,
    kPointCount,
    0.0,
    1104.0,
    -15.0,
    15.0,
    16,
    10,
    "%5.0f",
    "%5.0f",
    {{{207, "Upstream"}, {208, "Downstream"}, {209, "(X=kHz, Y=bits)"}, {0, ""}}},
    {201, " - Carrier Load"},
};

// Power differences get a y axis from -40 to 40 dB in 8 divisions of 10 dB each.
const ChartSettings kPowerDifference{
    ChartKind::Power,
    3,
    kPointCount,
    0.0,
    1104.0,
    -40.0,
    40.0,
    16,
    8,
    "%5.0f",
    "%5.0f",
    {{{203, "Echo + Noise"}, {204, "Receive Path"}, {205, "Signal/Noise"}, {210, "(X=kHz, Y=dB)"}}},
    {200, " - Power"},
};

} // namespace

// Any kind other than Power falls back to the carrier-load settings.
const ChartSettings& differenceChartSettings(ChartKind kind) {
    return kind == ChartKind::Power ? kPowerDifference : kCarrierLoadDifference;
}

ChartSeries differenceSeries(const ChartSeries& first, const ChartSeries& second) {
    ChartSeries difference;
    difference.kind = first.kind;
    // The point count is the shorter of the two and is set even on the early return below, so a
    // table of a failed difference still stops at that length.
    difference.pointCount = std::min(first.pointCount, second.pointCount);
    // Mismatched kinds or an empty side return before seriesCount is set, so nothing is drawn or
    // printed.
    if (first.kind != second.kind || first.seriesCount <= 0 || second.seriesCount <= 0) {
        return difference;
    }
    difference.seriesCount = std::min({first.seriesCount, second.seriesCount, kMaxSeries});
    for (std::size_t s = 0; s < static_cast<std::size_t>(difference.seriesCount); ++s) {
        // Every carrier slot is computed; pointCount is what limits the rows and points that are
        // used.
        for (std::size_t i = 0; i < kPointCount; ++i) {
            difference.values[s][i] = second.values[s][i] - first.values[s][i];
        }
    }
    return difference;
}

std::string comparisonProblem(const LineSnapshot& first, std::string_view firstName,
                              const LineSnapshot& second, std::string_view secondName) {
    const auto holdsNoData = [](std::string_view name) {
        return std::string(name) + " holds no line data";
    };
    // When both snapshots are invalid the message names both files; otherwise it names only the
    // first invalid one.
    if (!first.isValid() && !second.isValid()) {
        return "cannot compare: neither " + std::string(firstName) + " nor " +
               std::string(secondName) + " holds line data";
    }
    if (!first.isValid()) {
        return "cannot compare: " + holdsNoData(firstName);
    }
    if (!second.isValid()) {
        return "cannot compare: " + holdsNoData(secondName);
    }
    return {};
}

std::string modulationName(const LineSnapshot& snapshot) {
    const std::uint32_t code = snapshot.nearEndLineData().modulation;
    // An empty text also counts as blank, since find_first_not_of then returns npos.
    const std::string_view name = modem::linkPanelText(modem::ModulationTextId(code));
    // Codes without a name have a blank text.
    const bool blank = name.find_first_not_of(' ') == std::string_view::npos;
    return blank ? "modulation code " + std::to_string(code) : std::string(name);
}

std::string comparisonNote(const LineSnapshot& first, std::string_view firstName,
                           const LineSnapshot& second, std::string_view secondName) {
    // The raw codes are compared, so two codes that share a name still give a note.
    if (first.nearEndLineData().modulation == second.nearEndLineData().modulation) {
        return {};
    }
    return "note: " + std::string(firstName) + " was taken with " + modulationName(first) +
           " and " + std::string(secondName) + " with " + modulationName(second) +
           "; their carriers are compared one for one";
}

std::string differenceTitle(std::string_view firstTitle, std::string_view secondTitle,
                            ChartKind kind) {
    return std::string(secondTitle) + " minus " + chartWindowTitle(firstTitle, kind);
}

std::string_view differenceColumnNames(ChartKind kind) {
    return kind == ChartKind::Power ? "Echo+Noise_Difference(dB)\tReceive_Path_Difference(dB)\t"
                                      "Signal/Noise_Difference(dB)\n"
                                    : "Upstream_Difference(bits)\tDownstream_Difference(bits)\n";
}

std::string buildDifferenceTableText(std::string_view firstTitle, std::string_view secondTitle,
                                     const ChartSeries& first, const ChartSeries& second) {
    // The first series' kind picks the title and the column names; a second series of another kind
    // yields a table with no rows.
    return buildTableText(differenceTitle(firstTitle, secondTitle, first.kind),
                          differenceSeries(first, second), differenceColumnNames(first.kind));
}

} // namespace viewer
