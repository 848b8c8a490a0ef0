#pragma once

#include "SingleInstance.h"

#include <string>

namespace platform {

// Walks the top-level windows of the X display (its _NET_CLIENT_LIST, else the
// root's children), reads each title (_NET_WM_NAME, else WM_NAME, at most 511
// bytes) and activates the first one whose title begins with prefix: a
// _NET_ACTIVE_WINDOW request to the window manager, the maximised state set or
// cleared, then map and raise. display is an X display name (nullptr: $DISPLAY).
// False when the display cannot be opened or no title matches.
bool activateX11WindowByCaptionPrefix(const char* display, const std::string& prefix,
                                      WindowShow show);

} // namespace platform
