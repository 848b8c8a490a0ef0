/*
 * Mirrors the Status page's controls as two maps keyed by control id, changed only by the same
 * StatusUpdate writes the page makes, so texts and button states can be read back without widgets.
 */
#include "StatusFields.h"

namespace linkpanel {

// Seeds what the dialog starts with; any id not seeded reads as empty text and disabled.
StatusFields::StatusFields() {
    for (int id : {statusctl::kModemState, statusctl::kRemoteReport, statusctl::kLastFailure,
                   statusctl::kTimeConnected}) {
        texts_[id] = std::string();
    }
    for (int id : kBitRateControls) {
        texts_[id] = "0";
    }
    enabled_[statusctl::kStart] = true;
    enabled_[statusctl::kStop] = true;
}

void StatusFields::apply(const StatusUpdate& update) {
    for (const ControlText& write : update.texts) {
        // A later write to the same id replaces an earlier one.
        texts_[write.controlId] = write.text;
    }
    for (const ControlEnable& change : update.enables) {
        enabled_[change.controlId] = change.enabled;
    }
}

const std::string& StatusFields::text(int controlId) const {
    // Unknown ids get a reference to this empty string, which lives as long as the program.
    static const std::string kNone;
    const auto it = texts_.find(controlId);
    return it == texts_.end() ? kNone : it->second;
}

bool StatusFields::enabled(int controlId) const {
    const auto it = enabled_.find(controlId);
    return it != enabled_.end() && it->second;
}

} // namespace linkpanel
