// The recorder's cost per sample, the history's size per day of raw samples,
// and how fast a month of it reads back.

#include "editor/profile/tests/TempDirectory.h"
#include "panel/adslstat/Recorder.h"
#include "panel/history/BinArithmetic.h"
#include "panel/history/HistoryStore.h"
#include "panel/modem/testing/ScriptedModemLibrary.h"

#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

using history::Millis;

// Every sample time is kStart plus a whole number of kInterval steps, so each run writes the same
// bins and the same file.
constexpr Millis kStart = 1797076800000;
constexpr Millis kInterval = 10'000;
// 86 400 s a day divided by the 10 s kInterval gives 8640 samples.
constexpr int kSamplesPerDay = 8640;

// The bytes are value-initialised, so the scripted modem hands back records of zeros of the
// requested size.
std::vector<std::byte> zeros(std::size_t size) {
    return std::vector<std::byte>(size);
}

// A showtime sample of a line that counts errors and whose margin wanders.
history::Sample lineSample(int i) {
    history::Sample s;
    // Sample i lies i × 10 s after kStart.
    s.time = kStart + i * kInterval;
    s.modemState = 9;
    s.remoteReport = 4;
    // Milliseconds × 10 000 gives the 10 000 000-per-second ticks that formatTimeConnected reads.
    // Sample 0 is 1000 s into the link and each later sample is 10 s further on, so accounting
    // never sees the link restart.
    s.timeConnected = static_cast<std::uint64_t>(i + 100) * kInterval * 10'000;
    s.bitRates = {0, 0, 8128, 1020};
    s.modulation = 2;
    // i % 7 and i % 5 make capacity and margin change from sample to sample, so the bins'
    // aggregates are not constant.
    s.capacityDown = static_cast<std::uint16_t>(80 + i % 7);
    s.capacityUp = 45;
    s.marginDown = static_cast<std::int8_t>(10 + i % 5);
    s.marginUp = 19;
    s.attenuationDown = 58;
    s.attenuationUp = 31;
    s.powerDown = 36;
    s.powerUp = 24;
    // Counter c grows by 7(c + 3) a sample and the uint16_t cast wraps it at 65536. Counter 0 (21
    // a sample) first wraps at sample 3121, so the wrap handling is exercised within a day.
    for (std::size_t c = 0; c < s.counters.size(); ++c) {
        s.counters[c] = static_cast<std::uint16_t>(i * (c + 3) * 7);
    }
    return s;
}

// Days of samples at the recorder's interval, stored as the recorder stores them.
void fill(history::HistoryStore& store, int days) {
    // One LineMemory serves the whole fill, so accounting carries on across the per-day batches as
    // one unbroken run.
    history::LineMemory memory;
    std::vector<history::HistoryStore::Entry> entries;
    for (int i = 0; i < days * kSamplesPerDay; ++i) {
        const history::Sample s = lineSample(i);
        // The gap limit of 3 × 10 s = 30 s is above the 10 s spacing, so no gap events arise.
        auto c = history::accountSample(memory, s, 3 * kInterval);
        entries.push_back({s, std::move(c.events), std::move(c.quarters), std::move(c.days)});
        // Entries are written one day's batch of 8640 at a time, not one per sample.
        if (entries.size() == static_cast<std::size_t>(kSamplesPerDay)) {
            store.append(entries);
            entries.clear();
        }
    }
    // This writes whatever the loop left. For whole days the batch is empty here.
    store.append(entries);
}

// Each iteration is one recordOnce against the scripted modem, with the time advanced by one
// interval.
void BM_RecordOneSample(benchmark::State& state) {
    profile::testing::TempDirectory dir;
    history::HistoryStore store(dir.file("h.sqlite"), history::HistoryStore::Mode::Write);
    modem::testing::ScriptedModemLibrary modem;
    modem::MswStateInfo info;
    info.modemState = 9;
    info.timeConnected = 1'000'000'000;
    modem.setStateInfo(info);
    // Only these selectors get records. Each is zero-filled to the length recordSize reports.
    for (const int selector : {0, 1, 4, 5}) {
        modem.setRecord(selector, zeros(modem::recordSize(selector)));
    }
    // The clock lambda captures now by reference, so raising it in the loop gives each recorded
    // sample a time 10 s after the last.
    Millis now = kStart;
    adslstat::Recorder recorder(
        store, modem, [&now] { return now; }, kInterval);
    for (auto _ : state) {
        now += kInterval;
        benchmark::DoNotOptimize(recorder.recordOnce());
    }
    // At one sample per 10 s, the share of one core is the CPU time per sample / 10 s.
}
BENCHMARK(BM_RecordOneSample)->Unit(benchmark::kMicrosecond);

void BM_OneDayOnDisk(benchmark::State& state) {
    // Iterations(1) makes this run once. Each run starts from an empty temporary directory.
    for (auto _ : state) {
        profile::testing::TempDirectory dir;
        const std::string path = dir.file("h.sqlite");
        {
            history::HistoryStore store(path, history::HistoryStore::Mode::Write);
            fill(store, 1);
            store.prune(kStart + 86'400'000, {});
        }
        // The file size after one filled day is reported as the bytesPerDay counter.
        state.counters["bytesPerDay"] = static_cast<double>(std::filesystem::file_size(path));
    }
}
BENCHMARK(BM_OneDayOnDisk)->Unit(benchmark::kMillisecond)->Iterations(1);

class MonthOfHistory : public benchmark::Fixture {
public:
    // SetUp runs before every benchmark run, but store_ is static. The 30-day database is
    // therefore built once and shared by both read benchmarks.
    void SetUp(const benchmark::State&) override {
        if (!store_) {
            dir_ = std::make_unique<profile::testing::TempDirectory>();
            auto writer = std::make_unique<history::HistoryStore>(
                dir_->file("h.sqlite"), history::HistoryStore::Mode::Write);
            fill(*writer, 30);
            // The writing store is destroyed before the read-only store opens the same file.
            writer.reset();
            store_ = std::make_unique<history::HistoryStore>(dir_->file("h.sqlite"),
                                                             history::HistoryStore::Mode::Read);
        }
    }

protected:
    // dir_ owns the directory holding the file store_ reads, so both must stay alive together.
    static std::unique_ptr<profile::testing::TempDirectory> dir_;
    static std::unique_ptr<history::HistoryStore> store_;
};
std::unique_ptr<profile::testing::TempDirectory> MonthOfHistory::dir_;
std::unique_ptr<history::HistoryStore> MonthOfHistory::store_;

BENCHMARK_DEFINE_F(MonthOfHistory, ReadMonthOfRawSamples)(benchmark::State& state) {
    for (auto _ : state) {
        // 31 days from kStart covers all 30 filled days.
        benchmark::DoNotOptimize(store_->readSamples(kStart, kStart + 31LL * 86'400'000));
    }
}
BENCHMARK_REGISTER_F(MonthOfHistory, ReadMonthOfRawSamples)->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(MonthOfHistory, ReadMonthOfQuarterBins)(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            store_->readBins(history::BinSize::Quarter, kStart, kStart + 31LL * 86'400'000));
        // Events are read in the same iteration, so the time covers a quarter-bin view together
        // with its events.
        benchmark::DoNotOptimize(store_->readEvents(kStart, kStart + 31LL * 86'400'000));
    }
}
BENCHMARK_REGISTER_F(MonthOfHistory, ReadMonthOfQuarterBins)->Unit(benchmark::kMillisecond);

} // namespace
