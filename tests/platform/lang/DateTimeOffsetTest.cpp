/*
 * Checks how a clock time and its offset from UTC together name an instant, how that converts to
 * Unix seconds and back, and which values are out of range. Expected results sit right at the
 * limits of the supported years, so a changed rounding or a missing range check shows up.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/lang/DateTimeOffset.h"
#include "platform/object/Exceptions.h"

namespace {

using Platform::DateTime;
using Platform::DateTimeOffset;

constexpr std::int64_t Hour = 60 * DateTimeOffset::TicksPerMinute;

TEST(DateTimeOffsetTest, KeepsTheClockTimeAndNamesTheInstantInUtc) {
    // The offset is subtracted to reach UTC: 14:30 at two hours ahead is 12:30.
    const DateTimeOffset value(DateTime(2024, 5, 1, 14, 30, 0), 2 * Hour);
    EXPECT_EQ(value.ClockDateTime().ToString("yyyy-MM-dd HH:mm"), "2024-05-01 14:30");
    EXPECT_EQ(value.UtcDateTime().ToString("yyyy-MM-dd HH:mm"), "2024-05-01 12:30");
    EXPECT_EQ(value.UtcDateTime().Kind(), Platform::DateTimeKind::Utc);
    EXPECT_EQ(value.OffsetTicks(), 2 * Hour);
    // Equality goes by the instant: the two sides have different clock times and offsets.
    EXPECT_EQ(value, DateTimeOffset(DateTime(2024, 5, 1, 12, 30, 0)));
}

TEST(DateTimeOffsetTest, UnixSecondsRoundDownAndComeBack) {
    struct Case {
        DateTime time;
        std::int64_t seconds;
    };
    // Half a second before 1970 is -0.5 and must give -1; cutting towards zero would give 0 and
    // put it in the wrong second.
    const Case cases[] = {
        {DateTime(1970, 1, 1), 0},
        {DateTime(1970, 1, 1, 0, 0, 0, 999), 0},
        {DateTime(1969, 12, 31, 23, 59, 59, 500), -1},
        {DateTime(2024, 2, 29, 12, 0, 0), 1709208000},
        {DateTime(1, 1, 1), -62135596800},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeOffset(c.time).ToUnixTimeSeconds(), c.seconds) << c.time.ToString("yyyy-MM-dd HH:mm:ss.fff");
        // Compares seconds and not times, because the fraction is lost on the way.
        EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(c.seconds).ToUnixTimeSeconds(), c.seconds);
    }
}

TEST(DateTimeOffsetTest, OutOfRangeValuesThrow) {
    // 90 seconds is not a whole number of minutes, which an offset has to be.
    EXPECT_THROW(DateTimeOffset(DateTime(2024, 1, 1), 90 * DateTime::TicksPerSecond), Platform::ArgumentException);
    EXPECT_THROW(DateTimeOffset(DateTime(2024, 1, 1), 15 * Hour), Platform::ArgumentException);
    // Midnight on the first day of year 1, an hour ahead of UTC, would be an instant before the
    // earliest date.
    EXPECT_THROW(DateTimeOffset(DateTime(1, 1, 1), Hour), Platform::ArgumentException);
    // The first second of year 10000; the value in the next check is one second before year 1.
    EXPECT_THROW(DateTimeOffset::FromUnixTimeSeconds(253402300800), Platform::ArgumentException);
    EXPECT_THROW(DateTimeOffset::FromUnixTimeSeconds(-62135596801), Platform::ArgumentException);
    EXPECT_THROW(DateTimeOffset(DateTime(9999, 12, 31)).AddSeconds(86400), Platform::ArgumentException);
    // So large a count would overflow when turned into ticks, and must be refused before it wraps
    // round to a plausible time.
    EXPECT_THROW(DateTimeOffset().AddSeconds(INT64_MIN), Platform::ArgumentException);
}

TEST(DateTimeOffsetTest, AddSecondsKeepsTheOffset) {
    // Two hours after 23:00 is 01:00 on the next day, which is the 29th as 2024 is a leap year.
    const DateTimeOffset later = DateTimeOffset(DateTime(2024, 2, 28, 23, 0, 0), -3 * Hour).AddSeconds(7200);
    EXPECT_EQ(later.ClockDateTime().ToString("yyyy-MM-dd HH:mm"), "2024-02-29 01:00");
    EXPECT_EQ(later.OffsetTicks(), -3 * Hour);
}

}  // namespace
