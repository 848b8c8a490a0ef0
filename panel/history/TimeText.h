#pragma once

// Times of the line history as people read and type them, in the local time
// zone (TZ).

#include "HistoryRecords.h"

#include <optional>
#include <string>

namespace history {

// "2026-12-12 21:20:05", local time.
std::string humanTime(Millis time);
// ISO 8601 with the local offset: "2026-12-12T21:20:05+01:00" (".250" when
// the time has milliseconds).
std::string isoTime(Millis time);

// A moment typed by a user, relative to now: "now"; "-30m", "-2h", "-7d",
// "-1w" (also "s"); a local date "2026-12-12" (its midnight) or date and time
// "2026-12-12 21:20", "2026-12-12T21:20:05", optionally with "Z" or an
// offset "+01:00"; "@SECONDS" since the epoch. nullopt for anything else.
std::optional<Millis> parseWhen(const std::string& text, Millis now);

} // namespace history
