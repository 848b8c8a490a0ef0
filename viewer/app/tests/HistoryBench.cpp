// Reading a month of history recorded every ten seconds into the history
// window: the store's reads and the columns built from them, as a range
// button does; once with every sample of the month kept, once as the
// recorder keeps it (samples of the last week, bins before). The database is written once (it takes
// a minute or two) into HISTORY_BENCH_DATABASE, or history-month.sqlite in the working folder, and
// kept for later runs.

#include "HistoryFixture.h"
#include "panel/history/HistoryStore.h"
#include "viewer/model/HistoryData.h"

#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

namespace {

using history::Millis;

constexpr Millis kDayMillis = 24LL * 3600 * 1000;
// 2026-03-02 12:00 UTC.
constexpr Millis kEnd = 1772452800LL * 1000;

std::string monthDatabase() {
    const char* configured = std::getenv("HISTORY_BENCH_DATABASE");
    const std::string path = configured != nullptr ? configured : "history-month.sqlite";
    if (!std::filesystem::exists(path)) {
        viewer::testing::writeHistoryFixture(path, kEnd, 30 * kDayMillis, 10'000);
    }
    return path;
}

// The same month as the recorder keeps it: raw samples for the last seven
// days only, 15-minute bins before.
std::string retainedMonthDatabase() {
    const std::string path = monthDatabase() + ".retained";
    if (!std::filesystem::exists(path)) {
        std::filesystem::copy_file(monthDatabase(), path);
        history::HistoryStore store(path, history::HistoryStore::Mode::Write);
        store.prune(kEnd, history::Retention{});
    }
    return path;
}

void readMonthIntoWindow(benchmark::State& state, const std::string& path) {
    std::size_t samples = 0;
    for (auto _ : state) {
        const history::HistoryStore store(path, history::HistoryStore::Mode::Read);
        const Millis latest = store.lastSample()->time;
        const Millis until = viewer::historyRangeEnd(viewer::HistoryRange::Month, latest);
        const Millis since = until - viewer::historyLayout(viewer::HistoryRange::Month).length;
        const viewer::HistoryData data = viewer::buildHistoryData(
            viewer::HistoryRange::Month, until, store.readSamples(since, until),
            store.readBins(history::BinSize::Quarter, since, until),
            store.readEvents(since, until));
        samples = data.sampleCount;
        benchmark::DoNotOptimize(data.charts);
    }
    state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK_CAPTURE(readMonthIntoWindow, everySample, monthDatabase())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readMonthIntoWindow, retained, retainedMonthDatabase())
    ->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The columns alone, from a month read once.
void buildMonthColumns(benchmark::State& state) {
    const history::HistoryStore store(monthDatabase(), history::HistoryStore::Mode::Read);
    const Millis until =
        viewer::historyRangeEnd(viewer::HistoryRange::Month, store.lastSample()->time);
    const Millis since = until - viewer::historyLayout(viewer::HistoryRange::Month).length;
    const auto samples = store.readSamples(since, until);
    const auto bins = store.readBins(history::BinSize::Quarter, since, until);
    const auto events = store.readEvents(since, until);
    for (auto _ : state) {
        const viewer::HistoryData data =
            viewer::buildHistoryData(viewer::HistoryRange::Month, until, samples, bins, events);
        benchmark::DoNotOptimize(data.charts);
    }
}
BENCHMARK(buildMonthColumns)->Unit(benchmark::kMillisecond);

} // namespace
