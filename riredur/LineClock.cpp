/*
 * Keeps a shared simulated clock that can run faster than real time by storing one anchor record
 * in a file named clock inside a per-user state folder. setTimeScale samples the current line and
 * wall readings, pairs them with the boot-time clock, and writes them by renaming a temporary
 * file. lineSeconds, lineWallSeconds and timeScale read that record back and extrapolate from the
 * anchor at the stored scale. A record counts only when its first line is the magic text, four
 * numeric keys are found and its boot id matches the running boot; otherwise each reader falls
 * back to unscaled time.
 */
#include "LineClock.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace riredur {

namespace {

constexpr const char* kMagic = "riredur-clock 1";

// Accepts only text that strtod consumes completely and that is finite, so "1.5x", "inf" and "nan"
// all give nullopt.
std::optional<double> number(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double realWallSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::optional<double> pinnedClock() {
    // An empty RIREDUR_CLOCK counts as unset, and a value that is not a number or lies outside
    // 0..1e12 is ignored rather than rejected, so the normal clock applies.
    if (const char* pinned = std::getenv("RIREDUR_CLOCK"); pinned && *pinned) {
        const auto value = number(pinned);
        // Up to some thirty thousand years: any moment a test may want.
        if (value && *value >= 0.0 && *value <= 1.0e12) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

std::string stateFolder() {
    if (const char* folder = std::getenv("RIREDUR_STATE_DIR"); folder && *folder) {
        return folder;
    }
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        return std::string(runtime) + "/riredur-sim";
    }
    // The user id in the name keeps each user's fallback folder apart.
    return "/tmp/riredur-sim-" + std::to_string(::getuid());
}

std::string currentBootId() {
    // When the file cannot be opened, getline fails and id stays empty.
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(file, id);
    return id;
}

// CLOCK_BOOTTIME keeps counting through suspend, but its readings compare only within one boot,
// hence the boot id check in readLineClock.
double bootSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::optional<LineClockFile> readLineClock(const std::string& folder) {
    std::ifstream in(folder + "/clock");
    std::string line;
    if (!in || !std::getline(in, line) || line != kMagic) {
        return std::nullopt;
    }
    LineClockFile clock;
    // A repeated key is counted again, so two scale lines and no wall line still reach four, while
    // all four keys plus one repeat give five and are rejected.
    int found = 0;
    while (std::getline(in, line)) {
        const auto equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "boot") {
            clock.bootId = value;
            continue;
        }
        const auto parsed = number(value);
        // Any non-boot value that is not a finite number rejects the whole file, even under an
        // unknown key.
        if (!parsed) {
            return std::nullopt;
        }
        // A scale of zero or below is neither stored nor counted, so the file then fails the count
        // check.
        if (key == "scale" && *parsed > 0.0) {
            clock.scale = *parsed;
            ++found;
        } else if (key == "since") {
            clock.since = *parsed;
            ++found;
        } else if (key == "line") {
            clock.line = *parsed;
            ++found;
        } else if (key == "wall") {
            clock.wall = *parsed;
            ++found;
        }
    }
    // A file from an earlier boot is ignored, because its since value is a boot-clock reading of
    // that boot.
    if (found != 4 || clock.bootId != currentBootId()) {
        return std::nullopt;
    }
    return clock;
}

double lineSeconds() {
    if (const auto pinned = pinnedClock()) {
        return *pinned;
    }
    const double now = bootSeconds();
    if (const auto clock = readLineClock(stateFolder())) {
        // Example: with line=100, since=50 and scale=10, boot second 53 gives 100 + 3 * 10 = 130.
        return clock->line + (now - clock->since) * clock->scale;
    }
    return now;
}

double lineWallSeconds() {
    if (const auto clock = readLineClock(stateFolder())) {
        // The same extrapolation from the wall anchor, so wall time advances at the scaled pace;
        // RIREDUR_CLOCK has no effect here.
        return clock->wall + (bootSeconds() - clock->since) * clock->scale;
    }
    return realWallSeconds();
}

double timeScale() {
    const auto clock = readLineClock(stateFolder());
    return clock ? clock->scale : 1.0;
}

bool setTimeScale(double scale) {
    const std::string folder = stateFolder();
    ::mkdir(folder.c_str(), 0700);
    LineClockFile clock;
    clock.bootId = currentBootId();
    clock.scale = scale;
    // The clock goes on from where it stands, at the new pace.
    clock.line = lineSeconds();
    clock.wall = lineWallSeconds();
    // The new anchor's boot reading; line and wall above were extrapolated from the old file,
    // which is replaced only below.
    clock.since = bootSeconds();
    std::ostringstream text;
    // 17 significant digits let each double read back through strtod unchanged.
    text.precision(17);
    text << kMagic << "\nboot=" << clock.bootId << "\nscale=" << clock.scale
         << "\nsince=" << clock.since << "\nline=" << clock.line << "\nwall=" << clock.wall << '\n';
    const std::string path = folder + "/clock";
    // Writing a side file and renaming it means readers in other processes see either the old
    // clock file or the new one, never a half-written one.
    const std::string temporary = path + ".new";
    std::ofstream out(temporary, std::ios::trunc);
    out << text.str();
    out.close();
    // close flushes, so a failed write shows up here, and the partial side file is removed.
    if (!out) {
        std::remove(temporary.c_str());
        return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

std::optional<double> timeScaleFromEnvironment() {
    // Unset or empty gives nullopt; unlike RIREDUR_CLOCK, a bad value throws instead of being
    // ignored.
    const char* text = std::getenv("ADSL_TIME_SCALE");
    if (!text || !*text) {
        return std::nullopt;
    }
    const auto value = number(text);
    // Both bounds are inclusive: 0.001 and 1e6 pass, while 0 or 2e6 throw.
    if (!value || *value < 0.001 || *value > 1.0e6) {
        throw std::invalid_argument(std::string("ADSL_TIME_SCALE=") + text +
                                    " is no factor from 0.001 to 1000000");
    }
    return value;
}

} // namespace riredur
