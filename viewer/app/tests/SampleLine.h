#pragma once

// A line that looks like a real one, for the chart and window tests, the
// screenshots and the benchmark: bits loaded on the upstream carriers 6..31
// and the downstream carriers 32..255, falling with frequency, and the power
// curves of a few kilometres of copper.

#include "viewer/model/LineSnapshot.h"

namespace viewer::testing {

LineSnapshot realisticSnapshot();

// Bits of carrier i in realisticSnapshot().
int realisticBits(int carrier);

} // namespace viewer::testing
