// The simulated line behaves like a real one: it trains through the
// activation states, stops, loads bits by the SNR of each carrier, counts
// errors by its margin, shows defects and retrains under impairment, and
// answers OAM loopback cells on provisioned circuits.

#include "LineFixture.h"
#include "panel/modem/Conversions.h"
#include "panel/modem/TextIds.h"
#include "riredur/LineClock.h"
#include "riredur/LineIcon.h"
#include "riredur/SimulatedModem.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <numeric>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace riredur::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Appends a state to the list of states seen when it differs from the last.
void noteState(std::vector<std::int32_t>& seen, std::int32_t state) {
    // Collapses runs of the same state, so the list holds each change in order: polls of 2, 2, 3,
    // 3, 4 give 2, 3, 4.
    if (seen.empty() || seen.back() != state) {
        seen.push_back(state);
    }
}

using LineActivation = LineFixture;

TEST_F(LineActivation, FreshLineTrainsOnTheFirstInitAndReachesShowtime) {
    // Before any InitAdsl the record shows state 0, -1 for the remote report and both failure
    // fields, and zero time connected.
    EXPECT_EQ(stateInfo(), (modem::MswStateInfo{0, -1, -1, -1, 0}));
    InitAdsl();
    const double start = clock();
    std::vector<std::int32_t> states;
    std::vector<std::int32_t> reports;
    // Polls every quarter second on the fixture's clock, from InitAdsl to kShowtimeBy after it.
    for (double t = 0.0; t <= kShowtimeBy; t += 0.25) {
        setClock(start + t);
        const auto info = stateInfo();
        noteState(states, info.modemState);
        noteState(reports, info.remoteReport);
        EXPECT_EQ(info.failureCode, -1);
        EXPECT_EQ(info.failureKind, -1);
        // Time connected stays zero in every state but showtime (9).
        if (info.modemState != 9) {
            EXPECT_EQ(info.timeConnected, 0u) << "at " << t << " s";
        }
        // The short state call must agree with the state field of the full record at every step.
        EXPECT_EQ(MswGetState(), info.modemState);
    }
    // Training passes through exactly these states in this order, with no step skipped or
    // repeated.
    EXPECT_THAT(states, ElementsAre(2, 3, 4, 6, 9));
    EXPECT_EQ(reports.back(), 4); // "Showtime"
    // Time connected runs with the clock; a second program's InitAdsl does
    // not restart the line.
    const auto before = stateInfo().timeConnected;
    // Time connected counts in units of 100 ns: one hour of 3600 s adds 3600 × 10^7 units, with 2
    // units of tolerance.
    advance(3600.0);
    // A later InitAdsl on a line in showtime leaves it there and does not reset time connected.
    InitAdsl();
    EXPECT_EQ(MswGetState(), 9);
    EXPECT_NEAR(static_cast<double>(stateInfo().timeConnected - before), 3600e7, 2.0);
}

// Reads the icon record, expecting success, and decodes it.
LineIcon reportedIcon() {
    std::array<std::byte, modem::kIconInfoSize> bytes{};
    EXPECT_EQ(MswGetIconInfo(bytes.data()), 0);
    return decodeLineIcon(bytes);
}

// A stop delay of 0 lets MswStop return at once, so the icon after it is read right away.
TEST_F(LineActivation, IconInfoReportsTheIconOfTheLineState) {
    pinScenario("[line]\nstopDelay=0\n");
    EXPECT_EQ(reportedIcon(), LineIcon::Down) << "fresh line";
    InitAdsl();
    advance(1.0);
    EXPECT_EQ(reportedIcon(), LineIcon::Training) << "listening";
    advance(kShowtimeBy);
    EXPECT_EQ(reportedIcon(), LineIcon::Connected);
    MswStop();
    EXPECT_EQ(reportedIcon(), LineIcon::Down) << "stopped";
}

// The icon code sits in the record's first four bytes. Only 1 and 2 show as training and
// connected; 0, 3, -1 and 0x0200 show a line that is down.
TEST(LineIconRecord, UnknownCodesShowAsALineThatIsDown) {
    const struct {
        std::int32_t code;
        LineIcon icon;
    } cases[] = {{0, LineIcon::Down}, {1, LineIcon::Training}, {2, LineIcon::Connected},
                 {3, LineIcon::Down}, {-1, LineIcon::Down},    {0x0200, LineIcon::Down}};
    for (const auto& c : cases) {
        std::array<std::byte, modem::kIconInfoSize> bytes{};
        // Writes the code little-endian: 0x0200 becomes 00 02 00 00, and -1 becomes FF FF FF FF.
        for (std::size_t i = 0; i < 4; ++i) {
            bytes[i] =
                static_cast<std::byte>((static_cast<std::uint32_t>(c.code) >> (8 * i)) & 0xFF);
        }
        EXPECT_EQ(decodeLineIcon(bytes), c.icon) << "code " << c.code;
    }
    // States map to icons: 10 is connected, 1 is down, 7 and 14 are training, and 15, outside the
    // known states, is down.
    EXPECT_EQ(lineIconOf(10), LineIcon::Connected) << "SHOWTIME_LQ";
    EXPECT_EQ(lineIconOf(1), LineIcon::Down) << "L3";
    EXPECT_EQ(lineIconOf(7), LineIcon::Training) << "RESTARTING";
    EXPECT_EQ(lineIconOf(14), LineIcon::Training) << "ESCAPE";
    EXPECT_EQ(lineIconOf(15), LineIcon::Down) << "no state";
}

// Both delays are 0, so the reinstall takes effect at once. The line drops back to state 2, but
// the error counters carry over.
TEST_F(LineActivation, ReinstallRetrainsWithTheNewModulationAndCircuits) {
    pinScenario("[line]\nstopDelay=0\nreloadDelay=0\n");
    bringUp();
    const auto countsBefore = errors();
    SimulatedModem::instance().reinstall({8, {{0, 38}, {1, 32}}});
    EXPECT_EQ(MswGetState(), 2) << "the line trains afresh";
    EXPECT_EQ(errors(), countsBefore) << "a retrain keeps the counts";
    advance(kShowtimeBy);
    ASSERT_EQ(MswGetState(), 9);
    EXPECT_EQ(nearEnd().modulation, 8u);
    const auto rates = bitRates();
    // After retraining with modulation 8, the interleaved rates must stay within G.Lite's 1536
    // kbps down and 512 kbps up.
    EXPECT_GT(rates[2], 1000u);
    EXPECT_LE(rates[2], 1536u) << "G.lite's downstream limit";
    EXPECT_LE(rates[3], 512u) << "G.lite's upstream limit";
    // One generate call on each new circuit is answered, while the default 8/35 no longer answers.
    EXPECT_EQ(oamCall(2, 0, 38).farLoopbackCells, 1u);
    EXPECT_EQ(oamCall(2, 1, 32).farLoopbackCells, 1u);
    EXPECT_EQ(oamCall(2, 8, 35).farLoopbackCells, 0u) << "the default circuit is replaced";
    // A riredur-sim process sees the new setup through the shared line.
    const auto status = runSim("status");
    EXPECT_THAT(status.output, HasSubstr("\nmodulation: G.Lite (8)\ncircuits: 0/38, 1/32\n"));

    // With no circuits left, generate calls are not answered, but the count already on 0/38 stays
    // at 1; status then lists "none".
    SimulatedModem::instance().reinstall({1, {}});
    advance(kShowtimeBy);
    EXPECT_EQ(nearEnd().modulation, 1u);
    EXPECT_EQ(oamCall(2, 0, 38).farLoopbackCells, 1u) << "no circuit answers any more";
    EXPECT_THAT(runSim("status").output, HasSubstr("\nmodulation: ANSI (1)\ncircuits: none\n"));
}

// After a stop: state 0, zero time connected and all four rates zero. The line stays idle for 600
// s until MswStart puts it back in training (state 2).
TEST_F(LineActivation, StopTakesTheLineToIdleUntilStartedAgain) {
    pinScenario("[line]\nstopDelay=0\n");
    bringUp();
    MswStop();
    const auto stopped = stateInfo();
    EXPECT_EQ(stopped.modemState, 0);
    EXPECT_EQ(stopped.timeConnected, 0u);
    EXPECT_EQ(bitRates(), (std::array<std::uint16_t, 4>{0, 0, 0, 0}));
    advance(600.0);
    EXPECT_EQ(MswGetState(), 0);
    MswStart();
    EXPECT_EQ(MswGetState(), 2);
    advance(kShowtimeBy);
    EXPECT_EQ(MswGetState(), 9);
}

// A 300 ms stop delay gives the main thread time to poll while the worker is inside MswStop.
TEST_F(LineActivation, StopBlocksItsCallerWhileOtherThreadsKeepPolling) {
    pinScenario("[line]\nstopDelay=300\n");
    bringUp();
    // Shared with the worker, which a regression could leave inside MswStop.
    struct Stop {
        std::atomic<bool> done{false};
        std::chrono::steady_clock::duration blocked{};
    };
    // Held through a shared_ptr, so the worker can still write to it after a timed-out test has
    // detached it and returned.
    const auto stop = std::make_shared<Stop>();
    std::thread worker([stop] {
        const auto begin = std::chrono::steady_clock::now();
        MswStop();
        stop->blocked = std::chrono::steady_clock::now() - begin;
        stop->done = true;
    });
    // Polls without pause until the stop returns; the deadline is only ever
    // reached by a regression, which then fails instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::vector<std::int32_t> states;
    int pollsWhileStopping = 0;
    bool pollsSucceeded = true;
    while (!stop->done && std::chrono::steady_clock::now() < deadline) {
        std::array<std::byte, modem::kMswStateInfoSize> bytes{};
        // Once one poll fails, pollsSucceeded stays false for the rest of the loop.
        pollsSucceeded = MswGetStateInfo(bytes.data()) == 0 && pollsSucceeded;
        const std::int32_t state = modem::MswStateInfo::decode(bytes).modemState;
        noteState(states, state);
        // Counts polls that saw state 1 (L3) while the stop was still in progress.
        pollsWhileStopping += state == 1 && !stop->done;
        std::this_thread::yield();
    }
    // A worker that has not returned by the deadline is detached, so the test fails instead of
    // blocking in join.
    if (!stop->done) {
        worker.detach();
        FAIL() << "MswStop did not return";
    }
    worker.join();
    // The state after the stop returned is added, so the list ends with the final state.
    noteState(states, MswGetState());
    EXPECT_TRUE(pollsSucceeded);
    // MswStop takes at least its delay, and polls answer meanwhile.
    EXPECT_GE(stop->blocked, std::chrono::milliseconds(300));
    EXPECT_GT(pollsWhileStopping, 0);
    // Showtime (before the stop took hold), the way down (L3), then IDLE.
    const std::vector<std::int32_t> order{9, 1, 0};
    // With "a > b" as the order, std::includes requires the distinct states to be a subsequence of
    // 9, 1, 0: {9, 0} passes, {1, 9, 0} does not.
    EXPECT_TRUE(std::includes(order.begin(), order.end(), states.begin(), states.end(),
                              [](std::int32_t a, std::int32_t b) {
                                  // "a comes before b" in the order 9, 1, 0
                                  return a > b;
                              }))
        << ::testing::PrintToString(states);
    EXPECT_EQ(states.back(), 0);
}

// Over 120 s in half-second steps, the noisy line shows loss of signal while still in showtime,
// then restarts (7) and returns to showtime. The failure of that retrain must map to text id 43.
TEST_F(LineActivation, NoisyLineShowsDefectsThenRetrainsWithAFailure) {
    pinScenario("[line]\nimpairment=noise\n");
    bringUp();
    // Loss of margin is flagged right after bring-up, before any time has passed.
    EXPECT_NE(defects().nearDefects & modem::defect::kLossOfMargin, 0u);
    bool lossOfSignalInShowtime = false;
    std::vector<std::int32_t> states;
    for (int step = 0; step < 240; ++step) {
        advance(0.5);
        const auto info = stateInfo();
        noteState(states, info.modemState);
        if (info.modemState == 9 && (defects().nearDefects & modem::defect::kLossOfSignal) != 0) {
            lossOfSignalInShowtime = true;
        }
    }
    EXPECT_TRUE(lossOfSignalInShowtime);
    // At least three runs are needed: showtime, then restarting, then, at the end, showtime again.
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[0], 9);
    EXPECT_EQ(states[1], 7); // RESTARTING
    EXPECT_EQ(states.back(), 9);
    const auto info = stateInfo();
    EXPECT_EQ(modem::FailureTextId(info.failureCode, info.failureKind), 43)
        << "Bringing Down Line due to persistent faults";
}

// For 120 s in one-second steps the clean line keeps showtime with no defect flags, and no failure
// is recorded.
TEST_F(LineActivation, CleanLineStaysUpWithoutDefects) {
    bringUp();
    for (int step = 0; step < 120; ++step) {
        advance(1.0);
        ASSERT_EQ(MswGetState(), 9);
        ASSERT_EQ(defects(), modem::DefectFlags{});
    }
    EXPECT_EQ(stateInfo().failureCode, -1);
}

// A line without signal never reaches showtime within 60 s; its failure must map to text id 41.
TEST_F(LineActivation, LineWithoutSignalNeverComesUp) {
    pinScenario("[line]\nimpairment=loss\n");
    InitAdsl();
    for (int step = 0; step < 60; ++step) {
        advance(1.0);
        ASSERT_NE(MswGetState(), 9);
    }
    const auto info = stateInfo();
    EXPECT_EQ(modem::FailureTextId(info.failureCode, info.failureKind), 41) << "Activation Timeout";
}

// Lines of different kinds; each must load, rate and measure consistently.
struct LineCase {
    const char* name;
    const char* line;
};

// Makes gtest print the case's name instead of the struct's raw bytes.
void PrintTo(const LineCase& line, std::ostream* out) {
    *out << line.name;
}

// Each parameter pins its scenario and brings the line up before its test runs.
class LoadedLine : public LineFixture, public ::testing::WithParamInterface<LineCase> {
protected:
    void SetUp() override {
        LineFixture::SetUp();
        pinScenario(std::string("[line]\n") + GetParam().line);
        bringUp();
    }
};

TEST_P(LoadedLine, RatesFollowTheBitLoadingOnOneChannelPerDirection) {
    const auto farEndData = farEnd();
    const auto bits = modem::unpackBitAllocation(farEndData.bitAllocation);
    const int downBits = std::accumulate(bits.downstream.begin(), bits.downstream.end(), 0);
    const int upBits = std::accumulate(bits.upstream.begin(), bits.upstream.end(), 0);
    EXPECT_GT(downBits, 0);
    EXPECT_GT(upBits, 0);
    // Carriers 0 to 5 carry no upstream bits.
    for (std::size_t carrier = 0; carrier < 6; ++carrier) {
        EXPECT_EQ(bits.upstream[carrier], 0) << "telephone band carrier " << carrier;
    }
    const auto rates = bitRates(); // near fast, far fast, near interleaved, far interleaved
    const bool fast = std::string(GetParam().line).find("channel=fast") != std::string::npos;
    // Each loaded bit is worth 4 kbps: 300 downstream bits must give a 1200 kbps rate.
    // channel=fast puts the rates in slots 0 and 1, any other line in 2 and 3; the other pair
    // stays zero.
    EXPECT_EQ(rates[fast ? 0 : 2], 4 * downBits);
    EXPECT_EQ(rates[fast ? 1 : 3], 4 * upBits);
    EXPECT_EQ(rates[fast ? 2 : 0], 0);
    EXPECT_EQ(rates[fast ? 3 : 1], 0);

    const auto nearEndData = nearEnd();
    // Both directions must report a capacity occupation within 1 to 100 % and a positive noise
    // margin, attenuation and output power.
    for (const auto& direction : {modem::mapLineDirections(nearEndData, farEndData).downstream,
                                  modem::mapLineDirections(nearEndData, farEndData).upstream}) {
        EXPECT_GT(direction.capacityOccupation, 0);
        EXPECT_LE(direction.capacityOccupation, 100);
        EXPECT_GT(direction.noiseMargin, 0);
        EXPECT_GT(direction.attenuation, 0);
        EXPECT_GT(direction.outputPower, 0);
    }
}

TEST_P(LoadedLine, CarrierCurvesStayOnTheChartsAndAgreeWithTheLoading) {
    const auto curves = modem::carrierCurves(carriers());
    const auto bits = modem::unpackBitAllocation(farEnd().bitAllocation).downstream;
    for (std::size_t i = 0; i < modem::kCarrierCount; ++i) {
        // Echo noise and receive path stay within 10 to 90, the range of the charts.
        EXPECT_GE(curves.echoNoise[i], 10.0) << "carrier " << i;
        EXPECT_LE(curves.echoNoise[i], 90.0) << "carrier " << i;
        EXPECT_GE(curves.receivePath[i], 10.0) << "carrier " << i;
        EXPECT_LE(curves.receivePath[i], 90.0) << "carrier " << i;
    }
    // From carrier 32 up, no carrier holds more bits than its SNR allows: 8 bits need at least
    // 10·log10(255) ≈ 24.07 dB.
    for (std::size_t i = 32; i < modem::kCarrierCount; ++i) {
        const double snr = curves.signalToNoise[i];
        if (bits[i] > 0) {
            // Never more bits than the channel capacity of the carrier allows.
            EXPECT_GE(snr, 10.0 * std::log10(std::pow(2.0, bits[i]) - 1.0)) << "carrier " << i;
        }
        // A carrier whose SNR is more than 0.1 dB above another's never holds fewer bits than that
        // other carrier.
        for (std::size_t j = 32; j < modem::kCarrierCount; ++j) {
            if (snr > curves.signalToNoise[j] + 0.1) {
                ASSERT_GE(bits[i], bits[j]) << "carrier " << i << " has the better SNR than " << j;
            }
        }
    }
}

// Each entry's text is the [line] part of a scenario: lengths, gauge, noise, channel and rate
// caps.
const LineCase kLines[] = {
    {"Default", ""},
    {"Short", "length=0.3\n"},
    {"Long", "length=5\n"},
    {"ThickWire", "length=4\ngauge=0.6\n"},
    {"Noisy", "impairment=noise\n"},
    {"Quiet", "noise=-150\n"},
    {"FastChannel", "channel=fast\n"},
    {"Capped", "maxDownstream=2048\nmaxUpstream=256\n"},
};

// Uses the case's name as the test name, e.g. Lines/LoadedLine.Short.
INSTANTIATE_TEST_SUITE_P(Lines, LoadedLine, ::testing::ValuesIn(kLines),
                         [](const auto& test) { return std::string(test.param.name); });

using LinePhysics = LineFixture;

TEST_F(LinePhysics, LongerLoopsLoseMoreAndCarryLess) {
    // The start values let the first loop length pass both comparisons.
    int lastRate = 1 << 30;
    int lastAttenuation = -1;
    for (const char* length : {"0.5", "2", "3.5", "5"}) {
        // The high downstream cap keeps the rate from being capped, so a longer loop must really
        // lower it.
        pinScenario(std::string("[line]\nlength=") + length + "\nmaxDownstream=16000\n");
        // The line is brought up only when the pinned scenario left it out of showtime.
        if (MswGetState() != 9) {
            bringUp();
        }
        const int rate = bitRates()[2];
        const int attenuation = nearEnd().attenuation;
        EXPECT_LT(rate, lastRate) << length << " km";
        EXPECT_GT(attenuation, lastAttenuation) << length << " km";
        lastRate = rate;
        lastAttenuation = attenuation;
    }
    // Along one loop the receive path falls with frequency.
    const auto curves = modem::carrierCurves(carriers());
    // Along the last loop, the receive path must fall from carrier 40 to 120 to 250.
    EXPECT_GT(curves.receivePath[40], curves.receivePath[120]);
    EXPECT_GT(curves.receivePath[120], curves.receivePath[250]);
}

using ErrorCounting = LineFixture;

// Counts after 600 clean seconds are compared with counts read right after the noise is pinned.
// Interleaved FEC counts must have grown more than fourfold, and CRC counts must have grown.
TEST_F(ErrorCounting, CountersGrowFasterAtLowMargin) {
    bringUp();
    advance(600.0);
    const auto clean = errors();
    pinScenario("[line]\nimpairment=noise\n");
    const auto noisy = errors();
    EXPECT_GT(clean.nearFecInterleaved, 0);
    EXPECT_GT(noisy.nearFecInterleaved, 4 * clean.nearFecInterleaved);
    EXPECT_GT(noisy.nearCrcInterleaved, clean.nearCrcInterleaved);
    // The fast channel carries nothing on an interleaved line.
    EXPECT_EQ(noisy.nearFecFast, 0);
    EXPECT_EQ(noisy.farCrcFast, 0);
}

// The noisy line makes the counters grow fast enough to pass 65535 within the loop.
TEST_F(ErrorCounting, CountersSurviveAStopAndWrapAt65535) {
    pinScenario("[line]\nimpairment=noise\nstopDelay=0\n");
    bringUp();
    advance(100.0);
    const auto beforeStop = errors().nearFecInterleaved;
    MswStop();
    advance(100.0);
    // While the line is stopped for 100 s the count stays the same, and a restart does not clear
    // it.
    EXPECT_EQ(errors().nearFecInterleaved, beforeStop) << "no counting while the line is down";
    MswStart();
    std::uint16_t last = errors().nearFecInterleaved;
    EXPECT_EQ(last, beforeStop);
    unsigned long long total = last;
    bool wrapped = false;
    // Advances in 60 s steps until more than 70000 errors have been counted or 400 steps have
    // passed.
    for (int step = 0; step < 400 && total <= 70000; ++step) {
        advance(60.0);
        const std::uint16_t now = errors().nearFecInterleaved;
        // The increment is taken in 16 bits, so a wrap still gives the right step: from 65530 to
        // 20 is 26.
        const auto delta = static_cast<std::uint16_t>(now - last);
        // A count that went down would show as an increment near 65536, so the bound catches it.
        ASSERT_LT(delta, 30000) << "counters only grow";
        wrapped = wrapped || now < last;
        total += delta;
        last = now;
    }
    EXPECT_GT(total, 65535u);
    EXPECT_TRUE(wrapped);
}

using OamLoopback = LineFixture;

// Each generate call (command 2) on 8/35 adds one cell: 1, 2, 3. The answer echoes header 0x0101,
// the command and the circuit.
TEST_F(OamLoopback, CellsComeBackOnTheProvisionedCircuitOnly) {
    pinScenario("[line]\nstopDelay=0\n");
    bringUp();
    for (std::uint32_t call = 1; call <= 3; ++call) {
        const auto answer = oamCall(2, 8, 35);
        EXPECT_EQ(answer.farLoopbackCells, call);
        EXPECT_EQ(answer.header, 0x0101);
        EXPECT_EQ(answer.command, 2);
        EXPECT_EQ(answer.vpi, 8);
        EXPECT_EQ(answer.vci, 35);
    }
    // Read with command 0: the count is not changed, unprovisioned circuits count nothing, and the
    // other cell counters stay zero.
    EXPECT_EQ(oamCall(0, 8, 35).farLoopbackCells, 3u) << "command 0 only reads";
    EXPECT_EQ(oamCall(2, 8, 36).farLoopbackCells, 0u) << "nobody answers on 8/36";
    EXPECT_EQ(oamCall(2, 0, 35).farLoopbackCells, 0u);
    const auto other = oamCall(0, 8, 35);
    EXPECT_EQ(other.farLoopbackCells, 3u);
    EXPECT_EQ(other.ccCells + other.rdiCells + other.aisCells + other.nearLoopbackCells, 0u);

    // Command 1 clears the count, command 3 clears it and then generates one cell, and command 2
    // adds one more.
    EXPECT_EQ(oamCall(1, 8, 35).farLoopbackCells, 0u) << "reset";
    EXPECT_EQ(oamCall(3, 8, 35).farLoopbackCells, 1u) << "reset while generating";
    EXPECT_EQ(oamCall(2, 8, 35).farLoopbackCells, 2u);

    // No ATM layer, no cells, while the line is down.
    MswStop();
    // On a stopped line the generate call adds no cell, and the count stays at 2.
    EXPECT_EQ(oamCall(2, 8, 35).farLoopbackCells, 2u);
}

// Read-modify-write of the shared state under its lock: cells counted by
// several processes and threads at once all arrive.
TEST_F(OamLoopback, ConcurrentCallersLoseNoCell) {
    // 3 forked processes and 2 threads make 40 calls each, so the count must reach 5 × 40 = 200.
    bringUp();
    constexpr int kCalls = 40;
    std::vector<pid_t> children;
    for (int child = 0; child < 3; ++child) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child leaves with _exit, skipping the exit handlers and test framework teardown it
        // inherited from the parent.
        if (pid == 0) {
            for (int call = 0; call < kCalls; ++call) {
                oamCall(2, 8, 35);
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 2; ++thread) {
        threads.emplace_back([] {
            for (int call = 0; call < kCalls; ++call) {
                oamCall(2, 8, 35);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(oamCall(0, 8, 35).farLoopbackCells, 5u * kCalls);
}

// Circuits from the scenario's [atm] section keep separate counts. The default 8/35 is not among
// them and stays at 0.
TEST_F(OamLoopback, MoreCircuitsFromTheScenarioCountApart) {
    pinScenario("[atm]\ncircuits=0/38, 1/32\n");
    bringUp();
    oamCall(2, 0, 38);
    oamCall(2, 0, 38);
    oamCall(2, 1, 32);
    EXPECT_EQ(oamCall(0, 0, 38).farLoopbackCells, 2u);
    EXPECT_EQ(oamCall(0, 1, 32).farLoopbackCells, 1u);
    EXPECT_EQ(oamCall(0, 8, 35).farLoopbackCells, 0u);
}

// A record of 0x5A bytes has no valid header; the call must refuse it and leave every byte as it
// was.
TEST_F(OamLoopback, RecordWithoutTheHeaderIsRefusedUntouched) {
    bringUp();
    std::array<std::byte, modem::kOamControlSize> bytes{};
    bytes.fill(std::byte{0x5A});
    const auto before = bytes;
    EXPECT_NE(AtmOamCtrl(bytes.data()), 0);
    EXPECT_EQ(bytes, before);
}

using SimCommand = LineFixture;

// Status from another process shows this process's showtime, with the interleaved downstream rate
// and no fast rate.
TEST_F(SimCommand, ShowsAndControlsTheLineSharedWithThisProcess) {
    pinScenario("[line]\nstopDelay=0\n");
    bringUp();
    const auto status = runSim("status");
    EXPECT_EQ(status.exitCode, 0);
    EXPECT_THAT(status.output, HasSubstr("state: SHOWTIME_L0\n"));
    EXPECT_THAT(status.output, HasSubstr("downstream rate: 0 kbps fast, " +
                                         std::to_string(bitRates()[2]) + " kbps interleaved\n"));
    EXPECT_THAT(status.output, HasSubstr("upstream margin: "));
    EXPECT_THAT(status.output, HasSubstr("\nmodulation: G.dmt (2)\ncircuits: 8/35\n"));

    // Stop, start and reset from riredur-sim act on the same line this process reads.
    EXPECT_EQ(runSim("stop").exitCode, 0);
    EXPECT_EQ(MswGetState(), 0);
    EXPECT_THAT(runSim("status").output, HasSubstr("state: IDLE\n"));
    EXPECT_EQ(runSim("start").exitCode, 0);
    EXPECT_EQ(MswGetState(), 2);

    // The provision command replaces 8/35 with 0/38; after retraining, only 0/38 answers.
    EXPECT_EQ(runSim("provision 0/38").exitCode, 0);
    advance(kShowtimeBy);
    EXPECT_EQ(oamCall(2, 0, 38).farLoopbackCells, 1u);
    EXPECT_EQ(oamCall(2, 8, 35).farLoopbackCells, 0u);

    // After a reset the line is idle, and the next InitAdsl starts its training.
    EXPECT_EQ(runSim("reset").exitCode, 0);
    EXPECT_EQ(MswGetState(), 0);
    InitAdsl();
    EXPECT_EQ(MswGetState(), 2) << "a fresh line trains on the first InitAdsl";
}

// Bad usage gives 2: no command, an unknown one, a broadcast with one number or a non-number, and
// a VPI above 255.
TEST_F(SimCommand, RefusesBadUsageAndReportsAMissingSessionBus) {
    EXPECT_EQ(runSim("").exitCode, 2);
    EXPECT_EQ(runSim("explode").exitCode, 2);
    EXPECT_EQ(runSim("broadcast 3").exitCode, 2);
    EXPECT_EQ(runSim("broadcast 3 lots").exitCode, 2);
    EXPECT_EQ(runSim("provision 300/1").exitCode, 2);
    const auto help = runSim("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, HasSubstr("broadcast WPARAM LPARAM"));

    // The environment drops the display variables and points the session bus at a path that does
    // not exist, so connecting fails with exit code 1.
    const auto noBus =
        runSim("broadcast 3 0x46484C50", "env -u DISPLAY -u WAYLAND_DISPLAY "
                                         "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus");
    EXPECT_EQ(noBus.exitCode, 1);
    EXPECT_THAT(noBus.output, HasSubstr("no D-Bus session bus"));
}

TEST_F(SimCommand, ATimeScaleRunsTheWholeLineFasterFromThatMoment) {
    ::unsetenv("RIREDUR_CLOCK"); // the line's own clock, real time
    pinScenario("[line]\nstopDelay=0\n");
    // Both refused values give exit code 2 and leave the line at real time.
    EXPECT_EQ(runSim("reset", "ADSL_TIME_SCALE=abc").exitCode, 2);
    EXPECT_EQ(runSim("start", "ADSL_TIME_SCALE=0").exitCode, 2);
    EXPECT_EQ(timeScale(), 1.0);

    ASSERT_EQ(runSim("start", "ADSL_TIME_SCALE=1000").exitCode, 0);
    EXPECT_THAT(runSim("status").output, HasSubstr("time scale: 1000\n"));
    // The real boot clock, the line's own clock and the line's wall clock are read together, so
    // each can be compared with real time.
    const double realStart = bootSeconds();
    const double lineStart = lineSeconds();
    const double wallStart = lineWallSeconds();
    // 30 ms of real time are 30 s of the line: past training, in showtime.
    while (bootSeconds() < realStart + 0.030) {
        ::usleep(2000);
    }
    // At scale 1000, 30 ms of real time are 30 s of the line: past training and in showtime.
    EXPECT_EQ(MswGetState(), 9);
    const double realPassed = bootSeconds() - realStart;
    EXPECT_GE(lineSeconds() - lineStart, 1000.0 * 0.030);
    // The upper bound allows half a second of real slack, i.e. 500 line seconds beyond the real
    // time that passed.
    EXPECT_LE(lineSeconds() - lineStart, 1000.0 * (realPassed + 0.5));
    EXPECT_GE(lineWallSeconds() - wallStart, 30.0);

    // Without the variable, a start leaves the pace alone; 1 returns to real time.
    EXPECT_EQ(runSim("stop").exitCode, 0);
    EXPECT_EQ(runSim("start").exitCode, 0);
    // A start without the variable keeps the scale of 1000; a reset with 1 returns to real time,
    // and status drops its time scale line.
    EXPECT_EQ(timeScale(), 1000.0);
    EXPECT_EQ(runSim("reset", "ADSL_TIME_SCALE=1").exitCode, 0);
    EXPECT_EQ(timeScale(), 1.0);
    EXPECT_THAT(runSim("status").output, Not(HasSubstr("time scale")));
}

} // namespace
} // namespace riredur::testing
