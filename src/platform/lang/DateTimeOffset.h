#pragma once
// A date and time with its offset from UTC, as the system's language library keeps it: the clock
// time at that offset and the offset, whole minutes within +-14 hours. Two values are equal when
// they name the same instant, whatever their offsets.

#include <cstdint>

#include "platform/lang/DateTime.h"

namespace Platform {

class DateTimeOffset {
public:
    static constexpr std::int64_t TicksPerMinute = 60 * DateTime::TicksPerSecond;
    static constexpr std::int64_t MaxOffsetTicks = 14 * 60 * TicksPerMinute;

    // 0001-01-01 00:00:00 +00:00.
    constexpr DateTimeOffset() = default;
    // The clock time's kind is not looked at. Throws ArgumentException for an offset that is not
    // whole minutes within +-14 hours, or when the UTC instant leaves DateTime's range.
    explicit DateTimeOffset(const DateTime& clockTime, std::int64_t offsetTicks = 0);

    // The wall clock's time (loop/WallClock.h), offset 0.
    static DateTimeOffset UtcNow();
    // Offset 0. Throws ArgumentException outside 0001-01-01 to 9999-12-31.
    static DateTimeOffset FromUnixTimeSeconds(std::int64_t seconds);

    // The clock time at the offset, kind Unspecified.
    DateTime ClockDateTime() const { return DateTime(_utcTicks + _offsetTicks); }
    DateTime UtcDateTime() const { return DateTime(_utcTicks, DateTimeKind::Utc); }
    std::int64_t UtcTicks() const { return _utcTicks; }
    std::int64_t OffsetTicks() const { return _offsetTicks; }
    // Whole seconds since 1970-01-01 00:00:00 UTC, rounded down.
    std::int64_t ToUnixTimeSeconds() const;

    // Same offset. Throws ArgumentException when the result leaves DateTime's range.
    DateTimeOffset AddSeconds(std::int64_t seconds) const;

    friend bool operator==(const DateTimeOffset& a, const DateTimeOffset& b) { return a._utcTicks == b._utcTicks; }

private:
    static DateTimeOffset FromUtcTicks(std::int64_t utcTicks, std::int64_t offsetTicks);

    std::int64_t _utcTicks = 0;
    std::int64_t _offsetTicks = 0;
};

}  // namespace Platform
