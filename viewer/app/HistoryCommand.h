#pragma once

// linescope --history [DB] [--range R] [--render OUT | --table]: the history
// window's printed page (.pdf), its charts (.png) or the table Copy puts on
// the clipboard, without a display.

#include "viewer/model/CommandLine.h"
#include "viewer/model/HistoryData.h"

#include <string>

namespace viewer {

// "hour", "day", "week", "month"; anything else is the day.
HistoryRange historyRangeNamed(const std::string& name);

// Returns the exit status: 0, 1 when the file cannot be written, 2 for an
// output that is neither .pdf nor .png.
int runHistoryCommand(const CommandLine& command);

} // namespace viewer
