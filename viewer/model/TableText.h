#pragma once

// The text table a chart window copies: a title line, a header line of
// tab-separated column names and one tab-separated row per carrier, for
// pasting into a spreadsheet.

#include "ChartSeries.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace viewer {

// Size of the block the table is written into, its terminating NUL included;
// the text never grows past kClipboardBlockSize - 1 characters.
inline constexpr std::size_t kClipboardBlockSize = 64000;

// `windowTitle` is the chart window's caption. A chart without series (an
// invalid snapshot) gives the title and header lines only.
std::string buildTableText(std::string_view windowTitle, const ChartSeries& series);

// The same table under other column names: `columnNames` follows
// "Frequency(kHz)\t" on the header line, its line feed included.
std::string buildTableText(std::string_view windowTitle, const ChartSeries& series,
                           std::string_view columnNames);

} // namespace viewer
