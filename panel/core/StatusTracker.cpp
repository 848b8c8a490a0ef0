/*
 * Keeps the shown record and rates between polls and feeds them to the pure StatusDisplay
 * functions.
 */
#include "StatusTracker.h"

#include "ModemQueries.h"

namespace linkpanel {

StatusUpdate StatusTracker::poll(modem::ModemLibrary& modem, const std::atomic<bool>* closing) {
    const modem::MswStateInfo next = queryStateInfo(modem).info;
    if (next.modemState != shown_.modemState) {
        // Any state change drops the old rates; they are fetched again only on entering
        // SHOWTIME_L0.
        bitRates_ = BitRates{};
        if (bitRatesWanted(shown_, next)) {
            bitRates_ = fetchBitRates(modem, closing);
        }
    }
    StatusUpdate update = statusDisplayUpdate(shown_, next, bitRates_);
    // Replaced only after the diff, which needs the previous record.
    shown_ = next;
    return update;
}

void StatusTracker::reset() {
    shown_ = initialShownStateInfo();
    bitRates_ = BitRates{};
}

} // namespace linkpanel
