#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/lang/TimeSpan.h"

namespace {

using Platform::TimeSpan;

constexpr std::int64_t Second = TimeSpan::TicksPerSecond;
constexpr std::int64_t Day = 86400 * Second;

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

}  // namespace
