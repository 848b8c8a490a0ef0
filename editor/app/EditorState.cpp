/*
 * Holds the editor's model and flags; modifiedChanged is emitted only when the modified flag
 * actually flips.
 */
#include "EditorState.h"

namespace profilekit {

EditorState::EditorState(QObject* parent) : QObject(parent) {}

void EditorState::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
}

bool EditorState::hasCurrentCircuit() const {
    return profile::PermanentSlotCount(model_) > 0;
}

profile::CircuitRecord& EditorState::currentCircuitRecord() {
    const std::size_t last = profile::kCircuitSlots - 1;
    // Clamps to the last array index, so a slot at or past kCircuitSlots still names a real
    // record, the last one.
    return model_.circuits[currentCircuit_ < last ? currentCircuit_ : last];
}

void EditorState::markModified(bool on) {
    if (readOnly_) {
        return;
    }
    if (modified_ != on) {
        modified_ = on;
        emit modifiedChanged(on);
    }
}

void EditorState::clearModified() {
    if (modified_) {
        modified_ = false;
        emit modifiedChanged(false);
    }
}

} // namespace profilekit
