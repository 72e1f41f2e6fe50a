/*
 * Turns clock readings into DateTime ticks. With a manual clock, now is its UTC start plus its
 * elapsed seconds, so setting or jumping the wall clock moves only that start and leaves the
 * elapsed seconds alone; otherwise the system clock answers.
 */
#include "platform/loop/WallClock.h"

#include <chrono>
#include <cmath>

#include "platform/app/Engine.h"
#include "platform/lang/DateTime.h"
#include "platform/object/Exceptions.h"

namespace Platform {

namespace {

using Ticks = ManualClock::UtcTicks;
// Tick counts are added to and taken from DateTime ticks unscaled, so both units must have the
// same length.
static_assert(Ticks::period::den == DateTime::TicksPerSecond);

template <typename Duration>
std::int64_t ToDateTimeTicks(std::chrono::sys_time<Duration> point) {
    return DateTime::UnixEpochTicks + std::chrono::time_point_cast<Ticks>(point).time_since_epoch().count();
}

// start + seconds, kept within DateTime's range. Rounded to the nearest tick, so sixty frames of
// 1/60 s read as one whole second.
std::int64_t Offset(std::int64_t start, double seconds) {
    const double offset = std::round(seconds * DateTime::TicksPerSecond);
    if (!(offset > static_cast<double>(-start))) return 0;  // also NaN
    // Compared as doubles before the cast below, because converting a double too large for int64
    // is undefined.
    if (offset >= static_cast<double>(DateTime::MaxTicks - start)) return DateTime::MaxTicks;
    return start + static_cast<std::int64_t>(offset);
}

ManualClock& RunningManualClock() {
    ManualClock* manual = Engine::Instance().Manual();
    if (!manual) throw InvalidOperationException("The engine runs on the real clock; its wall clock cannot be set.");
    return *manual;
}

}  // namespace

std::int64_t WallClock::SystemUtcTicks() { return ToDateTimeTicks(std::chrono::system_clock::now()); }

std::int64_t WallClock::UtcNowTicks() {
    Engine* engine = Engine::TryInstance();
    ManualClock* manual = engine ? engine->Manual() : nullptr;
    if (!manual) return SystemUtcTicks();
    return Offset(ToDateTimeTicks(manual->UtcStart()), manual->Now());
}

void WallClock::SetManualStart(const DateTime& utc) {
    // DateTime counts from year 1 and sys_time from 1970, so the epoch's ticks come off here;
    // ToDateTimeTicks adds them back.
    RunningManualClock().SetUtcStart(std::chrono::sys_time<Ticks>(Ticks(utc.Ticks() - DateTime::UnixEpochTicks)));
}

void WallClock::JumpForward(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0)
        throw ArgumentException("The wall clock only jumps forward, by a finite number of seconds.");
    ManualClock& manual = RunningManualClock();
    const std::int64_t start = ToDateTimeTicks(manual.UtcStart());
    // The start stays within DateTime's range, so the readings after it do too.
    const std::int64_t room = DateTime::MaxTicks - start;
    // A jump of 1.5 seconds is 15,000,000 ticks; one that reaches the room left is cut to it
    // before any cast.
    const double jump = std::round(seconds * DateTime::TicksPerSecond);
    const std::int64_t ticks = jump >= static_cast<double>(room) ? room : static_cast<std::int64_t>(jump);
    manual.SetUtcStart(manual.UtcStart() + Ticks(ticks));
}

}  // namespace Platform
