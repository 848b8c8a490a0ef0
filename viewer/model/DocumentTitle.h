#pragma once

// Titles of a document and of its windows.

#include "ChartSeries.h"

#include <string>
#include <string_view>

namespace viewer {

inline constexpr TableString kReportWindowSuffix{202, " - Report"};

// An opened document is titled with its file name, extension kept: the part
// of the path after its last '/', or the whole path when it has none.
std::string documentTitleForPath(std::string_view path);

// Captions with the English suffixes: "Line1 - Power", "a.cht - Carrier Load".
std::string chartWindowTitle(std::string_view documentTitle, ChartKind kind);
std::string reportWindowTitle(std::string_view documentTitle);

} // namespace viewer
