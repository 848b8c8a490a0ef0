#pragma once

namespace adslstat {

// adslstat [--json] [--watch [SECONDS]]: one reading of every page, or one
// every SECONDS until interrupted. Returns the exit status.
int runReading(int argc, char** argv);

} // namespace adslstat
