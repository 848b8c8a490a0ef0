/*
 * Tests the bin arithmetic: counterDelta and countersRestarted on single counters and on counter
 * sets, accountSample over short sample sequences, and dayStart, dayEnd and quarterStart under a
 * chosen TZ. run() feeds samples through one LineMemory in order and merges every quarter bin into
 * a single Bin, counts the distinct quarter starts and keeps the events in order. sample() places
 * each sample a number of seconds after quarterStart(kStart), so times below 900 s share one
 * quarter. The TimeZone fixture changes the process's TZ and restores it in TearDown.
 */
#include "panel/history/BinArithmetic.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

namespace history {
namespace {

constexpr Millis kSecond = 1000;
// A whole hour in UTC is also a quarter start, as the Kathmandu test checks.
constexpr Millis kStart = 1781301600000; // a whole hour, UTC
// The gap limit passed to accountSample. Samples 3600 s apart yield a Gap event coded 3600;
// samples 10 to 30 s apart yield none.
constexpr Millis kGap = 60 * kSecond;

// A sample in state `state` at `seconds` after an hour boundary, connected
// for `connected` seconds, every counter at `counter`.
Sample sample(std::int32_t state, Millis seconds, std::uint64_t connected,
              std::uint16_t counter = 0) {
    Sample s;
    s.time = quarterStart(kStart) + seconds * kSecond;
    s.modemState = state;
    // Only state 9 gets ticks, counters, margins and rates. Samples in other states keep the
    // Sample defaults.
    s.timeConnected = state == 9 ? connected * 10'000'000ULL : 0;
    if (state == 9) {
        s.counters.fill(counter);
        s.marginDown = 12;
        s.marginUp = 16;
        s.bitRates = {0, 0, 8000, 1000};
    }
    return s;
}

// All of a run's quarter bins are merged into one Bin. quarterCount counts how many different
// quarter starts appeared.
struct Totals {
    Bin quarters;
    std::size_t quarterCount = 0;
    std::vector<Event> events;
};

Totals run(const std::vector<Sample>& samples) {
    LineMemory memory;
    Totals totals;
    std::vector<Millis> starts;
    for (const Sample& s : samples) {
        SampleContribution c = accountSample(memory, s, kGap);
        for (const Bin& bin : c.quarters) {
            totals.quarters.merge(bin);
            // Only the previous start is compared. A start repeated in consecutive contributions
            // counts once, which relies on starts arriving in order.
            if (starts.empty() || starts.back() != bin.start) {
                starts.push_back(bin.start);
            }
            EXPECT_EQ(bin.end - bin.start, kQuarterMillis);
            EXPECT_LE(bin.showtimeSeconds, 900.0);
        }
        totals.events.insert(totals.events.end(), c.events.begin(), c.events.end());
    }
    totals.quarterCount = starts.size();
    return totals;
}

// A wrap counts up through 65535: 65530 → 4 is 6 + 4 = 10. After a restart the new value itself is
// the delta: 500 → 20 gives 20.
TEST(CounterDelta, WrapsUnlessTheCountersRestarted) {
    struct Case {
        std::uint16_t before, after;
        bool restarted;
        std::uint64_t delta;
    } const cases[] = {
        {100, 130, false, 30},    {65530, 4, false, 10}, {65535, 0, false, 1},
        {0, 65535, false, 65535}, {500, 20, true, 20},   {20, 500, true, 500},
        {7, 7, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(counterDelta(c.before, c.after, c.restarted), c.delta)
            << c.before << " -> " << c.after << (c.restarted ? " restarted" : "");
    }
}

// In the restart case six counters were nonzero and five of them fell, which is a majority. In the
// wrapping case only one of six fell. When every counter was zero before, nothing had counted, so
// there is no restart.
TEST(CounterDelta, TheCountersRestartedWhenMostOfThoseThatCountedFell) {
    using Counters = std::array<std::uint16_t, kCounterCount>;
    struct Case {
        const char* what;
        Counters before, after;
        bool restarted;
    } const cases[] = {
        {"a modem that counts on, one counter wrapping",
         {0, 0, 0, 65530, 2600, 1100, 0, 0, 0, 41, 2, 1},
         {0, 0, 0, 10, 2604, 1101, 0, 0, 0, 41, 2, 1},
         false},
        {"a modem that starts afresh at link up",
         {0, 0, 0, 5000, 200, 80, 0, 0, 0, 41, 2, 1},
         {0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 1},
         true},
        {"half of them fell: no majority",
         {4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {1, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         false},
        {"nothing counted yet", {}, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countersRestarted(c.before, c.after), c.restarted) << c.what;
    }
}

TEST(AccountSample, CountsAWrapWithinOneLink) {
    // Each counter moves 65500 → 65530 (30), then wraps 65530 → 14 (20). The showtime is the 20 s
    // from the first sample to the last.
    const Totals t =
        run({sample(9, 10, 100, 65500), sample(9, 20, 110, 65530), sample(9, 30, 120, 14)});
    for (const auto delta : t.quarters.counterDeltas) {
        EXPECT_EQ(delta, 30u + 20u);
    }
    EXPECT_EQ(t.quarters.retrains, 0);
    EXPECT_DOUBLE_EQ(t.quarters.showtimeSeconds, 20.0);
    // Four CRC counters of 50 each, but only 20 seconds passed.
    EXPECT_DOUBLE_EQ(t.quarters.erroredSeconds, 20.0);
    EXPECT_TRUE(t.events.empty());
}

TEST(AccountSample, SecondsWithErrorsCountTheCrcErrorsOfEitherEnd) {
    Sample before = sample(9, 10, 100);
    Sample after = sample(9, 40, 130);
    after.counters[0] = 5000; // near end fast FEC: corrected, no errored second
    after.counters[4] = 2;    // near end interleaved CRC
    after.counters[7] = 1;    // far end fast CRC
    after.counters[11] = 9;   // far end interleaved HEC
    const Totals t = run({before, after});
    // The 3 is the 2 + 1 of the two CRC counters. The 5000 of counter 0 and the 9 of counter 11
    // add no seconds.
    EXPECT_DOUBLE_EQ(t.quarters.erroredSeconds, 3.0);
    EXPECT_EQ(t.quarters.counterDeltas[0], 5000u);
}

TEST(AccountSample, ABinThatSpansARetrainCountsTheRestartAndOnlyTheTimeUp) {
    // Up at 10 s and 20 s (counter 500), restarting at 30 s, training at 40 s,
    // up again at 50 s for 5 s, the counters started afresh at 20.
    const Totals t = run({sample(9, 10, 100, 400), sample(9, 20, 110, 500), sample(7, 30, 0),
                          sample(6, 40, 0), sample(9, 50, 5, 20), sample(9, 60, 15, 30)});
    EXPECT_EQ(t.quarterCount, 1u);
    EXPECT_EQ(t.quarters.retrains, 1);
    // Counter 0 moves 400 → 500 (100), restarts at 20 (20), then 20 → 30 (10). Showtime is 10 s
    // before the drop, the 5 s the new link reports at 50 s, and 10 s to 60 s. The four up samples
    // give four margin values.
    EXPECT_EQ(t.quarters.counterDeltas[0], 100u + 20u + 10u);
    EXPECT_DOUBLE_EQ(t.quarters.showtimeSeconds, 10.0 + 5.0 + 10.0);
    EXPECT_EQ(t.quarters.marginDown.count, 4);
    EXPECT_EQ(t.quarters.rateDown.min, 8000);

    ASSERT_EQ(t.events.size(), 4u); // 9->7, the retrain, 7->6, 6->9
    EXPECT_EQ(t.events[0].kind, EventKind::StateChange);
    EXPECT_EQ(t.events[0].code, 7);
    EXPECT_EQ(t.events[0].previous, 9);
    EXPECT_EQ(t.events[1].kind, EventKind::Retrain);
    EXPECT_EQ(t.events[3].code, 9);
}

TEST(AccountSample, ACounterThatWrapsAcrossARetrainOfAModemThatCountsOnIsAWrap) {
    // Across the drop, counter 0 wraps 65500 → 30 (36 + 30 = 66) while the others rise 600 → 640.
    // Most counters did not fall, so this is a wrap and not a restart, though the state change
    // still counts a retrain.
    Sample before = sample(9, 10, 100, 600);
    before.counters[0] = 65500;
    Sample after = sample(9, 40, 5, 640);
    after.counters[0] = 30;
    const Totals t = run({before, sample(7, 20, 0), after});
    EXPECT_EQ(t.quarters.retrains, 1);
    EXPECT_EQ(t.quarters.counterDeltas[0], 66u);
    EXPECT_EQ(t.quarters.counterDeltas[1], 40u);
}

TEST(AccountSample, AStopAndStartThatKeepsTheCountersIsNoRetrain) {
    // IDLE between two links; the counters carried on from 500.
    const Totals t = run({sample(9, 10, 100, 500), sample(0, 20, 0), sample(9, 40, 3, 530)});
    EXPECT_EQ(t.quarters.retrains, 0);
    EXPECT_EQ(t.quarters.counterDeltas[5], 30u);
    EXPECT_DOUBLE_EQ(t.quarters.showtimeSeconds, 3.0);
}

TEST(AccountSample, AGapWithTheLineUpSpreadsTheShowtimeOverTheBinsItCovers) {
    // Recorder stopped for an hour; the time connected shows the link held.
    const Totals t = run({sample(9, 10, 1000, 100), sample(9, 3610, 4600, 300)});
    EXPECT_EQ(t.quarterCount, 5u);
    EXPECT_DOUBLE_EQ(t.quarters.showtimeSeconds, 3600.0);
    EXPECT_EQ(t.quarters.retrains, 0);
    EXPECT_EQ(t.quarters.counterDeltas[0], 200u);
    ASSERT_EQ(t.events.size(), 1u);
    EXPECT_EQ(t.events[0].kind, EventKind::Gap);
    EXPECT_EQ(t.events[0].code, 3600);
}

TEST(AccountSample, AGapThatHidesARetrainCountsItAndTheFreshCounters) {
    // Only 600 s connected after 3600 s elapsed means the link restarted within the gap. Counter 0
    // falls 900 → 40, so the fresh 40 is the delta, and the events are the Gap, then the Retrain.
    const Totals t = run({sample(9, 10, 1000, 900), sample(9, 3610, 600, 40)});
    EXPECT_EQ(t.quarters.retrains, 1);
    EXPECT_EQ(t.quarters.counterDeltas[0], 40u);
    EXPECT_DOUBLE_EQ(t.quarters.showtimeSeconds, 600.0);
    ASSERT_EQ(t.events.size(), 2u);
    EXPECT_EQ(t.events[1].kind, EventKind::Retrain);
}

TEST(AccountSample, AFailedQueryIsAStateChangeAndAFailureButNoRetrain) {
    // State -1 with a failure code yields a StateChange, then a Failure event carrying that code,
    // and no retrain.
    Sample failed = sample(-1, 20, 0);
    failed.failureCode = -5;
    const Totals t = run({sample(9, 10, 100), failed});
    EXPECT_EQ(t.quarters.retrains, 0);
    ASSERT_EQ(t.events.size(), 2u);
    EXPECT_EQ(t.events[1].kind, EventKind::Failure);
    EXPECT_EQ(t.events[1].code, -5);
}

// use() saves the TZ found at its call and tzset makes the C library re-read it. It is meant to be
// called once per test: a second call would save the test's own zone, which TearDown would then
// restore.
class TimeZone : public ::testing::Test {
protected:
    void use(const char* zone) {
        const char* old = std::getenv("TZ");
        saved_ = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    void TearDown() override {
        if (saved_) {
            ::setenv("TZ", saved_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(TimeZone, DaysFollowTheLocalCalendarAcrossTheClockChanges) {
    use("Europe/Berlin");
    struct Case {
        // The three cases are the 23-hour and 25-hour days of the clock changes and an ordinary
        // 24-hour day, each checked as dayEnd minus dayStart.
        Millis inside; // a moment of the day, UTC
        Millis start;  // local midnight, UTC
        Millis hours;  // the day's length
    } const cases[] = {
        {1774738800000 + 12 * 3600 * kSecond, 1774738800000, 23}, // 2026-03-29, spring forward
        {1792879200000 + 12 * 3600 * kSecond, 1792879200000, 25}, // 2026-10-25, fall back
        {1781301600000 + 1, 1781301600000, 24},                   // 2026-06-13 00:00:00.001
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dayStart(c.inside), c.start) << c.inside;
        EXPECT_EQ(dayEnd(c.inside) - dayStart(c.inside), c.hours * 3600 * kSecond) << c.inside;
    }
}

TEST_F(TimeZone, ShowtimeAcrossTheFallBackNightFillsItsTwentyFiveHours) {
    use("Europe/Berlin");
    const Millis midnight = 1792879200000; // 2026-10-25 00:00 CEST
    LineMemory memory;
    double dayTotal = 0.0;
    std::size_t days = 0;
    // A sample every 15 minutes through the day, the link up all along.
    for (Millis at = midnight; at <= midnight + 25 * 3600 * kSecond; at += kQuarterMillis) {
        Sample s;
        s.time = at;
        s.modemState = 9;
        // Connected seconds grow with elapsed time plus 100, so the link holds through the doubled
        // hour.
        s.timeConnected = static_cast<std::uint64_t>((at - midnight) / kSecond + 100) * 10'000'000;
        for (const Bin& bin : accountSample(memory, s, 3600 * kSecond).days) {
            if (bin.start == midnight) {
                dayTotal += bin.showtimeSeconds;
            } else {
                ++days;
            }
        }
    }
    EXPECT_DOUBLE_EQ(dayTotal, 25 * 3600.0);
    EXPECT_EQ(days, 1u); // the last sample opens the next day
}

TEST_F(TimeZone, QuarterHoursAreSharedByEveryZone) {
    // Under a +05:45 offset, 7 minutes past the hour still starts at the hour and 1 minute before
    // it starts one quarter earlier. Quarters follow UTC milliseconds, not the local clock.
    use("Asia/Kathmandu"); // +05:45
    const Millis t = 1781301600000 + 7 * 60 * kSecond;
    EXPECT_EQ(quarterStart(t), 1781301600000);
    EXPECT_EQ(quarterStart(t - 8 * 60 * kSecond), 1781301600000 - kQuarterMillis);
}

} // namespace
} // namespace history
