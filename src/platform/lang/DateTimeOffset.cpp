#include "platform/lang/DateTimeOffset.h"

#include <fmt/format.h>

#include "platform/loop/WallClock.h"
#include "platform/object/Exceptions.h"

namespace Platform {

namespace {

constexpr std::int64_t MaxUnixSeconds = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
constexpr std::int64_t MinUnixSeconds = -DateTime::UnixEpochTicks / DateTime::TicksPerSecond;

bool InRange(std::int64_t ticks) { return ticks >= 0 && ticks <= DateTime::MaxTicks; }

}  // namespace

DateTimeOffset::DateTimeOffset(const DateTime& clockTime, std::int64_t offsetTicks) {
    *this = FromUtcTicks(clockTime.Ticks() - offsetTicks, offsetTicks);
}

DateTimeOffset DateTimeOffset::FromUtcTicks(std::int64_t utcTicks, std::int64_t offsetTicks) {
    if (offsetTicks % TicksPerMinute != 0 || offsetTicks < -MaxOffsetTicks || offsetTicks > MaxOffsetTicks)
        throw ArgumentException(fmt::format("Not a valid offset from UTC: {} ticks.", offsetTicks));
    if (!InRange(utcTicks) || !InRange(utcTicks + offsetTicks))
        throw ArgumentException(fmt::format("The UTC date-time is out of range: {} ticks.", utcTicks));
    DateTimeOffset value;
    value._utcTicks = utcTicks;
    value._offsetTicks = offsetTicks;
    return value;
}

DateTimeOffset DateTimeOffset::UtcNow() { return FromUtcTicks(WallClock::UtcNowTicks(), 0); }

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(std::int64_t seconds) {
    if (seconds < MinUnixSeconds || seconds > MaxUnixSeconds)
        throw ArgumentException(fmt::format("Unix time out of range: {} seconds.", seconds));
    return FromUtcTicks(DateTime::UnixEpochTicks + seconds * DateTime::TicksPerSecond, 0);
}

std::int64_t DateTimeOffset::ToUnixTimeSeconds() const {
    // Ticks are never negative, so flooring only has to shift the epoch.
    return _utcTicks / DateTime::TicksPerSecond - DateTime::UnixEpochTicks / DateTime::TicksPerSecond;
}

DateTimeOffset DateTimeOffset::AddSeconds(std::int64_t seconds) const {
    constexpr std::int64_t maxSeconds = DateTime::MaxTicks / DateTime::TicksPerSecond;
    if (seconds < -maxSeconds || seconds > maxSeconds)
        throw ArgumentException(fmt::format("Adding {} seconds leaves the date-time range.", seconds));
    return FromUtcTicks(_utcTicks + seconds * DateTime::TicksPerSecond, _offsetTicks);
}

}  // namespace Platform
