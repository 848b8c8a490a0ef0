#pragma once

// What the status icon shows, read from the modem library without any
// window: the line-state icon the modem reports, the state, the rates and
// the time connected. Line data is asked for only in SHOWTIME_L0.

#include "panel/modem/ModemLibrary.h"
#include "riredur/LineIcon.h"

#include <cstdint>

namespace riredur {

struct TrayReading {
    // MswGetStateInfo's result: -1 no modem, -2..-4 hardware failures.
    std::int32_t stateResult = 0;
    std::int32_t modemState = 0;
    LineIcon icon = LineIcon::Down;
    std::uint32_t downstreamKbps = 0; // fast and interleaved channel together
    std::uint32_t upstreamKbps = 0;
    std::uint64_t timeConnected = 0; // ticks; 0 when not connected

    bool modemPresent() const { return stateResult == 0; }
    bool operator==(const TrayReading&) const = default;
};

TrayReading readTray(modem::ModemLibrary& modem);

} // namespace riredur
