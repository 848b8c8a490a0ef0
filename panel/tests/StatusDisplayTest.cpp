/*
 * Tests the status logic without widgets. statusDisplayUpdate takes the reading already shown, the
 * next reading and the bit rates. It returns only the control texts and button enables that
 * change, in a fixed order. The text helpers map modem states, remote reports and failure codes to
 * words. The button rules depend on the modem state alone. StatusTracker polls a
 * ScriptedModemLibrary and keeps the shown reading between polls. It reads the rates only when the
 * line enters showtime, and it substitutes a hardware-failure reading, then closes the connection,
 * when a query fails.
 */
#include "panel/core/StatusDisplay.h"

#include "CaseName.h"
#include "panel/core/StatusTracker.h"
#include "panel/modem/testing/ScriptedModemLibrary.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

using modem::MswStateInfo;
using namespace statusctl;

// Builds a reading; ticks are connection time at 10,000,000 per second, and 0 means not connected.
MswStateInfo info(std::int32_t state, std::int32_t report, std::int32_t code, std::int32_t kind,
                  std::uint64_t ticks) {
    MswStateInfo record;
    record.modemState = state;
    record.remoteReport = report;
    record.failureCode = code;
    record.failureKind = kind;
    record.timeConnected = ticks;
    return record;
}

// 3661 s of connection, shown as 01:01:01.
const MswStateInfo kShowtime = info(9, 4, -1, -1, 36'610'000'000ULL);

// One row: the reading already shown, the next one, the rates passed in, and the exact update
// expected.
struct DisplayCase {
    const char* name;
    MswStateInfo shown;
    MswStateInfo next;
    BitRates rates;
    StatusUpdate expected;
};

// The four rate texts, in the order statusDisplayUpdate emits them.
std::vector<ControlText> rateTexts(const char* a, const char* b, const char* c, const char* d) {
    return {
        {kNearFastRate, a}, {kFarFastRate, b}, {kNearInterleavedRate, c}, {kFarInterleavedRate, d}};
}

StatusUpdate update(std::vector<ControlText> texts, std::vector<ControlEnable> enables) {
    return {std::move(texts), std::move(enables)};
}

// Keeps order, because the expected texts are compared as a vector.
std::vector<ControlText> concat(std::vector<ControlText> a, const std::vector<ControlText>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// When the state changes, the state text, all four rates (the passed rates in state 9, zeros
// otherwise) and both enables are written, even if the enables keep their values. Rates passed
// without a state change are ignored. The time is written when its whole second changes:
// 36,619,999,999 ticks is still second 3661, while 1 tick already shows 00:00:00.
const DisplayCase kDisplayCases[] = {
    {"first poll in showtime writes every field",
     initialShownStateInfo(),
     kShowtime,
     {32, 1024, 0, 8128},
     update(concat(concat({{kModemState, "SHOWTIME_L0"},
                           {kRemoteReport, "Showtime"},
                           {kLastFailure, " "}},
                          rateTexts("32", "1024", "0", "8128")),
                   {{kTimeConnected, "01:01:01"}}),
            {{kStart, false}, {kStop, true}})},
    {"showtime to restarting drops the rates, Stop stays",
     kShowtime,
     info(7, 4, -1, -1, 0),
     {32, 1024, 0, 8128},
     update(concat({{kModemState, "RESTARTING"}},
                   concat(rateTexts("0", "0", "0", "0"), {{kTimeConnected, ""}})),
            {{kStart, false}, {kStop, true}})},
    {"idle offers only Start",
     info(3, 2, -1, -1, 0),
     info(0, 2, -1, -1, 0),
     {},
     update(concat({{kModemState, "IDLE"}}, rateTexts("0", "0", "0", "0")),
            {{kStart, true}, {kStop, false}})},
    {"showtime LQ disables both buttons",
     kShowtime,
     info(10, 4, -1, -1, 36'610'000'000ULL),
     {},
     update(concat({{kModemState, "SHOWTIME_LQ"}}, rateTexts("0", "0", "0", "0")),
            {{kStart, false}, {kStop, false}})},
    {"escape disables both buttons",
     info(9, 4, -1, -1, 0),
     info(14, 4, -1, -1, 0),
     {},
     update(concat({{kModemState, "ESCAPE"}}, rateTexts("0", "0", "0", "0")),
            {{kStart, false}, {kStop, false}})},
    {"no modem: blank state and report, no hardware, no buttons",
     kShowtime,
     substituteStateInfo(-1),
     {},
     update(
         concat({{kModemState, " "}, {kRemoteReport, " "}, {kLastFailure, "No hardware detected"}},
                concat(rateTexts("0", "0", "0", "0"), {{kTimeConnected, ""}})),
         {{kStart, false}, {kStop, false}})},
    {"a failure kind change alone rewrites the failure",
     info(3, 2, 30, -1, 0),
     info(3, 2, 30, 7, 0),
     {},
     update({{kLastFailure, "Bringing Down Line due to persistent faults"}}, {})},
    {"time over a day keeps counting hours",
     kShowtime,
     info(9, 4, -1, -1, 3'600'000'000'000ULL),
     {},
     update({{kTimeConnected, "100:00:00"}}, {})},
    {"time of 25 hours 1 second",
     kShowtime,
     info(9, 4, -1, -1, 900'010'000'000ULL),
     {},
     update({{kTimeConnected, "25:00:01"}}, {})},
    {"nothing changed writes nothing", kShowtime, kShowtime, {1, 2, 3, 4}, update({}, {})},
    {"ticks within the same second write nothing",
     kShowtime,
     info(9, 4, -1, -1, 36'619'999'999ULL),
     {},
     update({}, {})},
    {"the next second rewrites the time",
     info(9, 4, -1, -1, 36'619'999'999ULL),
     info(9, 4, -1, -1, 36'620'000'000ULL),
     {},
     update({{kTimeConnected, "01:01:02"}}, {})},
    {"the first tick after none shows the time",
     info(9, 4, -1, -1, 0),
     info(9, 4, -1, -1, 1),
     {},
     update({{kTimeConnected, "00:00:00"}}, {})},
    {"back to none blanks the time",
     info(9, 4, -1, -1, 9'999'999ULL),
     info(9, 4, -1, -1, 0),
     {},
     update({{kTimeConnected, ""}}, {})},
    {"unknown codes",
     initialShownStateInfo(),
     info(15, 13, 12, -1, 0),
     {},
     update(concat({{kModemState, "UNKNOWN"},
                    {kRemoteReport, "Unknown"},
                    {kLastFailure, "Unknown failure"}},
                   rateTexts("0", "0", "0", "0")),
            {{kStart, false}, {kStop, false}})},
};

// Lets gtest print a row by its name instead of its bytes.
void PrintTo(const DisplayCase& c, std::ostream* out) {
    *out << c.name;
}

class StatusDisplay : public ::testing::TestWithParam<DisplayCase> {};

// The row name is streamed so that a failure says which case broke.
TEST_P(StatusDisplay, WritesWhatChanged) {
    const DisplayCase& c = GetParam();
    EXPECT_EQ(statusDisplayUpdate(c.shown, c.next, c.rates), c.expected) << c.name;
}

// Turns each row's sentence into a valid gtest test name.
INSTANTIATE_TEST_SUITE_P(Cases, StatusDisplay, ::testing::ValuesIn(kDisplayCases),
                         [](const auto& row) { return testing::caseName(row.param.name); });

TEST(StatusDisplayTexts, HardwareFailuresAndDiagnostics) {
    const struct {
        std::int32_t result;
        const char* text;
    } hardware[] = {{-1, "No hardware detected"},
                    {-2, "PCI hardware failure"},
                    {-3, "USB hardware failure"},
                    {-4, "USB bandwidth unavailable"}};
    for (const auto& c : hardware) {
        const MswStateInfo substitute = substituteStateInfo(c.result);
        // A substitute reading has state, report and kind -1, zero ticks, and the query result as
        // failure code. The exception is -1, which becomes code -5.
        EXPECT_EQ(substitute, info(-1, -1, c.result == -1 ? -5 : c.result, -1, 0));
        EXPECT_EQ(lastFailureText(substitute.failureCode, substitute.failureKind), c.text);
    }
    // With code -1 the kind picks the text. With the hardware code -2, the same kind still yields
    // the hardware text.
    EXPECT_EQ(lastFailureText(-1, 5), "Activation Timeout");
    EXPECT_EQ(lastFailureText(-2, 5), "PCI hardware failure");
    EXPECT_EQ(lastFailureText(30, -1), "Requested Bit Rate Too High");
    EXPECT_EQ(modemStateText(-2), "UNKNOWN");
    EXPECT_EQ(remoteReportText(12), "Restart Not Acceptable");
}

TEST(StatusDisplayButtons, EnablingFollowsTheState) {
    // Start is enabled only in state 0, Stop only in states 1 through 9. The range goes past both
    // ends to cover negative and unknown states.
    for (std::int32_t state = -2; state <= 15; ++state) {
        EXPECT_EQ(startEnabled(state), state == 0) << state;
        EXPECT_EQ(stopEnabled(state), state >= 1 && state <= 9) << state;
    }
}

// The tracker reads the bit rates only on the poll where the state becomes 9.
TEST(StatusTracker, ReadsBitRatesOnlyOnTheChangeIntoShowtime) {
    modem::testing::ScriptedModemLibrary fake;
    fake.setRecord(6, {std::byte{0x20}, std::byte{0x00}});
    fake.setRecord(9, {std::byte{0xC0}, std::byte{0x1F}});
    StatusTracker tracker;

    const auto countRateRequests = [&fake] {
        const auto calls = fake.calls();
        return std::count_if(calls.begin(), calls.end(), [](const std::string& line) {
            // rfind at position 0 is a prefix test: it matches any "MswGetData 6" line, whatever
            // its result.
            return line.rfind("MswGetData 6", 0) == 0;
        });
    };

    fake.setStateInfo(info(6, 3, -1, -1, 0));
    tracker.poll(fake);
    EXPECT_EQ(countRateRequests(), 0);

    fake.setStateInfo(kShowtime);
    // The poll that enters state 9 reads the records once, and its update already carries the far
    // interleaved rate.
    const StatusUpdate entered = tracker.poll(fake);
    EXPECT_EQ(countRateRequests(), 1);
    // Only records 6 and 9 were scripted, so the other two rates read as 0.
    EXPECT_EQ(tracker.bitRates(), (BitRates{32, 0, 0, 8128}));
    EXPECT_NE(std::find(entered.texts.begin(), entered.texts.end(),
                        ControlText{kFarInterleavedRate, "8128"}),
              entered.texts.end());

    // Staying in showtime one second longer reads no rates again.
    fake.setStateInfo(info(9, 4, -1, -1, 36'620'000'000ULL));
    tracker.poll(fake);
    EXPECT_EQ(countRateRequests(), 1);
    EXPECT_EQ(tracker.bitRates(), (BitRates{32, 0, 0, 8128}));

    // Leaving showtime zeroes the tracker's rates.
    fake.setStateInfo(info(7, 1, -1, -1, 0));
    tracker.poll(fake);
    EXPECT_EQ(tracker.bitRates(), (BitRates{}));
}

TEST(StatusTracker, FailedQueryClosesTheConnectionAndShowsTheSubstitute) {
    modem::testing::ScriptedModemLibrary fake;
    fake.setStateInfo(kShowtime, -3);
    StatusTracker tracker;
    tracker.poll(fake);
    EXPECT_EQ(tracker.shown(), info(-1, -1, -3, -1, 0));
    // The connection opens before the query; the failed query (-3) closes it, and the shown
    // reading becomes the substitute.
    const std::vector<std::string> expected = {"OpenAdsl", "MswGetStateInfo -> -3", "CloseAdsl"};
    EXPECT_EQ(fake.calls(), expected);
}

} // namespace
} // namespace linkpanel
