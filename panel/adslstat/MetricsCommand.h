#pragma once

// adslstat metrics [--output FILE]: one reading of the line in the text
// exposition format of monitoring stacks, on standard output or replacing
// FILE atomically (a textfile collector never reads half a file).

#include <string>
#include <vector>

namespace adslstat {

int metricsMain(const std::vector<std::string>& arguments);

} // namespace adslstat
