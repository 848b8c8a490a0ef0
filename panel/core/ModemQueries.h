#pragma once

// The panel's queries of the modem library. Every query opens the connection
// first (an open one stays open) and closes it only after a failed call, so
// the next query starts afresh.

#include "StatusDisplay.h"
#include "panel/modem/ModemLibrary.h"
#include "panel/modem/Records.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

namespace linkpanel {

struct StateInfoReading {
    std::int32_t result = 0;  // what MswGetStateInfo returned
    modem::MswStateInfo info; // the record, or its substitute after a failure
};

// OpenAdsl, MswGetStateInfo; after a failure CloseAdsl and the substitute record.
StateInfoReading queryStateInfo(modem::ModemLibrary& modem);

// The line state of the pages other than Status: the modem state, or -1 when
// MswGetStateInfo failed (the connection is then closed).
std::int32_t queryLineState(modem::ModemLibrary& modem);

// Whether the closing flag, when there is one, is set: a chain of requests
// stops between two of them once the applet is closing.
inline bool closingNow(const std::atomic<bool>* closing) {
    return closing != nullptr && closing->load();
}

// The four bit rates, each 0 unless its request filled it; the results of the
// requests are not looked at. No further request is made once closing is set.
BitRates fetchBitRates(modem::ModemLibrary& modem, const std::atomic<bool>* closing = nullptr);

// MswGetData of one record into `record`; after a failure the record is all
// zero. True when the request succeeded.
template <typename Record, std::size_t Size>
bool fetchRecord(modem::ModemLibrary& modem, modem::MswDataSelector selector, Record& record) {
    std::array<std::byte, Size> bytes{};
    if (modem.MswGetData(static_cast<std::int32_t>(selector), bytes.data()) != 0) {
        record = Record{};
        return false;
    }
    record = Record::decode(std::span<const std::byte, Size>(bytes));
    return true;
}

} // namespace linkpanel
