/*
 * Holds the fixed settings of the two chart kinds and fills a chart's series from a snapshot.
 * buildChartSeries looks up the kind's settings and leaves seriesCount at 0 for an invalid
 * snapshot. Otherwise it puts the upstream and downstream bit allocation into series 0 and 1 for a
 * carrier load chart, or the three per-carrier curves computed with `scale` into series 0 to 2 for
 * a power chart.
 */
#include "ChartSeries.h"

#include "panel/modem/Conversions.h"

#include <algorithm>

namespace viewer {

namespace {

// X spans 0 to 1104 kHz, which is 256 carriers times 4.3125 kHz; the fourth legend entry is empty
// because only two series are drawn.
const ChartSettings kCarrierLoadSettings{
    ChartKind::CarrierLoad,
    2,
    kPointCount,
    0.0,
    1104.0,
    0.0,
    15.0,
    16,
    15,
    "%5.0f",
    "%5.0f",
    {{{207, "Upstream"}, {208, "Downstream"}, {209, "(X=kHz, Y=bits)"}, {0, ""}}},
    {201, " - Carrier Load"},
};

const ChartSettings kPowerSettings{
    ChartKind::Power,
    3,
    kPointCount,
    0.0,
    1104.0,
    10.0,
    90.0,
    16,
    8,
    "%5.0f",
    "%5.0f",
    {{{203, "Echo + Noise"},
      {204, "Receive Path"},
      {205, "Signal/Noise"},
      {206, "(X=kHz, Y=dBm)"}}},
    {200, " - Power"},
};

void fillCarrierLoad(const LineSnapshot& snapshot, ChartSeries& series) {
    const modem::BitAllocationSeries bits =
        modem::unpackBitAllocation(snapshot.farEndLineData().bitAllocation);
    std::copy(bits.upstream.begin(), bits.upstream.end(), series.values[0].begin());
    std::copy(bits.downstream.begin(), bits.downstream.end(), series.values[1].begin());
}

void fillPower(const LineSnapshot& snapshot, double scale, ChartSeries& series) {
    const modem::CarrierCurves curves = modem::carrierCurves(snapshot.carrierMeasurements(), scale);
    series.values[0] = curves.echoNoise;
    series.values[1] = curves.receivePath;
    series.values[2] = curves.signalToNoise;
}

} // namespace

const ChartSettings& chartSettings(ChartKind kind) {
    return kind == ChartKind::Power ? kPowerSettings : kCarrierLoadSettings;
}

ChartSeries buildChartSeries(const LineSnapshot& snapshot, ChartKind kind, double scale) {
    ChartSeries series;
    series.kind = kind;
    // pointCount is set before the validity check, so an empty chart still keeps its 256-point
    // width.
    series.pointCount = chartSettings(kind).pointCount;
    if (!snapshot.isValid()) {
        return series;
    }
    series.seriesCount = chartSettings(kind).seriesCount;
    if (kind == ChartKind::Power) {
        fillPower(snapshot, scale, series);
    } else {
        fillCarrierLoad(snapshot, series);
    }
    return series;
}

} // namespace viewer
