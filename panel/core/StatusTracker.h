#pragma once

#include "StatusDisplay.h"
#include "panel/modem/ModemLibrary.h"
#include "panel/modem/Records.h"

#include <atomic>

namespace linkpanel {

// The Status page's memory between polls: the record it showed last and the
// bit rates read when the line last entered SHOWTIME_L0. One poll reads the
// line state, reads the bit rates when the state has just become 9, and gives
// the writes that bring the display up to date; a poll that changes nothing
// gives no writes.
class StatusTracker {
public:
    // No bit rate is requested once closing (when given) is set.
    StatusUpdate poll(modem::ModemLibrary& modem, const std::atomic<bool>* closing = nullptr);

    // Forget what was shown, so the next poll writes every field.
    void reset();

    const modem::MswStateInfo& shown() const { return shown_; }
    const BitRates& bitRates() const { return bitRates_; }

private:
    modem::MswStateInfo shown_ = initialShownStateInfo();
    BitRates bitRates_{};
};

} // namespace linkpanel
