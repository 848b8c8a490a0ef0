// The chaos line: its setting, the reproducible actions it draws, and what
// the library's calls do under it.

#include "riredur/Chaos.h"

#include "LineFixture.h"
#include "panel/modem/riredur.h"
#include "riredur/LineClock.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace riredur::testing {
namespace {

using Kind = ChaosAction::Kind;

// Each case gives a text with its expected seed and rate. The seed may be decimal or 0x hex, the
// rate defaults to kDefaultRate, and both ends 0 and 1 are allowed. Printing a setting with
// chaosText and parsing it again must give the same setting.
TEST(ChaosSettingTest, ReadsSeedAndRate) {
    struct Case {
        const char* text;
        std::uint64_t seed;
        double rate;
    };
    for (const Case& c : {Case{"7", 7, ChaosSetting::kDefaultRate}, Case{"0x10,0.5", 16, 0.5},
                          Case{"0,1", 0, 1.0}, Case{"3,0", 3, 0.0}}) {
        const auto setting = parseChaos(c.text);
        ASSERT_TRUE(setting) << c.text;
        EXPECT_EQ(setting->seed, c.seed) << c.text;
        EXPECT_EQ(setting->rate, c.rate) << c.text;
        EXPECT_EQ(parseChaos(chaosText(*setting)), setting) << c.text;
    }
    // Refused: an empty text, a sign on the seed, a comma with no rate, rates outside 0..1, nan,
    // and trailing characters after the rate.
    for (const char* bad : {"", "-1", "+1", "x", "7,", "7,1.5", "7,-0.1", "7,nan", "7,0.5x"}) {
        EXPECT_FALSE(parseChaos(bad)) << bad;
    }
}

// Draws the actions for call indices 0 to count-1. chaosAction depends only on the setting, the
// kind of call and the index, so repeating the draw gives the same list.
std::vector<ChaosAction> actions(const ChaosSetting& setting, ChaosCall call, int count) {
    std::vector<ChaosAction> result;
    for (int i = 0; i < count; ++i) {
        result.push_back(chaosAction(setting, call, static_cast<std::uint64_t>(i)));
    }
    return result;
}

// Compares all four fields one by one; two actions count as the same only when kind, code, delay
// and byte seed all agree.
bool same(const ChaosAction& a, const ChaosAction& b) {
    return a.kind == b.kind && a.code == b.code && a.delay == b.delay && a.bytesSeed == b.bytesSeed;
}

// Seed 42 drawn twice must agree at every index, and seed 43 must differ from it in more than 50
// of the 200 draws.
TEST(ChaosActionTest, TheSeedAloneDecides) {
    const auto first = actions({42, 0.5}, ChaosCall::Data, 200);
    const auto again = actions({42, 0.5}, ChaosCall::Data, 200);
    const auto other = actions({43, 0.5}, ChaosCall::Data, 200);
    int differing = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(same(first[i], again[i])) << i;
        differing += same(first[i], other[i]) ? 0 : 1;
    }
    // The bound is well below 200 because at rate 0.5 both seeds often draw an undisturbed call at
    // the same index.
    EXPECT_GT(differing, 50);
}

TEST(ChaosActionTest, RateIsTheShareOfCallsThatMisbehave) {
    // At rate 0 every draw equals a default-constructed action: no fault, no delay, no byte seed.
    for (const ChaosAction& action : actions({9, 0.0}, ChaosCall::StateInfo, 500)) {
        EXPECT_TRUE(same(action, ChaosAction{}));
    }
    int disturbed = 0;
    // At rate 0.2, 5000 draws should give about 1000 disturbed ones; the bounds 850 and 1150 leave
    // room for chance and for zero-length slow calls.
    for (const ChaosAction& action : actions({9, 0.2}, ChaosCall::StateInfo, 5000)) {
        disturbed += same(action, ChaosAction{}) ? 0 : 1;
    }
    // A slow call of 0 ms looks undisturbed: a few below 20 %.
    EXPECT_GT(disturbed, 850);
    EXPECT_LT(disturbed, 1150);
}

// What each operation can suffer at rate 1, and its bounds.
TEST(ChaosActionTest, EachOperationSuffersItsOwnFaults) {
    // For each kind of call: the set of action kinds it may draw at rate 1, whether a delay within
    // kChaosMaxDelay occurs, and whether the ten-second stop delay occurs.
    struct Case {
        ChaosCall call;
        std::set<Kind> kinds;
        bool slow;
        bool tenSecondStop;
    };
    // Normal appears in every set even at rate 1, since a slow call keeps the default kind and
    // only carries a delay. Only Stop may draw the ten-second delay, and only StateInfo and State
    // may draw a state jump.
    const Case cases[] = {
        {ChaosCall::StateInfo,
         {Kind::Normal, Kind::Fail, Kind::RandomBytes, Kind::StateJump},
         true,
         false},
        {ChaosCall::State, {Kind::Normal, Kind::Fail, Kind::StateJump}, true, false},
        {ChaosCall::Data, {Kind::Normal, Kind::Fail, Kind::RandomBytes}, true, false},
        {ChaosCall::ManufInfo, {Kind::Normal, Kind::Fail, Kind::RandomBytes}, true, false},
        {ChaosCall::IconInfo, {Kind::Normal, Kind::Fail, Kind::RandomBytes}, true, false},
        {ChaosCall::Start, {Kind::Normal, Kind::Fail}, true, false},
        {ChaosCall::OamCtrl, {Kind::Normal, Kind::Fail}, true, false},
        {ChaosCall::Stop, {Kind::Normal, Kind::Fail}, true, true},
    };
    for (const Case& c : cases) {
        std::set<Kind> seen;
        bool slow = false;
        bool tenSeconds = false;
        std::set<std::int32_t> states;
        // 2000 draws at rate 1 with seed 5 are taken as enough to meet every kind and every jump
        // state.
        for (const ChaosAction& action : actions({5, 1.0}, c.call, 2000)) {
            seen.insert(action.kind);
            if (action.kind == Kind::Fail) {
                // A failure always carries a nonzero code, because the library's calls return 0
                // for success.
                EXPECT_NE(action.code, 0);
            }
            if (action.kind == Kind::StateJump) {
                states.insert(action.code);
            }
            // Every delay is either within kChaosMaxDelay or exactly kChaosStopDelay; nothing
            // falls between them.
            EXPECT_TRUE(action.delay <= kChaosMaxDelay || action.delay == kChaosStopDelay);
            // Counts as slow only a delay above zero and within the ordinary maximum, so the stop
            // delay does not count here.
            slow = slow ||
                   (action.delay > std::chrono::milliseconds(0) && action.delay <= kChaosMaxDelay);
            if (action.delay == kChaosStopDelay) {
                EXPECT_EQ(c.call, ChaosCall::Stop);
                tenSeconds = true;
            }
        }
        const int call = static_cast<int>(c.call);
        EXPECT_EQ(seen, c.kinds) << "call " << call;
        EXPECT_EQ(slow, c.slow) << "call " << call;
        EXPECT_EQ(tenSeconds, c.tenSecondStop) << "call " << call;
        // Jump codes must cover all states 0 to 14, and at least one code outside that range must
        // appear.
        if (c.kinds.contains(Kind::StateJump)) {
            // Every known state and numbers no modem reports.
            for (std::int32_t state = 0; state <= 14; ++state) {
                EXPECT_TRUE(states.contains(state)) << "call " << call << " state " << state;
            }
            EXPECT_TRUE(std::any_of(states.begin(), states.end(),
                                    [](std::int32_t s) { return s < 0 || s > 14; }));
        }
    }
}

// Line fixture for calls that go through the library while RIREDUR_CHAOS is set.
class ChaosLineTest : public LineFixture {
protected:
    void SetUp() override {
        LineFixture::SetUp();
        // The line's clock a million times faster: the slow calls take
        // microseconds.
        ASSERT_TRUE(setTimeScale(1.0e6));
    }
};

// Record calls through the C interface follow the drawn actions one by one:
// a failure writes nothing, random bytes are what the seed gives.
TEST_F(ChaosLineTest, RecordCallsDoWhatTheSeedDraws) {
    // The record is read once before chaos is switched on; that undisturbed result is the
    // reference for every undisturbed call later.
    bringUp();
    std::array<std::byte, 48> sound{};
    ASSERT_EQ(MswGetData(0, sound.data()), 0);
    // At rate 0.7 the 60 calls below meet every kind the Data call can draw.
    const ChaosSetting setting{1234, 0.7};
    ::setenv("RIREDUR_CHAOS", chaosText(setting).c_str(), 1);
    std::set<Kind> seen;
    // The test expects the first call after setenv to take draw 0, so the reference read above,
    // made without chaos, must not have used up a draw.
    for (std::uint64_t i = 0; i < 60; ++i) {
        const ChaosAction expected = chaosAction(setting, ChaosCall::Data, i);
        seen.insert(expected.kind);
        std::array<std::byte, 48> bytes;
        // The buffer is pre-filled with 0xA5, so a failure that wrote no bytes can be told apart
        // from one that wrote.
        bytes.fill(std::byte{0xA5});
        const std::int32_t result = MswGetData(0, bytes.data());
        switch (expected.kind) {
        case Kind::Fail: {
            EXPECT_EQ(result, expected.code) << i;
            std::array<std::byte, 48> untouched;
            untouched.fill(std::byte{0xA5});
            EXPECT_EQ(bytes, untouched) << i;
            break;
        }
        // The random record is rebuilt from the action's byte seed with fillChaosBytes and must
        // match the returned bytes exactly; it must also differ from the sound record.
        case Kind::RandomBytes: {
            std::array<std::byte, 48> random{};
            fillChaosBytes(random, expected.bytesSeed);
            EXPECT_EQ(result, 0) << i;
            EXPECT_EQ(bytes, random) << i;
            EXPECT_NE(bytes, sound) << i;
            break;
        }
        // Normal draws, slow or not, return 0 and the sound record.
        default:
            EXPECT_EQ(result, 0) << i;
            EXPECT_EQ(bytes, sound) << i;
        }
    }
    // 60 draws at 0.7 must have met all three kinds the Data call can suffer.
    EXPECT_EQ(seen, (std::set<Kind>{Kind::Normal, Kind::Fail, Kind::RandomBytes}));
}

// riredur-sim chaos turns the chaos on for every program on the line, a new
// seed starts afresh, and off ends it.
TEST_F(ChaosLineTest, TheCommandTurnsItOnForTheSharedLine) {
    bringUp();
    ASSERT_EQ(MswGetState(), 9);
    // The setting is written by another process into the shared state folder; a second run's
    // status must show it.
    const CommandResult on = runSim("chaos 77,1");
    ASSERT_EQ(on.exitCode, 0) << on.output;
    EXPECT_NE(runSim("status").output.find("chaos: 77,1\n"), std::string::npos);
    const ChaosSetting setting{77, 1.0};
    // Draws are counted inside this process, so the riredur-sim runs do not shift its indices; the
    // first MswGetState after the command takes draw 0.
    for (std::uint64_t i = 0; i < 40; ++i) {
        const ChaosAction expected = chaosAction(setting, ChaosCall::State, i);
        const std::int32_t state = MswGetState();
        // An undisturbed call returns the real showtime state 9. A failure or state jump returns
        // the drawn code directly in place of the state.
        if (expected.kind == Kind::Normal) {
            EXPECT_EQ(state, 9) << i;
        } else {
            EXPECT_EQ(state, expected.code) << i;
        }
    }
    // After "chaos off" the line behaves again: 20 calls in a row return showtime, and status has
    // no chaos line.
    ASSERT_EQ(runSim("chaos off").exitCode, 0);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(MswGetState(), 9);
    }
    EXPECT_EQ(runSim("status").output.find("chaos:"), std::string::npos);
    // Refused with exit code 2: no argument, a rate above 1, a negative seed, and two arguments.
    for (const char* bad : {"chaos", "chaos 1,2", "chaos -3", "chaos 1 2"}) {
        EXPECT_EQ(runSim(bad).exitCode, 2) << bad;
    }
}

// The state record jumps to random states (the rest of it stays sound) or
// is filled with random bytes.
TEST_F(ChaosLineTest, TheStateRecordJumps) {
    bringUp();
    const ChaosSetting setting{99, 1.0};
    ::setenv("RIREDUR_CHAOS", chaosText(setting).c_str(), 1);
    bool jumped = false;
    for (std::uint64_t i = 0; i < 40; ++i) {
        const ChaosAction expected = chaosAction(setting, ChaosCall::StateInfo, i);
        std::array<std::byte, modem::kMswStateInfoSize> bytes{};
        const std::int32_t result = MswGetStateInfo(bytes.data());
        // A jump returns success with only the state replaced: the remote report stays 4, the
        // showtime value of the real record.
        if (expected.kind == Kind::StateJump) {
            ASSERT_EQ(result, 0);
            const auto info = modem::MswStateInfo::decode(bytes);
            EXPECT_EQ(info.modemState, expected.code) << i;
            EXPECT_EQ(info.remoteReport, 4) << i;
            jumped = true;
        } else if (expected.kind == Kind::Fail) {
            EXPECT_EQ(result, expected.code) << i;
        }
    }
    // At rate 1, at least one of the 40 draws is expected to be a state jump.
    EXPECT_TRUE(jumped);
}

// Threads share the per-operation call counts: however the calls of several
// threads interleave, the first N loopback calls of the process fail exactly
// as the seed draws them, and only those that succeeded were counted.
TEST_F(ChaosLineTest, ThreadsShareTheDrawsOfOneProcess) {
    bringUp();
    const ChaosSetting setting{2024, 0.5};
    ::setenv("RIREDUR_CHAOS", chaosText(setting).c_str(), 1);
    // 4 threads making 50 calls each give 200 loopback calls. State and error-counter reads are
    // interleaved between them, so other kinds of call run between the loopback draws.
    constexpr int kThreads = 4;
    constexpr int kCallsEach = 50;
    std::atomic<int> succeeded{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Each thread builds a generate-loopback record for circuit 8/35, which the fixture's line
        // answers.
        threads.emplace_back([&] {
            for (int call = 0; call < kCallsEach; ++call) {
                modem::OamControl control;
                control.command = modem::OamControl::kGenerateLoopback;
                control.vpi = 8;
                control.vci = 35;
                std::array<std::byte, modem::kOamControlSize> bytes{};
                control.encode(bytes);
                // Only calls that returned 0 are counted as having sent a cell.
                if (AtmOamCtrl(bytes.data()) == 0) {
                    ++succeeded;
                }
                // Results are ignored: these calls only mix other kinds of call into the loopback
                // calls; their draws are counted apart from the loopback draws.
                std::array<std::byte, modem::kMswStateInfoSize> state{};
                MswGetStateInfo(state.data());
                std::array<std::byte, modem::kErrorCountersSize> errors{};
                MswGetData(0, errors.data());
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    int expected = 0;
    // The expected successes are the non-failing draws among the first 200 loopback draws. This
    // holds only if all threads take their indices from one shared count.
    for (const ChaosAction& action : actions(setting, ChaosCall::OamCtrl, kThreads * kCallsEach)) {
        expected += action.kind == Kind::Fail ? 0 : 1;
    }
    EXPECT_EQ(succeeded.load(), expected);
    // At rate 0.5 at least one of the 200 must fail; otherwise the comparison would show nothing.
    EXPECT_LT(expected, kThreads * kCallsEach);
    ::unsetenv("RIREDUR_CHAOS");
    // With chaos off, command 0 only reads the far loopback count. It must equal the successful
    // calls, so failed calls sent no cell.
    EXPECT_EQ(oamCall(0, 8, 35).farLoopbackCells, static_cast<std::uint32_t>(expected));
}

} // namespace
} // namespace riredur::testing
