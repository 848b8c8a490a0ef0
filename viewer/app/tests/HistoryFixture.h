#pragma once

// A recorded line history for the history window's tests, pictures and
// benchmark: samples every `interval` up to `end`, written through the
// recorder's own arithmetic and store. The margin falls every evening, the
// line retrains once a day at 03:00 UTC with a failure on the way, the
// counters grow (and wrap), and the recorder was stopped for three hours a
// day and a half before the end.

#include "panel/history/HistoryRecords.h"

#include <string>

namespace viewer::testing {

void writeHistoryFixture(const std::string& path, history::Millis end, history::Millis length,
                         history::Millis interval);

} // namespace viewer::testing
