#include "platform/loop/WallClock.h"

#include <chrono>
#include <cmath>

#include "platform/app/Engine.h"
#include "platform/lang/DateTime.h"
#include "platform/object/Exceptions.h"

namespace Platform {

namespace {

using Ticks = ManualClock::UtcTicks;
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
    if (offset >= static_cast<double>(DateTime::MaxTicks - start)) return DateTime::MaxTicks;
    return start + static_cast<std::int64_t>(offset);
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
    ManualClock* manual = Engine::Instance().Manual();
    if (!manual) throw InvalidOperationException("The engine runs on the real clock; its wall clock cannot be set.");
    manual->SetUtcStart(std::chrono::sys_time<Ticks>(Ticks(utc.Ticks() - DateTime::UnixEpochTicks)));
}

}  // namespace Platform
