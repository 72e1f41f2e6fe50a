/*
 * Checks the clock that the timer tools read: the current time as an offset-zero date or as whole
 * Unix seconds, and the conversion of a given date to such seconds. A manual start on a full
 * second lets frames move the time by exact amounts.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "kivo/core/tools/timetools/TimeProvider.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/DateTimeOffset.h"
#include "platform/loop/WallClock.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::Tools::TimeTools::TimeProvider;
using Platform::DateTime;
using Platform::DateTimeOffset;

constexpr std::int64_t Noon = 1709208000;  // 2024-02-29 12:00:00 UTC

class TimeProviderTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Platform::WallClock::SetManualStart(DateTime(2024, 2, 29, 12, 0, 0, 0, Platform::DateTimeKind::Utc));
    }
};

TEST_F(TimeProviderTest, UnixTimestampDropsTheFraction) {
    EXPECT_EQ(TimeProvider::Now_UnixTimestampUtc(), Noon);
    RunFrames(1, 0.999);
    EXPECT_EQ(TimeProvider::Now_UnixTimestampUtc(), Noon);
    // The two frames add up to exactly one second, and only then does the timestamp step.
    RunFrames(1, 0.001);
    EXPECT_EQ(TimeProvider::Now_UnixTimestampUtc(), Noon + 1);
}

TEST_F(TimeProviderTest, NowIsTheWallClockWithOffsetZero) {
    // One day and a half second from 29 February ends on 1 March. The date keeps the fraction,
    // while its timestamp drops it.
    RunFrames(1, 86400.0 + 0.5);
    const DateTimeOffset now = TimeProvider::Now_DateTimeOffset();
    EXPECT_EQ(now.OffsetTicks(), 0);
    EXPECT_EQ(now.UtcDateTime().ToString("yyyy-MM-dd HH:mm:ss.fff"), "2024-03-01 12:00:00.500");
    EXPECT_EQ(TimeProvider::Date_UnixTimestampUtc(now), Noon + 86400);
}

TEST_F(TimeProviderTest, DateTimestampIsTheInstantWhateverTheOffset) {
    // Two o'clock at an offset of two hours is midnight UTC, the Unix epoch, so the result is 0.
    const DateTimeOffset twoHoursEast(DateTime(1970, 1, 1, 2, 0, 0), 2 * 60 * DateTimeOffset::TicksPerMinute);
    EXPECT_EQ(TimeProvider::Date_UnixTimestampUtc(twoHoursEast), 0);
    // Half a second before the epoch gives -1, so fractions are rounded down and not towards zero.
    EXPECT_EQ(TimeProvider::Date_UnixTimestampUtc(DateTimeOffset(DateTime(1969, 12, 31, 23, 59, 59, 500))), -1);
}

}  // namespace
