#pragma once

// How one new sample adds to the history: the events it shows, and what it
// contributes to the 15-minute and 1-day bins. Pure functions of the samples
// (the local time zone aside, which places the days), so the recorder and a
// check from outside compute the same bins from the same samples.
//
// The rules:
// - Error counters are 16-bit and read only in SHOWTIME_L0. The delta of a
//   counter is taken from the last showtime sample before: the difference
//   modulo 65536 (a fall is a wrap), unless the counters restarted. Some
//   modems start counting afresh at each link up, others count on: after a
//   retrain the counters restarted when most of those that had counted
//   anything (more than half of them) fell, and each delta is then the new
//   value itself. The deltas go to the bin of the new sample.
// - A retrain lies between two showtime samples when a sample in between was
//   not in showtime, or when the time connected grew by less than half the
//   time that passed (the link came up again unseen, e.g. while the recorder
//   was stopped).
// - Seconds in showtime: the time since the previous sample, but no more
//   than the time connected, for a sample in showtime; spread over the bins
//   that stretch covers. The time between a showtime sample and a later
//   sample out of showtime is not counted (the moment of the drop is unknown).
// - Seconds with errors: per interval at most one per CRC error of either
//   end and at most the seconds of the interval.
// - A retrain is counted when the line leaves SHOWTIME_L0 for a training
//   state (LISTENING to FAST_RETRAIN), and when it came up again unseen.
// - Margins and rates of showtime samples go into the ranges of their bins.

#include "HistoryRecords.h"

#include <optional>
#include <vector>

namespace history {

inline constexpr Millis kQuarterMillis = 15 * 60 * 1000;

// What the recorder keeps between samples: the sample before, and the last
// one in showtime (whose counters the next deltas start from).
struct LineMemory {
    std::optional<Sample> previous;
    std::optional<Sample> lastShowtime;
};

struct SampleContribution {
    std::vector<Event> events;
    std::vector<Bin> quarters; // in time order, each within its bin
    std::vector<Bin> days;
};

// Accounts `current` after what `memory` holds and moves memory on. gapAfter:
// a time between samples beyond which the recorder was not running (an event).
SampleContribution accountSample(LineMemory& memory, const Sample& current, Millis gapAfter);

// The bins that hold a moment: the quarter hour (aligned to UTC, which every
// time zone's quarter hours share) and the local calendar day (23 or 25 hours
// on the days the clocks change).
Millis quarterStart(Millis time);
Millis dayStart(Millis time);
Millis dayEnd(Millis time);

// The delta of one 16-bit counter from `before` to `after`.
std::uint64_t counterDelta(std::uint16_t before, std::uint16_t after, bool restarted);
// Whether the counters started afresh between two readings with a retrain
// between them: more than half of those that were not zero fell.
bool countersRestarted(const std::array<std::uint16_t, kCounterCount>& before,
                       const std::array<std::uint16_t, kCounterCount>& after);

} // namespace history
