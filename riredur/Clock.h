#pragma once

// The simulation's clock in seconds. Real time since boot (the same in every
// process), sped up by ADSL_TIME_SCALE (LineClock.h), or the fixed value of
// RIREDUR_CLOCK, which lets tests place the line at any moment without waiting.

namespace riredur {

double clockSeconds();

} // namespace riredur
