#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/lang/DateTime.h"
#include "platform/object/Exceptions.h"

namespace {

using Platform::DateTime;
using Platform::DateTimeKind;

TEST(DateTimeTest, ComponentsAndTicksAgree) {
    struct Case {
        int year, month, day, hour, minute, second, ms;
        std::int64_t ticks;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, 0, DateTime::UnixEpochTicks},
        {2000, 2, 29, 23, 59, 59, 999, 630'874'655'999'990'000},
        {2024, 5, 1, 12, 34, 56, 789, 638'501'636'967'890'000},
        {9999, 12, 31, 23, 59, 59, 999, DateTime::MaxTicks - 9'999},
    };
    for (const Case& c : cases) {
        DateTime made(c.year, c.month, c.day, c.hour, c.minute, c.second, c.ms, DateTimeKind::Utc);
        EXPECT_EQ(made.Ticks(), c.ticks) << c.year;
        DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
        EXPECT_EQ(back.Millisecond(), c.ms);
    }
}

TEST(DateTimeTest, InvalidValuesThrow) {
    EXPECT_THROW(DateTime(-1), Platform::ArgumentException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), Platform::ArgumentException);
    EXPECT_THROW(DateTime(2023, 2, 29), Platform::ArgumentException);
    EXPECT_THROW(DateTime(1900, 2, 29), Platform::ArgumentException);
    EXPECT_THROW(DateTime(2024, 13, 1), Platform::ArgumentException);
    EXPECT_THROW(DateTime(2024, 1, 1, 24), Platform::ArgumentException);
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
}

TEST(DateTimeTest, CustomFormats) {
    // 2024-05-01 was a Wednesday.
    const DateTime time = DateTime(2024, 5, 1, 9, 4, 6, 7, DateTimeKind::Utc);
    const DateTime withTicks(time.Ticks() + 1234, DateTimeKind::Utc);
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss.fffZ", "2024-05-01 09:04:06.007Z"},
        {"y yy yyy yyyyy", "24 24 2024 02024"},
        {"M MM MMM MMMM", "5 05 May May"},
        {"d dd ddd dddd", "1 01 Wed Wednesday"},
        {"h hh H HH t tt", "9 09 9 09 A AM"},
        {"m mm s ss", "4 04 6 06"},
        {"f ff fffffff", "0 00 0070000"},
        {"'yyyy' \"MM\" \\d", "yyyy MM d"},
        {"'it''s'", "its"},
        {"'a\\'b'", "a'b"},
        {"HH:mm / T", "09:04 / T"},
    };
    for (const Case& c : cases) EXPECT_EQ(time.ToString(c.format), c.expected) << c.format;
    EXPECT_EQ(withTicks.ToString("fffffff"), "0071234");
    EXPECT_EQ(DateTime(2024, 5, 1, 0, 0, 0).ToString("h tt"), "12 AM");
    EXPECT_EQ(DateTime(2024, 5, 1, 13, 0, 0).ToString("h tt"), "1 PM");
}

TEST(DateTimeTest, MalformedFormatsThrow) {
    const DateTime time(2024, 5, 1);
    for (const char* format : {"ffffffff", "'open", "ends\\", "K", "zz", "FFF", "g"})
        EXPECT_THROW(time.ToString(format), Platform::ArgumentException) << format;
}

TEST(DateTimeTest, NowHasItsKind) {
    auto before = std::chrono::system_clock::now();
    DateTime utc = DateTime::UtcNow();
    auto after = std::chrono::system_clock::now();
    auto toTicks = [](auto point) {
        return DateTime::UnixEpochTicks +
               std::chrono::duration_cast<std::chrono::microseconds>(point.time_since_epoch()).count() * 10;
    };
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_GE(utc.Ticks(), toTicks(before) - 10);
    EXPECT_LE(utc.Ticks(), toTicks(after) + 10);
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
}

}  // namespace
