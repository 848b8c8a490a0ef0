/*
 * Maps modem states and raw IconInfo bytes to the three-valued line icon, treating anything
 * unrecognised as down.
 */
#include "LineIcon.h"

#include "panel/modem/ByteOrder.h"
#include "panel/modem/Records.h"

namespace riredur {

LineIcon lineIconOf(std::int32_t modemState) {
    constexpr std::int32_t kIdle = 0;
    constexpr std::int32_t kL3 = 1;
    constexpr std::int32_t kShowtimeL1 = modem::kShowtimeL0 + 2;
    constexpr std::int32_t kLastState = 14; // ESCAPE
    // Negative states and states above 14 count as unknown and show as down, like idle and L3.
    if (modemState == kIdle || modemState == kL3 || modemState < 0 || modemState > kLastState) {
        return LineIcon::Down;
    }
    // The three states from modem::kShowtimeL0 upward are showtime; any other in-range state is
    // training.
    if (modemState >= modem::kShowtimeL0 && modemState <= kShowtimeL1) {
        return LineIcon::Connected;
    }
    return LineIcon::Training;
}

LineIcon decodeLineIcon(std::span<const std::byte> iconInfo) {
    // A record too short for the four-byte read shows as down.
    if (iconInfo.size() < kLineIconOffset + 4) {
        return LineIcon::Down;
    }
    switch (modem::readI32le(iconInfo, kLineIconOffset)) {
    case static_cast<std::int32_t>(LineIcon::Training):
        return LineIcon::Training;
    case static_cast<std::int32_t>(LineIcon::Connected):
        return LineIcon::Connected;
    default:
        return LineIcon::Down;
    }
}

} // namespace riredur
