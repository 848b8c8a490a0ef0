#pragma once

#include "CplApplet.h"

#include <cstdint>

namespace linkpanel {

class CPanelApp;

// Fills the description of the applet: name (string 1), information
// (string 2), icon 1000, no help.
void fillDescription(cpl::CplDescription& description);

// The applet's answer to one control-panel message. CPL_DBLCLK opens the
// panel with the host's window (a QWidget*, or null) as parent and returns
// when the sheet is closed.
std::int32_t dispatchCplMessage(CPanelApp& app, void* window, std::uint32_t message,
                                std::intptr_t param1, std::intptr_t param2);

} // namespace linkpanel
