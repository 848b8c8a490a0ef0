// One .cht file as the viewer handles it: loaded, reported and tabled both ways.

#include "panel/modem/ByteOrder.h"
#include "viewer/model/ChartSeries.h"
#include "viewer/model/ChtFile.h"
#include "viewer/model/ReportText.h"
#include "viewer/model/TableText.h"

#include <benchmark/benchmark.h>

namespace {

// Builds a synthetic .cht image by setting block size and format version from the LineSnapshot
// constants, filling the bit allocation and carrier measurement regions, then serializing with
// storeSnapshot.
std::vector<std::byte> sampleFile() {
    viewer::LineSnapshot snapshot;
    snapshot.setBlockSize(viewer::LineSnapshot::kSize);
    snapshot.setFormatVersion(viewer::LineSnapshot::kFormatVersion);
    auto bytes = snapshot.bytes();
    modem::writeU32le(bytes, viewer::LineSnapshot::kNearEndLineDataOffset + 8, 2);
    // Fills 128 bytes with i * 37 truncated to eight bits, so values vary; for example i = 7 gives
    // 259, stored as 3.
    for (std::size_t i = 0; i < 128; ++i) {
        modem::writeU8(bytes, viewer::LineSnapshot::kBitAllocationOffset + i,
                       static_cast<std::uint8_t>(i * 37));
    }
    // The first array packs 256 floats at a 4-byte stride over 1024 bytes, and pairs at an 8-byte
    // stride follow it; i = 0 writes 1e-3, 1 and -0.5.
    for (std::size_t i = 0; i < 256; ++i) {
        const float x = static_cast<float>(i + 1);
        modem::writeF32le(bytes, viewer::LineSnapshot::kCarrierMeasurementsOffset + 4 * i,
                          1e-3f / x);
        modem::writeF32le(bytes, viewer::LineSnapshot::kCarrierMeasurementsOffset + 1024 + 8 * i,
                          x);
        modem::writeF32le(
            bytes, viewer::LineSnapshot::kCarrierMeasurementsOffset + 1024 + 8 * i + 4, -x / 2);
    }
    return viewer::storeSnapshot(snapshot);
}

void loadReportAndTables(benchmark::State& state) {
    // Built once outside the timed loop, so each iteration measures only loading, the report and
    // the two tables.
    const std::vector<std::byte> file = sampleFile();
    for (auto _ : state) {
        const viewer::LineSnapshot snapshot = viewer::loadSnapshot(file);
        std::string report = viewer::buildReportText(snapshot);
        std::string load = viewer::buildTableText(
            "bench.cht - Carrier Load",
            viewer::buildChartSeries(snapshot, viewer::ChartKind::CarrierLoad));
        std::string power = viewer::buildTableText(
            "bench.cht - Power", viewer::buildChartSeries(snapshot, viewer::ChartKind::Power));
        // Marking the strings as used stops the compiler from discarding work whose result is
        // otherwise unread.
        benchmark::DoNotOptimize(report);
        benchmark::DoNotOptimize(load);
        benchmark::DoNotOptimize(power);
    }
}
BENCHMARK(loadReportAndTables);

} // namespace
