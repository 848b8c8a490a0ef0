// One Status poll and one Line refresh of the panel, from the record bytes the
// library fills to the texts the page shows.

#include "panel/modem/Conversions.h"
#include "panel/modem/LinkPanelStrings.h"
#include "panel/modem/Records.h"
#include "panel/modem/TextIds.h"

#include <array>
#include <string>

#include <benchmark/benchmark.h>

namespace {

using namespace modem;

// Holds everything one Status poll produces, so each iteration keeps all its results and passes
// them to DoNotOptimize.
struct StatusTexts {
    std::string_view state;
    std::string_view report;
    std::string_view failure;
    std::string time;
    std::array<std::string, 4> bitRates;
};

void statusPoll(benchmark::State& state) {
    std::array<std::byte, kMswStateInfoSize> stateBytes{};
    // State 9, report 4 and failure -1/-1 give the texts for ShowtimeL0, report id 22 and the
    // blank failure.
    MswStateInfo{9, 4, -1, -1, 36'610'000'000}.encode(stateBytes);
    std::array<std::array<std::byte, kBitRateSize>, 4> rateBytes{};
    const std::uint16_t rates[] = {0, 0, 8128, 832};
    for (std::size_t i = 0; i < rateBytes.size(); ++i) {
        encodeBitRate(rates[i], rateBytes[i]);
    }

    for (auto _ : state) {
        // Marks the buffer as possibly changed, so the compiler cannot move the decode out of the
        // loop.
        benchmark::DoNotOptimize(stateBytes.data());
        const auto info = MswStateInfo::decode(stateBytes);
        StatusTexts texts;
        texts.state = linkPanelText(StateTextId(info.modemState));
        texts.report = linkPanelText(RemoteReportTextId(info.remoteReport));
        texts.failure = linkPanelText(FailureTextId(info.failureCode, info.failureKind));
        texts.time = formatPanelTimeConnected(info.timeConnected);
        for (std::size_t i = 0; i < rateBytes.size(); ++i) {
            // Each 2-byte record goes through the encode and decode round trip: 8128 comes back as
            // 8128 and is then formatted as text.
            texts.bitRates[i] = formatUnsigned(decodeBitRate(rateBytes[i]));
        }
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(statusPoll);

void lineRefresh(benchmark::State& state) {
    std::array<std::byte, kNearEndLineDataSize> nearBytes{};
    // Margin 12 and attenuation 60 are in 0.5 dB steps, so they stand for 6 dB and 30 dB.
    // Modulation 2 is G.dmt, which ModulationTextId maps to 52.
    NearEndLineData{81, 12, 25, 60, 2}.encode(nearBytes);
    std::array<std::byte, kFarEndLineDataSize> farBytes{};
    // Attenuation 255 is the top of its uint8 range.
    FarEndLineData farEnd{33, -3, -10, 255, {}};
    // Each byte 0x9A gives 9 bits to the even carrier (high nibble) and 10 to the odd one (low
    // nibble).
    farEnd.bitAllocation.fill(0x9A);
    farEnd.encode(farBytes);

    for (auto _ : state) {
        benchmark::DoNotOptimize(nearBytes.data());
        benchmark::DoNotOptimize(farBytes.data());
        const auto nearEnd = NearEndLineData::decode(nearBytes);
        // The near-end and far-end records are decoded on every iteration before they are paired
        // into downstream and upstream.
        const auto directions = mapLineDirections(nearEnd, FarEndLineData::decode(farBytes));
        auto downstream = formatLineDirection(directions.downstream, kPanelPrecision);
        auto upstream = formatLineDirection(directions.upstream, kPanelPrecision);
        auto modulation = linkPanelText(ModulationTextId(nearEnd.modulation));
        benchmark::DoNotOptimize(downstream);
        benchmark::DoNotOptimize(upstream);
        benchmark::DoNotOptimize(modulation);
    }
}
BENCHMARK(lineRefresh);

} // namespace
