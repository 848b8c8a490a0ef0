#pragma once

// The line report: a fixed-layout text of labels and values built from a
// snapshot. It does not look at whether the snapshot is valid: an invalid one
// reports the bytes it holds, zeros where nothing was read.

#include "LineSnapshot.h"

#include <string>

namespace viewer {

// Lines end in "\n"; the last line has no line break.
std::string buildReportText(const LineSnapshot& snapshot);

} // namespace viewer
