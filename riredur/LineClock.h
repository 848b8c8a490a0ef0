#pragma once

// The simulated line's clock, shared by every process on the line. Real
// time since boot, unless `riredur-sim start` or `reset` was given
// ADSL_TIME_SCALE=N: from that moment the line's clock runs N times faster
// (training, error counting, impairments), continuing from where it stood.
// The scale is kept in the file "clock" of the line's state folder; a clock
// file from an earlier boot is ignored. Programs that record the line (the
// history recorder) take their timestamps from lineWallSeconds(), so a week
// of the line fits in minutes of real time. Standard library only.

#include <optional>
#include <string>

namespace riredur {

struct LineClockFile {
    std::string bootId;
    double scale = 1.0;
    double since = 0.0; // seconds since boot when the scale took effect
    double line = 0.0;  // the line's clock then
    double wall = 0.0;  // the line's wall clock then, seconds since the Unix epoch
};

// The folder named by RIREDUR_STATE_DIR, else $XDG_RUNTIME_DIR/riredur-sim,
// else /tmp/riredur-sim-UID.
std::string stateFolder();
// Identifies the current boot of the machine; empty when unknown.
std::string currentBootId();
double bootSeconds();

// The clock file of this boot in folder, if there is one.
std::optional<LineClockFile> readLineClock(const std::string& folder);

// The line's clock in seconds (RIREDUR_CLOCK pins it for tests).
double lineSeconds();
// The line's wall clock in seconds since the epoch: real time unless scaled.
double lineWallSeconds();
// The factor the line runs faster than real time.
double timeScale();

// Runs the line `scale` times faster than real time from now on; false when
// the clock file cannot be written.
bool setTimeScale(double scale);
// ADSL_TIME_SCALE as a number, nullopt when unset; throws std::invalid_argument
// for text that is no factor from 0.001 to 1000000.
std::optional<double> timeScaleFromEnvironment();

} // namespace riredur
