/*
 * Reads the simulation clock through lineSeconds.
 */
#include "Clock.h"

#include "LineClock.h"

namespace riredur {

double clockSeconds() {
    return lineSeconds();
}

} // namespace riredur
