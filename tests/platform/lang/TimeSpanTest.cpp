/*
 * Checks TimeSpan as a signed count of ticks: its text form, its split into parts, its totals and
 * its arithmetic.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/lang/TimeSpan.h"

namespace {

using Platform::TimeSpan;

constexpr std::int64_t Second = TimeSpan::TicksPerSecond;
constexpr std::int64_t Day = 86400 * Second;

// Days and the seven fraction digits appear only when they are not zero: three days less a
// millisecond is 2.23:59:59.9990000. The smallest value needs care because its magnitude does not
// fit in a signed 64-bit integer, so it cannot simply be negated before printing.
TEST(TimeSpanTest, ConstantTextForm) {
    const struct {
        std::int64_t ticks;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {10 * Second, "00:00:10"},
        {3 * Day, "3.00:00:00"},
        {3 * Day - Second / 1000, "2.23:59:59.9990000"},
        {1, "00:00:00.0000001"},
        {-(90 * 60 * Second), "-01:30:00"},
        {std::numeric_limits<std::int64_t>::min(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeSpan(c.ticks).ToString(), c.text) << c.ticks;
    EXPECT_DOUBLE_EQ(TimeSpan(3 * Second / 2).TotalSeconds(), 1.5);
}

TEST(TimeSpanTest, PartsTakeTheLengthsSignAndTotalsAreFractional) {
    const TimeSpan length(2, 3, 4, 5, 678);
    EXPECT_EQ(length.Ticks(), 2 * Day + ((3 * 60 + 4) * 60 + 5) * Second + 678 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(length.Days(), 2);
    EXPECT_EQ(length.Hours(), 3);
    EXPECT_EQ(length.Minutes(), 4);
    EXPECT_EQ(length.Seconds(), 5);
    EXPECT_EQ(length.Milliseconds(), 678);
    // Negating turns every nonzero part negative, so the parts still add up to the length.
    const TimeSpan back = -length;
    EXPECT_EQ(back.Days(), -2);
    EXPECT_EQ(back.Hours(), -3);
    EXPECT_EQ(back.Milliseconds(), -678);
    // Totals express the whole length in one unit: 90 minutes are 1.5 hours, where Hours would
    // give 1.
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(1500).TotalMilliseconds(), 1500);
    EXPECT_LT(TimeSpan::FromSeconds(59), TimeSpan::FromMinutes(1));
    EXPECT_EQ(TimeSpan::FromHours(1) - TimeSpan::FromMinutes(30) + TimeSpan::FromSeconds(0), TimeSpan::FromMinutes(30));
}

}  // namespace
