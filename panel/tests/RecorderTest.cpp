/*
 * Drives a Recorder over a scripted modem and a history store in a temporary file, with a clock
 * the tests move by hand. Each poll is checked for what it stores, which modem calls it makes and
 * which events it logs. Helpers script the modem's state info and raw records byte by byte. The
 * JSON tests compare a stored sample with the live report read from the same script, and format a
 * hand-built bin.
 */
#include "panel/adslstat/Recorder.h"

#include "editor/profile/tests/TempDirectory.h"
#include "panel/adslstat/AdslstatReport.h"
#include "panel/adslstat/HistoryCommand.h"
#include "panel/modem/testing/ScriptedModemLibrary.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace adslstat {
namespace {

using modem::testing::ScriptedModemLibrary;
using profile::testing::TempDirectory;

constexpr history::Millis kStart = 1797076800000; // 2026-12-12 12:00:00 UTC

// Returns a zero-filled buffer of size bytes whose first entries are values, in order. Values must
// not outnumber size, because out is indexed without a bound check.
std::vector<std::byte> bytes(std::initializer_list<int> values, std::size_t size) {
    std::vector<std::byte> out(size);
    std::size_t i = 0;
    for (const int value : values) {
        out[i++] = static_cast<std::byte>(value);
    }
    return out;
}

void scriptState(ScriptedModemLibrary& fake, std::int32_t state, std::uint64_t ticks) {
    modem::MswStateInfo info;
    info.modemState = state;
    info.remoteReport = 4;
    // Outside state 9, the showtime state that scriptShowtime uses, a fixed failure code 5 and
    // kind 7 are scripted; the down sample below reads the 5 back as its failureCode.
    info.failureCode = state == 9 ? -1 : 5;
    info.failureKind = state == 9 ? -1 : 7;
    info.timeConnected = ticks;
    fake.setStateInfo(info);
}

// Near end 87 %, margin -3 (-1.50 dB), power 24, attenuation 255; far end
// 40 %, margin 13, power -10, attenuation 60; near end fast FEC 0xFFFF,
// near end fast CRC 2, far end interleaved HEC 7; defects LoCD near, dying gasp.
void scriptShowtime(ScriptedModemLibrary& fake, std::uint64_t ticks) {
    scriptState(fake, 9, ticks);
    // Offsets 2, 3 and 4 carry margin, power and attenuation. 0xFD comes out as -3 because the
    // margin byte is taken as signed.
    fake.setRecord(4, bytes({87, 0, 0xFD, 24, 0xFF, 0, 0, 0, 2, 0, 0, 0}, 12));
    // Record 5 is padded with zeros to 134 bytes; 0xF6 at offset 3 is read as the signed power
    // -10.
    fake.setRecord(5, bytes({40, 0, 13, 0xF6, 60}, 134));
    auto counters = bytes({0xFF, 0xFF, 0, 0, 2, 0}, 48);
    // The test expects counters[11] at offset 34, while the 0xFFFF at offsets 0–1 and the 2 at
    // offsets 4–5 land in counters[0] and counters[1].
    counters[34] = std::byte{7};
    fake.setRecord(0, counters);
    // Byte 0 gives nearDefects 0x08, and bytes 8–9 read little-endian give farDefects 0x0100.
    fake.setRecord(1, bytes({0x08, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x01, 0, 0}, 16));
    // Little-endian: 0xC0 + 0x1F × 256 = 192 + 7936 = 8128.
    fake.setRecord(8, bytes({0xC0, 0x1F}, 2)); // 8128 kbps near end interleaved
    // Little-endian: 0xFC + 0x03 × 256 = 252 + 768 = 1020.
    fake.setRecord(9, bytes({0xFC, 0x03}, 2)); // 1020 kbps far end interleaved
}

class RecorderTest : public ::testing::Test {
protected:
    // A fixed UTC zone makes stored times format with a +00:00 offset, as the JSON tests expect;
    // TearDown removes TZ again.
    void SetUp() override {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    void TearDown() override {
        ::unsetenv("TZ");
        ::tzset();
    }

    TempDirectory dir_;
    ScriptedModemLibrary fake_;
    // Each poll takes its time from now_, and the tests advance it by 10'000 between polls.
    history::Millis now_ = kStart;
};

TEST_F(RecorderTest, SamplesWhatThePagesReadAndKeepsTheRatesAsTheStatusPageDoes) {
    history::HistoryStore store(dir_.file("h.sqlite"), history::HistoryStore::Mode::Write);
    Recorder recorder(
        store, fake_, [this] { return now_; }, 10'000);

    scriptShowtime(fake_, 100'000'000);
    const history::Sample up = recorder.recordOnce();
    EXPECT_EQ(up.time, kStart);
    EXPECT_EQ(up.modemState, 9);
    // Only the interleaved pair of rates is scripted; 8128 and 1020 come from records 8 and 9.
    EXPECT_EQ(up.bitRates, (std::array<std::uint16_t, 4>{0, 0, 8128, 1020}));
    EXPECT_EQ(up.marginDown, -3);
    EXPECT_EQ(up.attenuationDown, 255);
    EXPECT_EQ(up.powerDown, -10) << "the far end's transmitter sends downstream";
    EXPECT_EQ(up.powerUp, 24);
    EXPECT_EQ(up.counters[0], 0xFFFF); // near end fast FEC
    EXPECT_EQ(up.counters[1], 2);      // near end fast CRC
    EXPECT_EQ(up.counters[11], 7);     // far end interleaved HEC
    EXPECT_EQ(up.nearDefects, 0x08u);
    EXPECT_EQ(up.farDefects, 0x100u);

    // Still up: the rates are not asked again but still shown.
    fake_.clearCalls();
    now_ += 10'000;
    scriptShowtime(fake_, 200'000'000);
    EXPECT_EQ(recorder.recordOnce().bitRates[2], 8128);
    // rfind(text, 0) returns 0 only when a call starts with text, so no call may read record 8
    // while the line stays up.
    for (const std::string& call : fake_.calls()) {
        EXPECT_NE(call.rfind("MswGetData 8", 0), 0u) << "rates are read on the poll into showtime";
    }

    // Down: nothing but the state info is asked, everything else is zero.
    fake_.clearCalls();
    now_ += 10'000;
    // The records from scriptShowtime are still scripted, so the zeros checked below come from the
    // recorder not reading them, not from an empty script.
    scriptState(fake_, 7, 0);
    const history::Sample down = recorder.recordOnce();
    EXPECT_EQ(down.bitRates, (std::array<std::uint16_t, 4>{}));
    EXPECT_EQ(down.counters, (std::array<std::uint16_t, 12>{}));
    EXPECT_EQ(down.marginDown, 0);
    EXPECT_EQ(down.failureCode, 5);
    for (const std::string& call : fake_.calls()) {
        EXPECT_EQ(call.find("MswGetData"), std::string::npos) << call;
    }

    // A failed query is kept as the Status page's substitute record.
    now_ += 10'000;
    // The second argument is the code the state query returns. The sample keeps it as failureCode
    // and sets modemState to -1.
    fake_.setStateInfo({}, -3);
    const history::Sample failed = recorder.recordOnce();
    EXPECT_EQ(failed.modemState, -1);
    EXPECT_EQ(failed.failureCode, -3);

    // The window reaches past the last poll at kStart + 30'000; only the order of the first three
    // events is checked.
    const auto events = store.readEvents(0, kStart + 60'000);
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0].kind, history::EventKind::StateChange);
    EXPECT_EQ(events[1].kind, history::EventKind::Failure);
    EXPECT_EQ(events[2].kind, history::EventKind::Retrain);
}

TEST_F(RecorderTest, ARawSampleInJsonCarriesTheMembersOfAdslstatJson) {
    scriptShowtime(fake_, 36'610'000'000ULL);
    AdslstatReport live(1);
    live.read(fake_);
    const nlohmann::json reading = nlohmann::json::parse(live.json());

    history::HistoryStore store(dir_.file("h.sqlite"), history::HistoryStore::Mode::Write);
    Recorder recorder(
        store, fake_, [this] { return now_; }, 10'000, 1);
    recorder.recordOnce();
    const nlohmann::json stored = nlohmann::json::parse(
        samplesText(store.readSamples(0, kStart + 1), HistoryFormat::Json, 1));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["time"], "2026-12-12T12:00:00+00:00");
    // Each listed member must equal the live report's member read from the same script, so a
    // stored sample and the report share one JSON shape.
    for (const char* member : {"modemState", "remoteReport", "lastFailure", "timeConnected",
                               "bitRates", "line", "errorCounters", "defects"}) {
        EXPECT_EQ(stored[0][member], reading[member]) << member;
    }
    EXPECT_EQ(stored[0]["line"]["downstream"]["noiseMargin"], "-1.50");
}

TEST_F(RecorderTest, ABinInJsonCarriesTheCounterDeltasAndTheRanges) {
    history::Bin bin;
    bin.start = kStart;
    bin.end = kStart + history::kQuarterMillis;
    // Index 4 is written as nearCrcInterleaved. 70000 does not fit in 16 bits, so the deltas are
    // held wider than the raw counters.
    bin.counterDeltas[4] = 70000;
    // 899.6 is shown rounded to 900.
    bin.showtimeSeconds = 899.6;
    bin.retrains = 2;
    // Margins are stored in half-dB steps: the mean is (12 + 13) / 2 × 0.5 = 6.25 and the max is
    // 13 × 0.5 = 6.5.
    bin.marginDown.add(12);
    bin.marginDown.add(13);
    bin.rateDown.add(8128);
    const nlohmann::json bins = nlohmann::json::parse(binsText({bin}, HistoryFormat::Json));
    ASSERT_EQ(bins.size(), 1u);
    EXPECT_EQ(bins[0]["start"], "2026-12-12T12:00:00+00:00");
    EXPECT_EQ(bins[0]["end"], "2026-12-12T12:15:00+00:00");
    EXPECT_EQ(bins[0]["nearCrcInterleaved"], 70000);
    EXPECT_EQ(bins[0]["nearFecFast"], 0);
    EXPECT_EQ(bins[0]["showtimeSeconds"], 900);
    EXPECT_EQ(bins[0]["retrains"], 2);
    EXPECT_DOUBLE_EQ(bins[0]["noiseMargin"]["downstream"]["mean"].get<double>(), 6.25);
    EXPECT_DOUBLE_EQ(bins[0]["noiseMargin"]["downstream"]["max"].get<double>(), 6.5);
    // Upstream got no values, so its range prints null rather than zero.
    EXPECT_TRUE(bins[0]["noiseMargin"]["upstream"]["min"].is_null());
    EXPECT_EQ(bins[0]["bitRate"]["downstream"]["min"], 8128);
}

} // namespace
} // namespace adslstat
