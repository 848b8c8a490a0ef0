/*
 * Computes what one sample adds to the history. accountSample compares the new sample with the
 * previous one and with the last showtime sample kept in LineMemory, emitting events and a Bin
 * delta. The delta and any spread showtime seconds go into quarter and day bins built in time
 * order by binAt, which reuses the last bin when its start matches. Samples must arrive in time
 * order through the same LineMemory, which accountSample moves on at its end.
 */
#include "BinArithmetic.h"

#include <algorithm>
#include <ctime>

namespace history {

namespace {

constexpr double kTicksPerSecond = 1.0e7;
constexpr std::int32_t kListening = 2;
constexpr std::int32_t kFastRetrain = 8;
// The CRC counters among the twelve (near end fast FEC, CRC, HEC, near end
// interleaved FEC, CRC, HEC, then the far end): both ends, both channels.
constexpr std::size_t kCrcCounters[] = {1, 4, 7, 10};

double seconds(Millis millis) {
    return static_cast<double>(millis) / 1000.0;
}

double connectedSeconds(const Sample& sample) {
    return static_cast<double>(sample.timeConnected) / kTicksPerSecond;
}

// Rounds toward minus infinity, not toward zero: floorDiv(-1, 1000) gives quotient 0, remainder
// -1, so quotient becomes -1 and the result is -1000; floorDiv(2500, 1000) gives 2000.
Millis floorDiv(Millis value, Millis step) {
    Millis quotient = value / step;
    if (value % step != 0 && value < 0) {
        --quotient;
    }
    return quotient * step;
}

// Local midnight of the day that holds `time`, moved by `days`.
Millis localMidnight(Millis time, int days) {
    // Floors to whole seconds first, so a negative time with a fraction lands in the earlier
    // second.
    const std::time_t whole = static_cast<std::time_t>(floorDiv(time, 1000) / 1000);
    std::tm local{};
    ::localtime_r(&whole, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // mktime normalises an overflowing day (31 + 1 becomes the 1st of next month), and tm_isdst -1
    // lets it choose the offset, so a day may be 23 or 25 hours.
    local.tm_mday += days;
    local.tm_isdst = -1;
    return static_cast<Millis>(std::mktime(&local)) * 1000;
}

Bin& binAt(std::vector<Bin>& bins, Millis start, Millis end) {
    // Only the last bin is checked, so a bin is reused only while times arrive in order; an
    // earlier start pushes a new bin.
    if (bins.empty() || bins.back().start != start) {
        Bin bin;
        bin.start = start;
        bin.end = end;
        bins.push_back(bin);
    }
    return bins.back();
}

Bin& quarterOf(std::vector<Bin>& bins, Millis time) {
    const Millis start = quarterStart(time);
    return binAt(bins, start, start + kQuarterMillis);
}

Bin& dayOf(std::vector<Bin>& bins, Millis time) {
    return binAt(bins, dayStart(time), dayEnd(time));
}

// Spreads the showtime seconds of [from, to) over the bins they cover. The
// bins are made in time order; the bins of the sample itself come last.
void spreadShowtime(SampleContribution& out, Millis from, Millis to) {
    // Walks bin by bin: from 14:10 to 14:20 puts 300 s in the 14:00 quarter and 300 s in the 14:15
    // quarter.
    for (Millis at = from; at < to;) {
        Bin& bin = quarterOf(out.quarters, at);
        const Millis until = std::min(to, bin.end);
        bin.showtimeSeconds += seconds(until - at);
        at = until;
    }
    for (Millis at = from; at < to;) {
        Bin& bin = dayOf(out.days, at);
        const Millis until = std::min(to, bin.end);
        bin.showtimeSeconds += seconds(until - at);
        at = until;
    }
}

bool leftForTraining(const Sample& before, const Sample& after) {
    // Leaving showtime for LISTENING through FAST_RETRAIN; a drop to any other state is not a
    // retrain.
    return before.showtime() && after.modemState >= kListening && after.modemState <= kFastRetrain;
}

} // namespace

Millis quarterStart(Millis time) {
    return floorDiv(time, kQuarterMillis);
}

Millis dayStart(Millis time) {
    return localMidnight(time, 0);
}

Millis dayEnd(Millis time) {
    return localMidnight(time, 1);
}

std::uint64_t counterDelta(std::uint16_t before, std::uint16_t after, bool restarted) {
    if (restarted) {
        return after;
    }
    if (after >= before) {
        return static_cast<std::uint64_t>(after - before);
    }
    // A fall is taken as one wrap: before 65530, after 4 gives 4 + 65536 - 65530 = 10.
    return static_cast<std::uint64_t>(after) + 65536u - before;
}

bool countersRestarted(const std::array<std::uint16_t, kCounterCount>& before,
                       const std::array<std::uint16_t, kCounterCount>& after) {
    int counted = 0;
    int fell = 0;
    for (std::size_t i = 0; i < kCounterCount; ++i) {
        // Counters that were zero cannot show a fall, so they do not vote.
        if (before[i] != 0) {
            ++counted;
            fell += after[i] < before[i] ? 1 : 0;
        }
    }
    // Strict majority: 3 falls of 5 counted gives 6 > 5, true; 2 of 4 gives 4 > 4, false; all zero
    // before gives false.
    return fell * 2 > counted;
}

SampleContribution accountSample(LineMemory& memory, const Sample& current, Millis gapAfter) {
    SampleContribution out;
    Bin delta; // what goes to the bins of the sample itself
    const Sample* previous = memory.previous ? &*memory.previous : nullptr;
    // Equal times count as going back too, so a repeated timestamp also restarts the accounting.
    if (previous && current.time <= previous->time) {
        // A clock that went back (a reset line clock): start afresh from here.
        previous = nullptr;
        memory.lastShowtime.reset();
    }

    if (previous) {
        const Millis elapsed = current.time - previous->time;
        if (elapsed > gapAfter) {
            out.events.push_back(
                {current.time, EventKind::Gap,
                 static_cast<std::int32_t>(std::min<Millis>(elapsed / 1000, INT32_MAX)), 0});
        }
        if (previous->modemState != current.modemState) {
            out.events.push_back(
                {current.time, EventKind::StateChange, current.modemState, previous->modemState});
        }
        // A failure code of -1 raises no event.
        if (current.failureCode != previous->failureCode && current.failureCode != -1) {
            out.events.push_back(
                {current.time, EventKind::Failure, current.failureCode, current.failureKind});
        }
        if (leftForTraining(*previous, current)) {
            out.events.push_back({current.time, EventKind::Retrain, current.modemState, 9});
            delta.retrains = 1;
        }
        if (current.showtime()) {
            const double connected = connectedSeconds(current);
            // Showtime seconds are at most the time connected: 60 s since the previous sample with
            // 20 s connected spreads only the last 20 s.
            const Millis up = std::min<Millis>(elapsed, static_cast<Millis>(connected * 1000.0));
            spreadShowtime(out, current.time - up, current.time);
        }
    }

    if (current.showtime()) {
        if (memory.lastShowtime) {
            const Sample& last = *memory.lastShowtime;
            const double passed = seconds(current.time - last.time);
            // The time connected grew by less than half the time passed: last 100 s, 60 s later
            // now 120 s, and 120 < 100 + 30, so the link came up again unseen.
            const bool unseen = previous && previous->showtime() &&
                                connectedSeconds(current) < connectedSeconds(last) + passed / 2.0;
            const bool retrained = unseen || !previous || !previous->showtime();
            // Restart is only tested across a retrain; otherwise every fall is read as a wrap.
            const bool restarted = retrained && countersRestarted(last.counters, current.counters);
            if (unseen) {
                out.events.push_back({current.time, EventKind::Retrain, current.modemState, 9});
                delta.retrains = 1;
            }
            std::uint64_t crc = 0;
            for (std::size_t i = 0; i < kCounterCount; ++i) {
                delta.counterDeltas[i] =
                    counterDelta(last.counters[i], current.counters[i], restarted);
            }
            // Errored seconds count only the four CRC counters, not FEC or HEC.
            for (const std::size_t i : kCrcCounters) {
                crc += delta.counterDeltas[i];
            }
            if (previous) {
                const double interval = seconds(current.time - previous->time);
                // At most one errored second per CRC error and at most the interval: 5 CRC errors
                // in 60 s give 5, 500 give 60.
                delta.erroredSeconds = std::min(interval, static_cast<double>(crc));
            }
        }
        delta.marginDown.add(current.marginDown);
        delta.marginUp.add(current.marginUp);
        delta.rateDown.add(current.rateDown());
        delta.rateUp.add(current.rateUp());
        memory.lastShowtime = current;
    }

    // The sample's own bins come after any spread ones, so binAt merges into the spread bin when
    // the starts match.
    quarterOf(out.quarters, current.time).merge(delta);
    dayOf(out.days, current.time).merge(delta);
    // Moved on last, after every comparison with the previous sample is done.
    memory.previous = current;
    return out;
}

} // namespace history
