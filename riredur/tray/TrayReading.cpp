#include "TrayReading.h"

#include "panel/core/ModemQueries.h"
#include "panel/modem/Records.h"

#include <array>
#include <cstddef>

namespace riredur {

TrayReading readTray(modem::ModemLibrary& modem) {
    TrayReading reading;
    const linkpanel::StateInfoReading state = linkpanel::queryStateInfo(modem);
    reading.stateResult = state.result;
    if (state.result != 0) {
        return reading;
    }
    reading.modemState = state.info.modemState;

    std::array<std::byte, modem::kIconInfoSize> icon{};
    if (modem.MswGetIconInfo(icon.data()) == 0) {
        reading.icon = decodeLineIcon(icon);
        reading.timeConnected = modem::IconInfo::decode(icon).timeConnected;
    } else {
        // A library without the icon record still tells the state.
        reading.icon = lineIconOf(reading.modemState);
        reading.timeConnected = state.info.timeConnected;
    }
    if (reading.modemState == modem::kShowtimeL0) {
        const linkpanel::BitRates rates = linkpanel::fetchBitRates(modem);
        // Near fast, far fast, near interleaved, far interleaved: one channel
        // of each direction carries the data, the other shows 0.
        reading.downstreamKbps = std::uint32_t{rates[0]} + rates[2];
        reading.upstreamKbps = std::uint32_t{rates[1]} + rates[3];
    }
    return reading;
}

} // namespace riredur
