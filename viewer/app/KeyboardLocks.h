#pragma once

// The lock keys' states, for the status bar's indicators.

#include <optional>

namespace viewer {

struct KeyboardLocks {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

// From the keyboard lights of the X server; nullopt where the program does
// not run on X11 (the indicators stay blank there).
std::optional<KeyboardLocks> queryKeyboardLocks();

} // namespace viewer
