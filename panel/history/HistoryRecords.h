#pragma once

// The records of the line history: one sample of the line as the panel reads
// it, the events derived from consecutive samples, and the 15-minute and
// 1-day bins that sum them up. Times are milliseconds since the Unix epoch
// (UTC), taken from the line's clock.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace history {

using Millis = std::int64_t;

inline constexpr std::size_t kCounterCount = 12;
inline constexpr std::int32_t kShowtime = 9;

// One reading of the line, in the records' own units: the state info (or its
// substitute after a failed query), the four bit rates (near end fast, far
// end fast, near end interleaved, far end interleaved), the line data of both
// ends (0.5 dB, 0.5 dBm, percent), the twelve error counters in the order of
// the Errors page's JSON names (near end fast FEC, CRC, HEC, near end
// interleaved FEC, CRC, HEC, then the same for the far end), and the two
// defect words. Everything but the
// state info is zero outside SHOWTIME_L0, as the pages show it.
struct Sample {
    Millis time = 0;
    std::int32_t modemState = -1;
    std::int32_t remoteReport = -1;
    std::int32_t failureCode = -1;
    std::int32_t failureKind = -1;
    std::uint64_t timeConnected = 0; // 100-ns ticks
    std::array<std::uint16_t, 4> bitRates{};
    std::uint32_t modulation = 0;
    std::uint16_t capacityDown = 0;
    std::uint16_t capacityUp = 0;
    std::int8_t marginDown = 0;
    std::int8_t marginUp = 0;
    std::uint8_t attenuationDown = 0;
    std::uint8_t attenuationUp = 0;
    std::int8_t powerDown = 0;
    std::int8_t powerUp = 0;
    std::array<std::uint16_t, kCounterCount> counters{};
    std::uint32_t nearDefects = 0;
    std::uint32_t farDefects = 0;

    bool showtime() const { return modemState == kShowtime; }
    std::uint32_t rateDown() const { return bitRates[0] + bitRates[2]; }
    std::uint32_t rateUp() const { return bitRates[1] + bitRates[3]; }
    bool operator==(const Sample&) const = default;
};

enum class EventKind {
    StateChange, // the modem state changed: code is the new state, previous the old one
    Retrain,     // the line left SHOWTIME_L0, or came up again unseen between two samples
    Failure,     // a new failure code: code and kind
    Gap,         // no sample for longer than the recorder's interval allows: recorder stopped
};

struct Event {
    Millis time = 0;
    EventKind kind = EventKind::StateChange;
    std::int32_t code = 0;
    std::int32_t previous = 0; // the state before, for a state change; the kind, for a failure
    bool operator==(const Event&) const = default;
};

// Minimum, sum and maximum of the values seen; the mean is sum / count.
struct Range {
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::int64_t sum = 0;
    std::int64_t count = 0;

    void add(std::int64_t value);
    void merge(const Range& other);
    std::optional<double> mean() const;
    bool operator==(const Range&) const = default;
};

enum class BinSize { Raw, Quarter, Day };

// What happened in [start, end): the deltas of the twelve counters, the
// seconds with errors, the seconds in showtime, the retrains, and the ranges
// of the margins (0.5 dB) and rates (kbps) over the showtime samples.
struct Bin {
    Millis start = 0;
    Millis end = 0;
    std::array<std::uint64_t, kCounterCount> counterDeltas{};
    double erroredSeconds = 0.0;
    double showtimeSeconds = 0.0;
    std::int64_t retrains = 0;
    Range marginDown;
    Range marginUp;
    Range rateDown;
    Range rateUp;

    // Adds another contribution to the same bin.
    void merge(const Bin& other);
    bool operator==(const Bin&) const = default;
};

// The events' names in text and JSON: "state", "retrain", "failure", "gap".
std::string eventKindName(EventKind kind);

} // namespace history
