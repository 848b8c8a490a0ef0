// The scenario file and the stored line state, read and written.

#include "riredur/Scenario.h"

#include "riredur/LineState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace riredur {
namespace {

using ::testing::HasSubstr;
using ::testing::SizeIs;

TEST(Scenario, ReadsTheModemPinsWithCommentsAndCase) {
    // Section and key names match in any case, spaces may surround '=', ';' starts a comment, and
    // a comment line may come before any section.
    const Scenario scenario = parseScenario("; a pinned line\n"
                                            "[Modem]\n"
                                            "present=1              ; 0: no hardware\n"
                                            "stateInfoResult = -2\n"
                                            "STATE=9\n"
                                            "remoteReport=0x4\n"
                                            "failureCode=-1\n"
                                            "failureKind=25\n"
                                            "timeConnected=18446744073709551615\n");
    EXPECT_TRUE(scenario.present);
    EXPECT_EQ(scenario.stateInfoResult, -2);
    EXPECT_EQ(scenario.state, 9);
    EXPECT_EQ(scenario.remoteReport, 4);
    EXPECT_EQ(scenario.failureCode, -1);
    EXPECT_EQ(scenario.failureKind, 25);
    // timeConnected takes the full unsigned 64-bit range, and remoteReport accepts hex.
    EXPECT_EQ(scenario.timeConnected, 18446744073709551615ull);
    EXPECT_TRUE(scenario.warnings.empty());
}

TEST(Scenario, KeepsOnlyRecordsOfTheirExactSize) {
    // selector.6 has the right two bytes in lower-case hex. The other four entries are dropped,
    // each with one warning.
    const Scenario scenario = parseScenario("[records]\n"
                                            "selector.6=d007\n"
                                            "selector.7=d0 07 00\n"
                                            "selector.2=00\n"
                                            "selector.8=zz00\n"
                                            "icon=00\n");
    ASSERT_NE(scenario.record("selector.6"), nullptr);
    EXPECT_EQ(*scenario.record("selector.6"),
              (std::vector<std::byte>{std::byte{0xD0}, std::byte{0x07}}));
    EXPECT_EQ(scenario.record("selector.7"), nullptr);
    EXPECT_EQ(scenario.record("selector.2"), nullptr);
    EXPECT_EQ(scenario.record("selector.8"), nullptr);
    EXPECT_EQ(scenario.record("icon"), nullptr);
    ASSERT_THAT(scenario.warnings, SizeIs(4));
    // Spaces inside a hex value are allowed; selector.7 is dropped only because its three bytes
    // are the wrong size. Warnings follow file order.
    EXPECT_THAT(scenario.warnings[0], HasSubstr("3 bytes for selector.7"));
}

TEST(Scenario, ReadsFailuresLineAndCircuits) {
    // Shows an unknown key under [fail], a repeated key whose second value is out of range, and
    // circuits separated by commas or spaces with '/' or '.' between the two numbers.
    const Scenario scenario = parseScenario("[fail]\n"
                                            "selector.12=1\n"
                                            "oam=-4\n"
                                            "manuf=0\n"
                                            "bogus=1\n"
                                            "[line]\n"
                                            "length=3.2\n"
                                            "gauge=0.5\n"
                                            "impairment=Noise\n"
                                            "channel=fast\n"
                                            "modulation=0x200\n"
                                            "reloadDelay=250\n"
                                            "length=99\n"
                                            "[atm]\n"
                                            "circuits=0/38, 1.32 400/1\n");
    EXPECT_EQ(scenario.failure("selector.12"), 1);
    EXPECT_EQ(scenario.failure("oam"), -4);
    // A result of 0 means no failure, so the entry is not kept.
    EXPECT_EQ(scenario.failure("manuf"), std::nullopt) << "0 is no failure";
    EXPECT_DOUBLE_EQ(scenario.line.lengthKm, 3.2) << "an out-of-range value is ignored";
    EXPECT_DOUBLE_EQ(scenario.line.gaugeMm, 0.5);
    // Enum values such as "Noise" are matched regardless of case.
    EXPECT_EQ(scenario.line.impairment, Impairment::Noise);
    EXPECT_EQ(scenario.line.channel, BearerChannel::Fast);
    // The hex value 0x200 is stored as 512.
    EXPECT_EQ(scenario.line.modulation, 512u);
    EXPECT_EQ(scenario.line.reloadDelayMs, 250);
    // 400/1 is rejected with a warning, and the other two circuits are kept in order.
    EXPECT_EQ(scenario.circuits, (std::vector<Circuit>{{0, 38}, {1, 32}}));
    EXPECT_THAT(scenario.warnings, SizeIs(3)); // bogus, length=99, 400/1
}

TEST(Scenario, IntegersAreDecimalOrHex) {
    struct Case {
        const char* text;
        std::optional<long long> value;
    };
    // Cases cover trimming, both hex prefixes, trailing junk, a bare sign, values too large for
    // long long, and the exact minimum, which must still be accepted.
    const Case cases[] = {
        {"0", 0},
        {"-5", -5},
        {"0x46484C50", 0x46484C50},
        {"0XfF", 255},
        {" 12 ", 12},
        {"", std::nullopt},
        {"0x", std::nullopt},
        {"12a", std::nullopt},
        {"-", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"-9223372036854775808", std::numeric_limits<long long>::min()},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(parseInteger(test.text), test.value) << '"' << test.text << '"';
    }
}

TEST(LineState, SurvivesItsTextForm) {
    // Sets a field in every group, including an OAM counter of 4000000000, above the signed 32-bit
    // range, so the round trip covers each one.
    LineState state;
    state.phase = LinePhase::Stopping;
    state.activationStart = 1234.5;
    state.stopStarted = 1300.25;
    state.stopToken = 7;
    state.errorBase[0] = 70000;
    state.errorBase[11] = 3;
    state.failureCode = 5;
    state.failureKind = 7;
    state.remoteReport = 5;
    state.modulation = 256;
    state.circuits = std::vector<Circuit>{{0, 38}, {8, 35}};
    state.oam[{8, 35}] = OamCounters{1, 2, 3, 4000000000u, 5};
    state.bootId = "boot-1";
    // Parsing the serialized text must give back an equal state.
    EXPECT_EQ(parseState(serializeState(state)), state);
    EXPECT_EQ(parseState("something else\nphase=active\n"), std::nullopt);
    // An unknown phase name rejects the whole state.
    EXPECT_EQ(parseState("riredur-line 1\nphase=sideways\n"), std::nullopt);
    // Non-finite times such as nan and inf reject the whole state rather than being stored.
    EXPECT_EQ(parseState("riredur-line 1\nactivationStart=nan\n"), std::nullopt);
    EXPECT_EQ(parseState("riredur-line 1\nstopStarted=inf\n"), std::nullopt);
}

} // namespace
} // namespace riredur
