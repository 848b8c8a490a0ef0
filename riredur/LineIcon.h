#pragma once

// The line-state icon the modem reports in the first four bytes of its
// IconInfo record (little-endian int32). The status icon shows it as it is;
// a value it does not know shows as a line that is down.

#include <cstddef>
#include <cstdint>
#include <span>

namespace riredur {

enum class LineIcon : std::int32_t {
    Down = 0,      // idle or stopped
    Training = 1,  // activation under way, or a retrain
    Connected = 2, // showtime: data flows
};

inline constexpr std::size_t kLineIconOffset = 0;

// The icon of a modem state: the three showtime states are connected, idle,
// L3 and unknown states down, every other state (handshakes, initialisation,
// retrains) training.
LineIcon lineIconOf(std::int32_t modemState);

// The icon in a filled IconInfo record.
LineIcon decodeLineIcon(std::span<const std::byte> iconInfo);

} // namespace riredur
