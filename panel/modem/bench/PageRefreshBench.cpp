// One timed refresh of the Line, Errors and Defects pages without their
// windows: the line state query, the page's record requests, its fields and
// the pick of the writes by its rewrite rule, against a library that copies
// fixed record bytes as a driver would.

#include "panel/core/DefectPageModel.h"
#include "panel/core/ErrorPageModel.h"
#include "panel/core/LinePageModel.h"
#include "panel/core/ModemQueries.h"
#include "panel/core/PageFields.h"
#include "panel/modem/testing/RecordServer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace modem;

using modem::testing::RecordServer;

// The refresh as the page's caller thread runs it, into storage kept from
// one refresh to the next; `moving` counters change at every refresh, else
// the line is idle and the refresh has nothing to write.
template <typename Model>
void pageRefresh(benchmark::State& state, linkpanel::Rewrite rewrite, bool moving = true) {
    RecordServer library;
    Model model;
    linkpanel::ShownFields shown(rewrite);
    shown.reset(model.fields());
    linkpanel::PageFields next;
    linkpanel::PageFields changed;
    std::size_t writes = 0;
    for (auto _ : state) {
        if (moving) {
            library.tick();
        }
        const std::int32_t lineState = linkpanel::queryLineState(library);
        if (!shown.startRefresh(lineState, false)) {
            continue;
        }
        model.fetch(library, {lineState, false});
        model.writeFields(next);
        shown.update(lineState, next, changed);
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

void errorsPageIdleRefresh(benchmark::State& state) {
    pageRefresh<linkpanel::ErrorPageModel>(state, linkpanel::Rewrite::ChangedFields, false);
}
BENCHMARK(errorsPageIdleRefresh);

void defectsPageRefresh(benchmark::State& state) {
    pageRefresh<linkpanel::DefectPageModel>(state, linkpanel::Rewrite::ChangedFields);
}
BENCHMARK(defectsPageRefresh);

} // namespace
