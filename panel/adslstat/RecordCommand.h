#pragma once

#include <string>
#include <vector>

namespace adslstat {

// adslstat record [--database FILE] [--interval SECONDS] [--samples N]
//                 [--keep-raw DAYS] [--keep-15min DAYS] [--keep-1day DAYS]
// Samples the line into the history database until interrupted (or N
// samples). Returns the exit status.
int recordMain(const std::vector<std::string>& arguments);

// "now" of the line history: the line's wall clock (real time, unless the
// simulated line runs faster), in milliseconds since the epoch.
long long historyNow();

} // namespace adslstat
