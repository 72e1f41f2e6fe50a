/*
 * Checks the wall clock in three settings: an engine with a manual clock, no engine at all, and an
 * engine on the real clock. With the manual clock the time is a start plus the seconds of the
 * frames run plus any jumps, so tests set a start, run frames and compare exact readings. In the
 * other two settings it follows the system clock, with SystemTicks as the reference, and refuses
 * to be set or moved.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "platform/app/Engine.h"
#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"
#include "platform/object/Exceptions.h"
#include "support/PlatformTest.h"

namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::WallClock;

// A tick is 100 ns, so the microseconds since the Unix epoch are multiplied by 10 and added to the
// epoch's own tick count. Anything below a microsecond is cut off, which is why comparisons with
// this value allow 10 ticks.
std::int64_t SystemTicks() {
    return DateTime::UnixEpochTicks +
           std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
                   .count() *
               10;
}

class WallClockTest : public Testing::PlatformTest {};

TEST_F(WallClockTest, ManualClockStartsAtTheRealTimeTheEngineWasMadeAndStandsStillBetweenFrames) {
    const std::int64_t after = SystemTicks();
    const std::int64_t first = WallClock::UtcNowTicks();
    // The engine was made during set-up, before the reading in after, so the clock's start cannot
    // lie later than that beyond rounding. The minute on the other side leaves room for a slow
    // set-up.
    EXPECT_LE(first, after + 10);
    EXPECT_GT(first, after - 60 * DateTime::TicksPerSecond);
    EXPECT_EQ(WallClock::UtcNowTicks(), first);
}

TEST_F(WallClockTest, ManualClockAddsItsSecondsToTheStartASetStartIncluded) {
    WallClock::SetManualStart(DateTime(2024, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    RunFrames(60, 1.0 / 60.0);  // sums to just under one second
    // All seven decimals are compared, so the sum has to be rounded to the nearest tick; cutting
    // it off would print 12:00:00.9999999.
    EXPECT_EQ(DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "2024-03-01 12:00:01.0000000");
    RunFrames(3, 3600.0);
    DateTime now = DateTime::UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(now.ToString("yyyy-MM-dd HH:mm:ss"), "2024-03-01 15:00:01");
}

TEST_F(WallClockTest, LocalNowFollowsTheManualClock) {
    WallClock::SetManualStart(DateTime(2024, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    // The offset is measured, not written down, so no particular time zone is needed. The manual
    // clock stands still between the two readings, so their difference is exact.
    const std::int64_t offset = DateTime::Now().Ticks() - DateTime::UtcNow().Ticks();
    RunFrames(1, 7200.0);
    EXPECT_EQ(DateTime::Now().Ticks() - DateTime::UtcNow().Ticks(), offset);
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
}

TEST_F(WallClockTest, ReadingsStayWithinTheDateTimeRange) {
    WallClock::SetManualStart(DateTime(9999, 12, 31, 23, 0, 0, 0, DateTimeKind::Utc));
    // 1e9 seconds is more than 31 years, and the start is one hour before the end of year 9999.
    // The reading stops at MaxTicks, from which a DateTime can still be made.
    RunFrames(1, 1e9);
    EXPECT_EQ(WallClock::UtcNowTicks(), DateTime::MaxTicks);
    EXPECT_NO_THROW(DateTime::UtcNow());
}

TEST_F(WallClockTest, JumpForwardMovesTheWallClockAloneAndKeepsWithinTheRange) {
    WallClock::SetManualStart(DateTime(2025, 3, 3, 12, 0, 0, 0, DateTimeKind::Utc));
    RunFrames(60, 1.0 / 60.0);
    const double frameClock = Engine().Clock().Now();
    // One second of frames and a jump of 2 h and 0.5 s take 12:00:00 to 14:00:01.500, while the
    // engine's own clock must keep exactly the value saved above.
    WallClock::JumpForward(2 * 3600 + 0.5);
    EXPECT_EQ(DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss.fff"), "2025-03-03 14:00:01.500");
    EXPECT_EQ(Engine().Clock().Now(), frameClock);
    RunFrames(1, 1.0);
    EXPECT_EQ(DateTime::UtcNow().ToString("HH:mm:ss.fff"), "14:00:02.500") << "frames go on from the jump";
    WallClock::JumpForward(0);
    EXPECT_EQ(DateTime::UtcNow().ToString("HH:mm:ss.fff"), "14:00:02.500");
    // 1e300 seconds does not fit a 64-bit tick count, and converting such a double to an integer
    // is undefined, so the jump has to be limited before the conversion.
    WallClock::JumpForward(1e300);
    EXPECT_EQ(WallClock::UtcNowTicks(), DateTime::MaxTicks);
    RunFrames(1, 1.0);
    EXPECT_EQ(WallClock::UtcNowTicks(), DateTime::MaxTicks);
}

TEST_F(WallClockTest, JumpForwardRefusesBackwardAndNonFiniteJumps) {
    const std::int64_t before = WallClock::UtcNowTicks();
    // NaN needs its own case: every ordered comparison with it is false, so a check for seconds <
    // 0 alone would let it through.
    for (double seconds : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_THROW(WallClock::JumpForward(seconds), Platform::ArgumentException) << seconds;
    EXPECT_EQ(WallClock::UtcNowTicks(), before);
}

TEST(WallClockWithoutEngineTest, IsTheSystemTimeAndCannotBeSet) {
    // This test has no fixture and depends on no engine being alive, so it stops here if one is.
    ASSERT_EQ(Platform::Engine::TryInstance(), nullptr);
    const std::int64_t before = SystemTicks();
    const std::int64_t now = WallClock::UtcNowTicks();
    EXPECT_GE(now, before - 10);
    EXPECT_LE(now, SystemTicks() + 10);
    EXPECT_THROW(WallClock::SetManualStart(DateTime(2024, 1, 1)), Platform::InvalidOperationException);
    EXPECT_THROW(WallClock::JumpForward(60), Platform::InvalidOperationException);
}

using RealClockWallClockTest = Testing::RealClockPlatformTest;

// Having an engine is not enough to make the clock settable; one that runs on real time refuses
// just as the case without an engine does.
TEST_F(RealClockWallClockTest, IsTheSystemTimeAndCannotBeSet) {
    const std::int64_t before = SystemTicks();
    const std::int64_t now = WallClock::UtcNowTicks();
    EXPECT_GE(now, before - 10);
    EXPECT_LE(now, SystemTicks() + 10);
    EXPECT_THROW(WallClock::SetManualStart(DateTime(2024, 1, 1)), Platform::InvalidOperationException);
    EXPECT_THROW(WallClock::JumpForward(60), Platform::InvalidOperationException);
}

}  // namespace
