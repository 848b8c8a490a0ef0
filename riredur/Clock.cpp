#include "Clock.h"

#include <cstdlib>
#include <ctime>

namespace riredur {

double clockSeconds() {
    if (const char* pinned = std::getenv("RIREDUR_CLOCK"); pinned && *pinned) {
        char* end = nullptr;
        const double value = std::strtod(pinned, &end);
        // Up to some thirty thousand years: any moment a test may want.
        if (end != pinned && *end == '\0' && value >= 0.0 && value <= 1.0e12) {
            return value;
        }
    }
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace riredur
