/*
 * Checks the conversion of seconds to larger units, the UTC text of Unix timestamps and the
 * summing of optional time parts, using tables of inputs with their expected results. Negative
 * values and values at the edge of a range sit next to ordinary ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "kivo/core/utilities/TimeUtilities.h"
#include "platform/object/Exceptions.h"

namespace {

using Kivo::Core::Utilities::TimeUtilities;

TEST(TimeUtilitiesTest, SecondCountsInLargerUnits) {
    struct Case {
        float value;
        float expected;
    };
    const Case cases[] = {
        {TimeUtilities::InMinutes(std::int64_t{90}), 1.5f},
        {TimeUtilities::InMinutes(std::int64_t{-30}), -0.5f},
        {TimeUtilities::InHours(std::int64_t{5400}), 1.5f},
        {TimeUtilities::InDays(std::int64_t{129600}), 1.5f},
        {TimeUtilities::InDays(std::int64_t{86400} * 36500), 36500.0f},
        {TimeUtilities::InDays(std::int32_t{43200}), 0.5f},
    };
    // EXPECT_FLOAT_EQ allows for float rounding of a few units in the last place, and the index
    // tells which row failed.
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_FLOAT_EQ(cases[i].value, cases[i].expected) << i;
}

TEST(TimeUtilitiesTest, UnixToReadableIsUtcText) {
    struct Case {
        std::int64_t timestamp;
        const char* expected;
    };
    // The -1 row must round toward the past, into the last day of 1969. The last row is the final
    // second of year 9999, and one second more is refused below.
    const Case cases[] = {
        {0, "1970-01-01 00:00:00"},
        {-1, "1969-12-31 23:59:59"},
        {1709208000, "2024-02-29 12:00:00"},
        {253402300799, "9999-12-31 23:59:59"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeUtilities::UnixToReadable(c.timestamp), c.expected) << c.timestamp;
    EXPECT_THROW(TimeUtilities::UnixToReadable(253402300800), Platform::ArgumentException);
}

TEST(TimeUtilitiesTest, AsSecondsCountsAbsentPartsAsZero) {
    struct Case {
        std::optional<std::int32_t> days, hours, minutes, seconds;
        std::int64_t expected;
    };
    // Parts may be negative and are simply summed: in the fourth row, -1 hour and 30 minutes give
    // -3600 + 1800 = -1800.
    const Case cases[] = {
        {std::nullopt, 2, std::nullopt, 5, 7205},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0},
        {1, 1, 1, 1, 90061},
        {0, -1, 30, 0, -1800},
        // Beyond 32 bits: the sum does not wrap.
        {30000, std::nullopt, std::nullopt, std::nullopt, 2'592'000'000},
        {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
         std::int64_t{INT32_MAX} * (86400 + 3600 + 60 + 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtilities::AsSeconds(c.days, c.hours, c.minutes, c.seconds), c.expected) << c.expected;
}

}  // namespace
