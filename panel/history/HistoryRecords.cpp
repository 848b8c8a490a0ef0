/*
 * Folds values into Range accumulators of minimum, maximum, sum and count, adds one Bin's
 * contribution into another field by field, and maps each EventKind to its text name.
 */
#include "HistoryRecords.h"

#include <algorithm>

namespace history {

void Range::add(std::int64_t value) {
    // The first value sets both bounds, so the zero defaults never count as a seen minimum or
    // maximum.
    if (count == 0) {
        min = max = value;
    } else {
        min = std::min(min, value);
        max = std::max(max, value);
    }
    sum += value;
    ++count;
}

void Range::merge(const Range& other) {
    if (other.count == 0) {
        return;
    }
    // An empty range takes the other one whole, so its zero min and max never enter a comparison.
    if (count == 0) {
        *this = other;
        return;
    }
    min = std::min(min, other.min);
    max = std::max(max, other.max);
    sum += other.sum;
    count += other.count;
}

std::optional<double> Range::mean() const {
    if (count == 0) {
        return std::nullopt;
    }
    return static_cast<double>(sum) / static_cast<double>(count);
}

void Bin::merge(const Bin& other) {
    // Counters, seconds and retrains simply add, while the four ranges merge by count so that an
    // empty side leaves the other side's bounds unchanged.
    for (std::size_t i = 0; i < kCounterCount; ++i) {
        counterDeltas[i] += other.counterDeltas[i];
    }
    erroredSeconds += other.erroredSeconds;
    showtimeSeconds += other.showtimeSeconds;
    retrains += other.retrains;
    marginDown.merge(other.marginDown);
    marginUp.merge(other.marginUp);
    rateDown.merge(other.rateDown);
    rateUp.merge(other.rateUp);
}

std::string eventKindName(EventKind kind) {
    switch (kind) {
    case EventKind::StateChange:
        return "state";
    case EventKind::Retrain:
        return "retrain";
    case EventKind::Failure:
        return "failure";
    case EventKind::Gap:
        return "gap";
    }
    return "state";
}

} // namespace history
