/*
 * Queries that open the modem connection, make one or a few library requests into zeroed byte
 * buffers and decode the bytes into records. queryStateInfo is the base of the line-state check:
 * it closes the connection after a failed request and supplies a substitute record. queryLineState
 * reduces that reading to a single number. fetchBitRates makes four data requests into adjacent
 * slots and decodes each slot, with no check of any request's result.
 */
#include "ModemQueries.h"

#include <array>
#include <cstddef>
#include <span>

namespace linkpanel {

StateInfoReading queryStateInfo(modem::ModemLibrary& modem) {
    StateInfoReading reading;
    std::array<std::byte, modem::kMswStateInfoSize> record{};
    modem.OpenAdsl();
    reading.result = modem.MswGetStateInfo(record.data());
    if (reading.result != 0) {
        // The connection is closed so the next query's OpenAdsl starts afresh. The buffer is not
        // decoded; substituteStateInfo(result) gives the record instead.
        modem.CloseAdsl();
        reading.info = substituteStateInfo(reading.result);
    } else {
        reading.info = modem::MswStateInfo::decode(record);
    }
    return reading;
}

std::int32_t queryLineState(modem::ModemLibrary& modem) {
    const StateInfoReading reading = queryStateInfo(modem);
    return reading.result == 0 ? reading.info.modemState : -1;
}

BitRates fetchBitRates(modem::ModemLibrary& modem, const std::atomic<bool>* closing) {
    // Four adjacent two-byte slots, one per selector, zeroed before the requests.
    std::array<std::byte, 4 * modem::kBitRateSize> slots{};
    constexpr std::array<modem::MswDataSelector, 4> kSelectors = {
        modem::MswDataSelector::BitRateNearFast, modem::MswDataSelector::BitRateFarFast,
        modem::MswDataSelector::BitRateNearInterleaved,
        modem::MswDataSelector::BitRateFarInterleaved};
    // The closing flag is checked before each request, so once it is set the chain stops between
    // two requests. Slots never requested stay zeroed and decode as 0.
    for (std::size_t i = 0; i < kSelectors.size() && !closingNow(closing); ++i) {
        modem.MswGetData(static_cast<std::int32_t>(kSelectors[i]),
                         slots.data() + i * modem::kBitRateSize);
    }
    BitRates rates{};
    const std::span<const std::byte> all(slots);
    // Slot i starts at byte i * kBitRateSize; with two-byte slots, slot 2 covers bytes 4 and 5.
    for (std::size_t i = 0; i < rates.size(); ++i) {
        rates[i] =
            modem::decodeBitRate(all.subspan(i * modem::kBitRateSize).first<modem::kBitRateSize>());
    }
    return rates;
}

} // namespace linkpanel
