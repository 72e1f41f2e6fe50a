/*
 * Checks a settable date that stands in for the current time. A valid date is returned as it is,
 * and an invalid one falls back to the wall clock. With advancing turned on, the whole seconds
 * since a stored timestamp are added to either, so that timestamp has to be set along with the
 * flag. The manual clock makes all the results exact.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "kivo/core/tools/timetools/TimeProvider.h"
#include "kivo/core/tools/timetools/TimeProviderOverride.h"
#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"
#include "platform/object/Exceptions.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::Tools::TimeTools::TimeProvider;
using Kivo::Core::Tools::TimeTools::TimeProviderOverride;
using Platform::DateTime;

constexpr std::int64_t Start = 1709208000;        // 2024-02-29 12:00:00 UTC, the wall clock's start
constexpr std::int64_t NewYear2023 = 1672531200;  // 2023-01-01 00:00:00 UTC

class TimeProviderOverrideTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Platform::WallClock::SetManualStart(DateTime(2024, 2, 29, 12, 0, 0, 0, Platform::DateTimeKind::Utc));
    }
    // Does not validate its arguments, so the tests can also build impossible dates. Advancing is
    // left at its default.
    static TimeProviderOverride At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        TimeProviderOverride value;
        value.Year = year;
        value.Month = month;
        value.Day = day;
        value.Hour = hour;
        value.Minute = minute;
        value.Second = second;
        return value;
    }
};

TEST_F(TimeProviderOverrideTest, AValidDateIsFixed) {
    const TimeProviderOverride value = At(2023, 1, 1);
    // The clock moves on while the result stays the same, because the override is not set to
    // advance.
    RunFrames(1, 500.0);
    EXPECT_EQ(value.GetUnixSeconds(), NewYear2023);
    EXPECT_EQ(value.GetDateTimeOffset().OffsetTicks(), 0);
    EXPECT_EQ(value.GetDateTimeOffset().UtcDateTime().ToString("yyyy-MM-dd HH:mm:ss"), "2023-01-01 00:00:00");
}

TEST_F(TimeProviderOverrideTest, AnInvalidDateGivesTheCurrentTime) {
    RunFrames(1, 90.0);
    // One field is just out of range in most cases: 30 February, 29 February in a year that is not
    // a leap year, month 13, hour 24, minute 60, second -1, and a year above 9999. The result
    // follows the clock at the time of the call, hence Start + 90.
    for (const TimeProviderOverride& value :
         {At(2024, 2, 30), At(2023, 2, 29), At(2024, 13, 1), At(2024, 1, 1, 24), At(2024, 1, 1, 0, 60),
          At(2024, 1, 1, 0, 0, -1), At(0, 0, 0), At(10000, 1, 1)})
        EXPECT_EQ(value.GetUnixSeconds(), Start + 90) << value.Year << "-" << value.Month << "-" << value.Day;
}

TEST_F(TimeProviderOverrideTest, AdvancingAddsTheWholeSecondsSinceItWasSet) {
    TimeProviderOverride fixed = At(2023, 1, 1);
    fixed.AdvanceTime = true;
    fixed.AdvanceSetUnixTimeStamp = TimeProvider::Now_UnixTimestampUtc();
    TimeProviderOverride invalid = At(2024, 2, 30);
    invalid.AdvanceTime = true;
    invalid.AdvanceSetUnixTimeStamp = fixed.AdvanceSetUnixTimeStamp;
    // The half second is lost because both timestamps are whole seconds, so the difference is 90.
    RunFrames(1, 90.5);
    EXPECT_EQ(fixed.GetUnixSeconds(), NewYear2023 + 90);
    // The elapsed time is counted twice here: once in the current time that replaces the invalid
    // date, and once by advancing.
    EXPECT_EQ(invalid.GetUnixSeconds(), Start + 90 + 90);  // the current time, advanced too
}

TEST_F(TimeProviderOverrideTest, AdvancingOutOfRangeThrowsInsteadOfOverflowing) {
    TimeProviderOverride value = At(2023, 1, 1);
    value.AdvanceTime = true;
    // The first value overflows a plain 64-bit subtraction from the current time. The second fits,
    // but overflows once its seconds are turned into ticks. The third overflows nothing: it adds
    // about 301.7 billion seconds, over 9500 years, which takes 2023 past the last year a DateTime
    // can hold.
    for (std::int64_t setAt : {INT64_MIN, INT64_MIN / 2, std::int64_t{-300'000'000'000}}) {
        value.AdvanceSetUnixTimeStamp = setAt;
        EXPECT_THROW(value.GetDateTimeOffset(), Platform::ArgumentException) << setAt;
    }
}

}  // namespace
