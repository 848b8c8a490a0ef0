// One timed refresh of the Line, Errors and Defects pages without their
// windows: the line state query, the page's record requests, its fields and
// the pick of the writes by its rewrite rule, against a library that copies
// fixed record bytes as a driver would.

#include "panel/core/DefectPageModel.h"
#include "panel/core/ErrorPageModel.h"
#include "panel/core/LinePageModel.h"
#include "panel/core/ModemQueries.h"
#include "panel/core/PageFields.h"
#include "panel/modem/ModemLibrary.h"
#include "panel/modem/Records.h"

#include <array>
#include <cstring>
#include <map>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using namespace modem;

// Serves fixed record bytes; every other operation succeeds and does nothing.
class RecordServer : public ModemLibrary {
public:
    RecordServer() {
        MswStateInfo{9, 4, -1, -1, 36'610'000'000}.encode(stateInfo_);
        put<kNearEndLineDataSize>(4, NearEndLineData{81, 12, 25, 60, 2});
        FarEndLineData farEnd{33, -3, -10, 255, {}};
        farEnd.bitAllocation.fill(0x9A);
        put<kFarEndLineDataSize>(5, farEnd);
        ErrorCounters counters;
        counters.nearFecFast = 65535;
        counters.farCrcInterleaved = 12;
        put<kErrorCountersSize>(0, counters);
        put<kDefectFlagsSize>(1, DefectFlags{0x14, 0x180});
    }
    // Moves the counters on, as a line with errors does.
    void tick() {
        std::byte& low = records_[0][0];
        low = static_cast<std::byte>(std::to_integer<int>(low) + 1);
    }

    std::int32_t OpenAdsl() override { return 0; }
    std::int32_t CloseAdsl() override { return 0; }
    std::int32_t InitAdsl() override { return 0; }
    std::int32_t ExitAdsl() override { return 0; }
    std::int32_t MswGetStateInfo(std::byte* record) override {
        std::memcpy(record, stateInfo_.data(), stateInfo_.size());
        return 0;
    }
    std::int32_t MswGetState() override { return 9; }
    std::int32_t MswGetData(std::int32_t selector, std::byte* record) override {
        const auto it = records_.find(selector);
        if (it == records_.end()) {
            return -1;
        }
        std::memcpy(record, it->second.data(), it->second.size());
        return 0;
    }
    std::int32_t GetManufInfo(std::byte*) override { return -1; }
    std::int32_t MswGetIconInfo(std::byte*) override { return -1; }
    std::int32_t MswStart() override { return 0; }
    std::int32_t MswStop() override { return 0; }
    std::int32_t AtmOamCtrl(std::byte*) override { return -1; }
    std::int32_t TaskBarRun() override { return 0; }
    std::int32_t TaskBarExit() override { return 0; }

private:
    template <std::size_t Size, typename Record>
    void put(std::int32_t selector, const Record& record) {
        std::vector<std::byte> bytes(Size);
        record.encode(std::span<std::byte, Size>(bytes));
        records_[selector] = std::move(bytes);
    }

    std::array<std::byte, kMswStateInfoSize> stateInfo_{};
    std::map<std::int32_t, std::vector<std::byte>> records_;
};

template <typename Model> void pageRefresh(benchmark::State& state, linkpanel::Rewrite rewrite) {
    RecordServer library;
    Model model;
    linkpanel::ShownFields shown(rewrite);
    shown.reset(model.fields());
    std::size_t writes = 0;
    for (auto _ : state) {
        library.tick();
        const std::int32_t lineState = linkpanel::queryLineState(library);
        if (!shown.startRefresh(lineState, false)) {
            continue;
        }
        model.fetch(library, {lineState, false});
        const linkpanel::PageFields changed = shown.update(lineState, model.fields());
        writes += changed.size();
        benchmark::DoNotOptimize(changed.data());
    }
    state.counters["writes/refresh"] =
        benchmark::Counter(static_cast<double>(writes), benchmark::Counter::kAvgIterations);
}

void linePageRefresh(benchmark::State& state) {
    pageRefresh<linkpanel::LinePageModel>(state, linkpanel::Rewrite::Always);
}
BENCHMARK(linePageRefresh);

void errorsPageRefresh(benchmark::State& state) {
    pageRefresh<linkpanel::ErrorPageModel>(state, linkpanel::Rewrite::ChangedFields);
}
BENCHMARK(errorsPageRefresh);

void defectsPageRefresh(benchmark::State& state) {
    pageRefresh<linkpanel::DefectPageModel>(state, linkpanel::Rewrite::ChangedFields);
}
BENCHMARK(defectsPageRefresh);

} // namespace
