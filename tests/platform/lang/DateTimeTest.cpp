/*
 * Checks DateTime as one count of 100-nanosecond ticks from the start of year 1 plus a kind, by
 * comparing calendar parts, arithmetic, the binary form and text against known values. ToString
 * and TryParseExact share a format language, so one parsing test feeds the output of the first
 * into the second. Tests that depend on the local offset call UseZoneTwoHoursEast before they
 * convert, while the tests of the current time and of a time without a date read the running
 * clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/lang/DateTime.h"
#include "platform/object/Exceptions.h"

namespace {

using Platform::DateTime;
using Platform::DateTimeKind;

// Each row is taken both ways, from parts to ticks and from ticks back to parts. The last row lies
// 9,999 ticks below MaxTicks because a millisecond holds 10,000 ticks, and .999 is the first tick
// of the final one.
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

// The day is cut only when the target month is too short: 31 March 2024 less one month gives 29
// February, and less thirteen gives 28 February, since 2023 has no leap day. Going back three
// months crosses into December 2023, which has 31 days, so the day stays.
TEST(DateTimeTest, AddMonthsKeepsTheTimeOfDayAndCutsTheDayToAShorterMonth) {
    using Platform::DateTime;
    using Platform::DateTimeKind;
    const DateTime march31(2024, 3, 31, 17, 45, 12, 250, DateTimeKind::Utc);
    EXPECT_EQ(march31.AddMonths(-1).ToString("yyyy-MM-dd HH:mm:ss.fff"), "2024-02-29 17:45:12.250");
    EXPECT_EQ(march31.AddMonths(-13).ToString("yyyy-MM-dd"), "2023-02-28");
    EXPECT_EQ(march31.AddMonths(-3).ToString("yyyy-MM-dd"), "2023-12-31");
    EXPECT_EQ(march31.AddMonths(10).ToString("yyyy-MM-dd"), "2025-01-31");
    EXPECT_EQ(march31.AddMonths(-3).Kind(), DateTimeKind::Utc);
    // The remainder is the part below one second: 250 ms are 2,500,000 ticks, and 1,234 more make
    // 2,501,234. A result rebuilt from whole milliseconds would lose those last 1,234 ticks.
    EXPECT_EQ(DateTime(march31.Ticks() + 1234).AddMonths(12).Ticks() % 10'000'000, (march31.Ticks() + 1234) % 10'000'000);
    // Two months before February of year 1 is December of year 0, which lies before tick 0.
    EXPECT_THROW(DateTime(1, 2, 1).AddMonths(-2), Platform::ArgumentException);
}

// 1900 has no 29 February because it divides by 100 but not by 400, while 2000 divides by both and
// is accepted. Hour 24 is refused, not read as midnight of the next day.
TEST(DateTimeTest, InvalidValuesThrow) {
    EXPECT_THROW(DateTime(-1), Platform::ArgumentException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), Platform::ArgumentException);
    EXPECT_THROW(DateTime(2023, 2, 29), Platform::ArgumentException);
    EXPECT_THROW(DateTime(1900, 2, 29), Platform::ArgumentException);
    EXPECT_THROW(DateTime(2024, 13, 1), Platform::ArgumentException);
    EXPECT_THROW(DateTime(2024, 1, 1, 24), Platform::ArgumentException);
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
}

// The run length of a letter picks its form: y and yy take the last two digits of the year, and
// yyyyy pads the full year to 02024. Fractions are cut, not rounded: 7 ms is 0070000, of which ff
// keeps 00 where rounding would give 01. Adjacent quoted pieces simply join, so no quote mark is
// left in "its"; a backslash is what puts one inside.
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
    // The 7 ms are 70,000 ticks, and 1,234 more make 71,234, padded to seven digits.
    EXPECT_EQ(withTicks.ToString("fffffff"), "0071234");
    // Hour 0 is written as 12 on the twelve-hour clock, and hour 13 as 1.
    EXPECT_EQ(DateTime(2024, 5, 1, 0, 0, 0).ToString("h tt"), "12 AM");
    EXPECT_EQ(DateTime(2024, 5, 1, 13, 0, 0).ToString("h tt"), "1 PM");
}

// Eight f's ask for more digits than the seven a tick count has, the quote is not closed and the
// backslash has nothing to escape. K, zz, FFF and g throw too, unlike the T in the formats above,
// which is copied as text.
TEST(DateTimeTest, MalformedFormatsThrow) {
    const DateTime time(2024, 5, 1);
    for (const char* format : {"ffffffff", "'open", "ends\\", "K", "zz", "FFF", "g"})
        EXPECT_THROW(time.ToString(format), Platform::ArgumentException) << format;
}

TEST(DateTimeTest, NowHasItsKind) {
    // The exact reading cannot be known in advance, so it is held between two samples of the
    // system clock.
    auto before = std::chrono::system_clock::now();
    DateTime utc = DateTime::UtcNow();
    auto after = std::chrono::system_clock::now();
    // A microsecond is ten ticks. The slack of 10 in the checks below is therefore one
    // microsecond, which absorbs the cut made by duration_cast.
    auto toTicks = [](auto point) {
        return DateTime::UnixEpochTicks +
               std::chrono::duration_cast<std::chrono::microseconds>(point.time_since_epoch()).count() * 10;
    };
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_GE(utc.Ticks(), toTicks(before) - 10);
    EXPECT_LE(utc.Ticks(), toTicks(after) + 10);
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
}

// The device's zone for one test: two hours east of UTC, no daylight saving.
void UseZoneTwoHoursEast() {
    // POSIX gives the offset as what must be added to local time to reach UTC, so a zone east of
    // it has a minus sign. tzset makes the C library take up the new value.
    setenv("TZ", "XYZ-2", 1);
    tzset();
}

TEST(DateTimeTest, BinaryFormKeepsTicksAndKind) {
    const DateTime utc(2024, 1, 31, 12, 0, 0, 0, DateTimeKind::Utc);
    const DateTime unspecified(2024, 1, 31, 12, 0, 0, 0);
    EXPECT_EQ(unspecified.ToBinary(), unspecified.Ticks());
    // Bit 62 marks a UTC value. MaxTicks is smaller than that bit, so the mark and the ticks
    // cannot overlap.
    EXPECT_EQ(utc.ToBinary(), utc.Ticks() | (std::int64_t{1} << 62));
    for (const DateTime& value : {utc, unspecified, DateTime(0), DateTime(DateTime::MaxTicks, DateTimeKind::Utc)}) {
        const DateTime back = DateTime::FromBinary(value.ToBinary());
        EXPECT_EQ(back.Ticks(), value.Ticks());
        EXPECT_EQ(back.Kind(), value.Kind());
    }
    // Neither of the top two bits is set in this number, so it counts as plain ticks and is one
    // past the limit.
    EXPECT_THROW(DateTime::FromBinary(DateTime::MaxTicks + 1), Platform::ArgumentException);
}

TEST(DateTimeTest, BinaryFormOfALocalTimeIsItsUtcInstant) {
    UseZoneTwoHoursEast();
    const DateTime local(2024, 1, 31, 12, 0, 0, 0, DateTimeKind::Local);
    const std::int64_t binary = local.ToBinary();
    EXPECT_LT(binary, 0);
    const std::int64_t utcTicks = DateTime(2024, 1, 31, 10, 0, 0).Ticks();
    // The comparison is unsigned because bit 63 is the sign bit of the signed type. The ticks
    // below it are those of 10:00, the UTC instant of 12:00 in this zone.
    EXPECT_EQ(static_cast<std::uint64_t>(binary), static_cast<std::uint64_t>(utcTicks) | (std::uint64_t{1} << 63));
    const DateTime back = DateTime::FromBinary(binary);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back.Ticks(), local.Ticks());
    // A local time just after year 1 begins has its UTC instant before it: kept below the ceiling.
    const DateTime early(0, DateTimeKind::Local);
    // Two hours are 72,000,000,000 ticks, so the instant lies that far below zero. The round trip
    // must still come back to exactly 0.
    EXPECT_EQ(DateTime::FromBinary(early.ToBinary()).Ticks(), 0);
}

TEST(DateTimeTest, ArithmeticAndComparisonGoByTicksAndKeepTheKind) {
    const DateTime start(2024, 2, 28, 23, 30, 0, 0, DateTimeKind::Utc);
    // 23:30 plus 45 minutes is 00:15 on the next day, which is the 29th because 2024 is a leap
    // year.
    const DateTime later = start + Platform::TimeSpan::FromMinutes(45);
    EXPECT_EQ(later.Day(), 29);
    EXPECT_EQ(later.Minute(), 15);
    EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(later - start, Platform::TimeSpan::FromMinutes(45));
    EXPECT_EQ(later - Platform::TimeSpan::FromMinutes(45), start);
    EXPECT_LT(start, later);
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    // One tick past either end throws; the sum neither wraps nor stops at the limit.
    EXPECT_THROW(DateTime::MinValue() - Platform::TimeSpan(1), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks) + Platform::TimeSpan(1), Platform::ArgumentOutOfRangeException);
}

TEST(DateTimeTest, ToUniversalTimeTakesLocalAndUnspecifiedTimesAsTheDevicesClock) {
    UseZoneTwoHoursEast();
    const DateTime utc(2024, 1, 31, 12, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Hour(), 14);
    EXPECT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks());
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(2024, 1, 31, 14, 0).ToUniversalTime().Ticks(), utc.Ticks());
    // Here the two hours would lead below tick 0, and the conversion stops at 0 where plain
    // subtraction throws.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime().Ticks(), 0) << "kept within the range";
}

// Each format carries the full date, the time and seven fraction digits, so no tick is lost. Those
// with h or hh also carry t or tt, without which nine in the morning and nine in the evening would
// read alike.
TEST(DateTimeTest, ExactParsingReadsWhatToStringWrites) {
    const DateTime time = DateTime(DateTime(2024, 5, 1, 9, 4, 6, 7).Ticks() + 1234);
    for (const char* format : {"yyyyMMdd HHmmss fffffff", "yyyy-MM-dd'T'HH:mm:ss.fffffff", "dddd, d MMMM yyyy h:m:s.fffffff tt",
                               "ddd dd MMM yyyyy hh mm ss fffffff t", "\"at\" HH\\h mm ss fffffff yyyy MM dd"}) {
        const std::optional<DateTime> back = DateTime::TryParseExact(time.ToString(format), format);
        ASSERT_TRUE(back.has_value()) << format << ": " << time.ToString(format);
        EXPECT_EQ(back->Ticks(), time.Ticks()) << format;
        EXPECT_EQ(back->Kind(), DateTimeKind::Unspecified);
    }
}

// Two-digit years fall in either century: 24 is read as 2024 but 50 as 1950. Hour 13 is accepted
// beside PM and refused beside AM, a repeated field must agree with itself, and a date with only a
// year starts on 1 January.
TEST(DateTimeTest, ExactParsingRefusesWhatDoesNotMatch) {
    struct Case {
        const char* text;
        const char* format;
        std::optional<std::int64_t> ticks;
    };
    const std::int64_t jan31 = DateTime(2024, 1, 31).Ticks();
    const Case cases[] = {
        {"20240131", "yyyyMMdd", jan31},
        {"2024-01-31", "yyyyMMdd", std::nullopt},
        {"20240131 ", "yyyyMMdd", std::nullopt},
        {"2024131", "yyyyMMdd", std::nullopt},
        {"20240230", "yyyyMMdd", std::nullopt},
        {"2024 1 31", "yyyy M d", jan31},
        {"24-1-31", "yy-M-d", jan31},
        {"50-1-31", "yy-M-d", DateTime(1950, 1, 31).Ticks()},
        {"4-1-31", "y-M-d", DateTime(2004, 1, 31).Ticks()},
        {"2024 JAN 31", "yyyy MMM dd", jan31},
        {"2024 january 31", "yyyy MMMM dd", jan31},
        {"Wed 2024-01-31", "ddd yyyy-MM-dd", jan31},
        {"Thu 2024-01-31", "ddd yyyy-MM-dd", std::nullopt},  // the day name must fit the date
        {"2024-01-31 12 am", "yyyy-MM-dd hh tt", jan31},
        {"2024-01-31 1 p", "yyyy-MM-dd h t", jan31 + 13 * 3600 * DateTime::TicksPerSecond},
        {"2024-01-31 13 PM", "yyyy-MM-dd hh tt", jan31 + 13 * 3600 * DateTime::TicksPerSecond},
        {"2024-01-31 13 AM", "yyyy-MM-dd hh tt", std::nullopt},
        {"2024-01-31 24", "yyyy-MM-dd HH", std::nullopt},
        {"2024 2024", "yyyy yyyy", DateTime(2024, 1, 1).Ticks()},
        {"2024 2025", "yyyy yyyy", std::nullopt},
        {"2024", "yyyy", DateTime(2024, 1, 1).Ticks()},
        {"0000", "yyyy", std::nullopt},
        {"2024", "yyyK", std::nullopt},
        {"2024", "'open", std::nullopt},
        {"x", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<DateTime> result = DateTime::TryParseExact(c.text, c.format);
        // This must stop the test on a mismatch, because the next check dereferences c.ticks
        // whenever a result exists.
        ASSERT_EQ(result.has_value(), c.ticks.has_value()) << c.text << " / " << c.format;
        if (result) {
            EXPECT_EQ(result->Ticks(), *c.ticks) << c.text << " / " << c.format;
        }
    }
    EXPECT_THROW(DateTime::ParseExact("2024-01-31", "yyyyMMdd"), Platform::FormatException);
}

// With no date field at all the date comes from the local clock, unlike the lone year above, which
// gives 1 January.
TEST(DateTimeTest, ExactParsingOfATimeAloneIsToday) {
    const DateTime today = DateTime::Now();
    const DateTime parsed = DateTime::ParseExact("10:30", "HH:mm");
    EXPECT_EQ(parsed.Year(), today.Year());
    EXPECT_EQ(parsed.Month(), today.Month());
    EXPECT_EQ(parsed.Day(), today.Day());
    EXPECT_EQ(parsed.Hour(), 10);
    EXPECT_EQ(parsed.Minute(), 30);
}

}  // namespace
