#pragma once

// What a chart window shows of a snapshot: the fixed settings of each kind of
// chart and the 256-point series built from the snapshot once.

#include "LineSnapshot.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace viewer {

enum class ChartKind : std::int32_t {
    CarrierLoad = 0, // bits per carrier, Upstream and Downstream
    Power = 1,       // Echo + Noise, Receive Path and Signal/Noise per carrier
};

inline constexpr int kPointCount = 256;
inline constexpr int kMaxSeries = 3;
inline constexpr double kCarrierSpacingKhz = 4.3125;
// Divisor of the carrier measurements; every document uses 1.0.
inline constexpr double kDocumentScale = 1.0;

// A text of the viewer's string table: its number and its English text.
struct TableString {
    int id;
    std::string_view english;
};

struct ChartSettings {
    ChartKind kind;
    int seriesCount; // series drawn for a valid snapshot
    int pointCount;
    double xMin, xMax;
    double yMin, yMax;
    int xDivisions, yDivisions;
    const char* xLabelFormat;
    const char* yLabelFormat;
    // Series names in series order, then the unit text: seriesCount + 1 entries.
    std::array<TableString, kMaxSeries + 1> legendTexts;
    TableString windowSuffix; // appended to the document title for the caption
};

const ChartSettings& chartSettings(ChartKind kind);

struct ChartSeries {
    ChartKind kind = ChartKind::CarrierLoad;
    int seriesCount = 0; // 0 when the snapshot is invalid: nothing to draw
    int pointCount = kPointCount;
    // Series-major: the value of series s at carrier i is values[s][i].
    std::array<std::array<double, kPointCount>, kMaxSeries> values{};
};

// Builds the series of a chart window from the snapshot.
ChartSeries buildChartSeries(const LineSnapshot& snapshot, ChartKind kind,
                             double scale = kDocumentScale);

// Frequency of carrier i in kHz.
inline double carrierFrequencyKhz(int carrier) {
    return carrier * kCarrierSpacingKhz;
}

} // namespace viewer
