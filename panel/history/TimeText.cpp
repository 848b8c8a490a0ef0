/*
 * Converts the history's millisecond times to local text: humanTime gives a plain date and time,
 * and isoTime an ISO 8601 form with the zone offset. parseWhen turns "now", relative, epoch and
 * calendar input into milliseconds.
 */
#include "TimeText.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <regex>

namespace history {

namespace {

std::tm localParts(Millis time, Millis& millis) {
    // C++ division truncates toward zero, so −1 ms first gives 0 s and −1 ms, which is corrected
    // to −1 s and 999 ms.
    Millis seconds = time / 1000;
    millis = time % 1000;
    if (millis < 0) {
        millis += 1000;
        --seconds;
    }
    const auto whole = static_cast<std::time_t>(seconds);
    std::tm local{};
    ::localtime_r(&whole, &local);
    return local;
}

long long number(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

} // namespace

std::string humanTime(Millis time) {
    Millis millis = 0;
    const std::tm local = localParts(time, millis);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string isoTime(Millis time) {
    Millis millis = 0;
    const std::tm local = localParts(time, millis);
    char text[48];
    std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    // Milliseconds are written only when nonzero: 1 500 ms past a second gives ".500".
    if (millis != 0) {
        length += static_cast<std::size_t>(std::snprintf(
            text + length, sizeof text - length, ".%03lld", static_cast<long long>(millis)));
    }
    // tm_gmtoff is seconds east of UTC; −18 000 gives −300 minutes, printed as "-05:00".
    const long offset = local.tm_gmtoff / 60;
    std::snprintf(text + length, sizeof text - length, "%c%02ld:%02ld", offset < 0 ? '-' : '+',
                  std::labs(offset) / 60, std::labs(offset) % 60);
    return text;
}

std::optional<Millis> parseWhen(const std::string& text, Millis now) {
    if (text == "now") {
        return now;
    }
    // "-" plus up to 9 digits and a unit letter, "@" plus epoch seconds, or a date with an
    // optional time, seconds and zone.
    static const std::regex relative(R"(-(\d{1,9})([smhdw]))");
    static const std::regex epoch(R"(@(\d{1,12}))");
    static const std::regex absolute(
        R"((\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2}))?(Z|[+-]\d{2}:?\d{2})?)?)");
    std::smatch m;
    if (std::regex_match(text, m, relative)) {
        static constexpr std::pair<char, Millis> kUnits[] = {
            {'s', 1000}, {'m', 60'000}, {'h', 3'600'000}, {'d', 86'400'000}, {'w', 604'800'000}};
        for (const auto& [unit, millis] : kUnits) {
            if (m[2].str()[0] == unit) {
                // For example, "-2h" gives now − 7 200 000; the regex admits only these five
                // letters, so one of them always matches.
                return now - number(m[1]) * millis;
            }
        }
    }
    if (std::regex_match(text, m, epoch)) {
        return number(m[1]) * 1000;
    }
    if (!std::regex_match(text, m, absolute)) {
        return std::nullopt;
    }
    std::tm parts{};
    parts.tm_year = static_cast<int>(number(m[1])) - 1900;
    parts.tm_mon = static_cast<int>(number(m[2])) - 1;
    parts.tm_mday = static_cast<int>(number(m[3]));
    parts.tm_hour = m[4].matched ? static_cast<int>(number(m[4])) : 0;
    parts.tm_min = m[5].matched ? static_cast<int>(number(m[5])) : 0;
    parts.tm_sec = m[6].matched ? static_cast<int>(number(m[6])) : 0;
    // Only each field's range is checked, so a date such as 31 February passes here and the
    // conversion carries it into March; tm_sec 60 allows a leap second.
    if (parts.tm_mon > 11 || parts.tm_mday < 1 || parts.tm_mday > 31 || parts.tm_hour > 23 ||
        parts.tm_min > 59 || parts.tm_sec > 60) {
        return std::nullopt;
    }
    if (!m[7].matched) {
        // Without a zone the time is local, and tm_isdst −1 lets mktime decide whether daylight
        // saving applies.
        parts.tm_isdst = -1;
        return static_cast<Millis>(std::mktime(&parts)) * 1000;
    }
    long offsetMinutes = 0;
    const std::string zone = m[7];
    if (zone != "Z") {
        // Both "+0530" and "+05:30" take the first two digits as hours and the last two as
        // minutes, giving 330.
        const std::string digits = zone.substr(1);
        const std::string hours = digits.substr(0, 2);
        const std::string minutes = digits.substr(digits.size() - 2);
        offsetMinutes = (zone[0] == '-' ? -1 : 1) * (number(hours) * 60 + number(minutes));
    }
    // timegm reads the fields as UTC, and subtracting the offset turns the zone's wall time into
    // UTC; 12:00+02:00 becomes 10:00 UTC.
    return (static_cast<Millis>(::timegm(&parts)) - offsetMinutes * 60) * 1000;
}

} // namespace history
