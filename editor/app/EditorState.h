#pragma once

#include "editor/profile/ProfileModel.h"

#include <QObject>

namespace profilekit {

// The editor's shared state for the life of the program: the model of the
// selected profile, whether its file is read-only, the circuit the ATM,
// Encapsulation and Network pages show, and whether the model differs from
// the file because of an edit.
class EditorState : public QObject {
    Q_OBJECT

public:
    explicit EditorState(QObject* parent = nullptr);

    profile::ProfileModel& model() { return model_; }
    const profile::ProfileModel& model() const { return model_; }

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    // The slot the circuit pages show; kept below MaxPVC while MaxPVC is above 0.
    std::size_t currentCircuit() const { return currentCircuit_; }
    void setCurrentCircuit(std::size_t slot) { currentCircuit_ = slot; }
    // True when MaxPVC is above 0: the current circuit is then a permanent one.
    bool hasCurrentCircuit() const;
    // The current circuit's slot; only meaningful while hasCurrentCircuit().
    profile::CircuitRecord& currentCircuitRecord();

    bool modified() const { return modified_; }
    // Every page calls this when it changes the model. Ignored while the
    // profile is read-only, so nothing of a read-only profile is ever saved.
    void markModified(bool on);
    // Clears the flag whatever the read-only state (after a save, revert or delete).
    void clearModified();

signals:
    void modifiedChanged(bool modified);

private:
    profile::ProfileModel model_;
    bool readOnly_ = false;
    std::size_t currentCircuit_ = 0;
    bool modified_ = false;
};

} // namespace profilekit
