#pragma once

// The line state shared by every process that uses the simulated modem: a
// small text file in the state folder, changed read-modify-write under an
// exclusive lock on a companion lock file and replaced atomically, so a
// reader never sees half a state.

#include "LineClock.h"
#include "LineState.h"

#include <functional>
#include <string>

namespace riredur {

class StateStore {
public:
    // An empty folder keeps the state in this process only.
    explicit StateStore(std::string folder);

    // Runs change on the current state under the lock; the state is saved
    // when change returns true.
    void update(const std::function<bool(LineState&)>& change);

    LineState read();

    // Forgets the line (the next reader finds a fresh one) but keeps what
    // it was provisioned with.
    void clear();

    // The folder named by RIREDUR_STATE_DIR, else $XDG_RUNTIME_DIR/riredur-sim,
    // else /tmp/riredur-sim-UID.
    static std::string defaultFolder();

private:
    bool ensureFolder();
    LineState load() const;
    bool save(const LineState& state) const;

    std::string folder_;
    LineState memory_; // used when the folder cannot be used
};

} // namespace riredur
