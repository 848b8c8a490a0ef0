// Fuzzes .cht loading and everything the windows build from a loaded snapshot.

#include "viewer/model/ChartSeries.h"
#include "viewer/model/ChtFile.h"
#include "viewer/model/ReportText.h"
#include "viewer/model/TableText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Views the fuzzer's input as std::byte without copying it.
    const auto file = std::span<const std::byte>(reinterpret_cast<const std::byte*>(data), size);
    const viewer::LineSnapshot snapshot = viewer::loadSnapshot(file);

    // A valid load must store back to exactly kSize bytes. abort turns any mismatch into a crash
    // that the fuzzer records.
    if (snapshot.isValid() && storeSnapshot(snapshot).size() != viewer::LineSnapshot::kSize) {
        std::abort();
    }
    const std::string report = viewer::buildReportText(snapshot);
    // The report must never be empty, even for an invalid or garbage snapshot.
    if (report.empty()) {
        std::abort();
    }
    for (const auto kind : {viewer::ChartKind::CarrierLoad, viewer::ChartKind::Power}) {
        const viewer::ChartSeries series = viewer::buildChartSeries(snapshot, kind);
        const std::string table = viewer::buildTableText("fuzz.cht - chart", series);
        // Each chart table, for both kinds, must stay below kClipboardBlockSize.
        if (table.size() >= viewer::kClipboardBlockSize) {
            std::abort();
        }
    }
    return 0;
}
