/*
 * Checks humanTime, isoTime and parseWhen under a zone one hour ahead of UTC in winter and two in
 * summer, so both offsets appear. TearDown unsets TZ rather than restoring an earlier value.
 */
#include "panel/history/TimeText.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

namespace history {
namespace {

class TimeText : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
    }
    void TearDown() override {
        ::unsetenv("TZ");
        ::tzset();
    }
};

// Noon UTC is 13:00 local in winter and 14:00 in summer.
constexpr Millis kWinterNoonUtc = 1797076800000; // 2026-12-12 12:00:00 UTC
constexpr Millis kSummerNoonUtc = 1781352000000; // 2026-06-13 12:00:00 UTC

TEST_F(TimeText, ShowsLocalTimesWithTheirOffset) {
    EXPECT_EQ(humanTime(kWinterNoonUtc), "2026-12-12 13:00:00");
    EXPECT_EQ(isoTime(kWinterNoonUtc), "2026-12-12T13:00:00+01:00");
    EXPECT_EQ(isoTime(kSummerNoonUtc + 250), "2026-06-13T14:00:00.250+02:00");
}

TEST_F(TimeText, ReadsWhatUsersType) {
    struct Case {
        const char* text;
        // The date-only case is local midnight, 12 + 1 = 13 hours before winter noon UTC. 13:30 at
        // +01:30 is 12:00 UTC. "-5" has no unit, and an empty text or an out-of-range month or
        // hour yields nullopt.
        std::optional<Millis> when;
    } const cases[] = {
        {"now", kWinterNoonUtc},
        {"-90m", kWinterNoonUtc - 90 * 60'000},
        {"-2d", kWinterNoonUtc - 2 * 86'400'000},
        {"-1w", kWinterNoonUtc - 604'800'000},
        {"2026-12-12", kWinterNoonUtc - 13 * 3'600'000},
        {"2026-06-13 14:00", kSummerNoonUtc},
        {"2026-06-13T12:00:00Z", kSummerNoonUtc},
        {"2026-06-13T13:30:00+01:30", kSummerNoonUtc},
        {"@1797076800", kWinterNoonUtc},
        {"yesterday", std::nullopt},
        {"-5", std::nullopt},
        {"2026-13-01", std::nullopt},
        {"2026-12-12 25:00", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseWhen(c.text, kWinterNoonUtc), c.when) << c.text;
    }
}

} // namespace
} // namespace history
