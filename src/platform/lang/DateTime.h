#pragma once
// A date and time as the system's language library keeps it: ticks of 100 ns since
// 0001-01-01 00:00:00 (proleptic Gregorian calendar) and a kind telling whether the value is UTC,
// local time or unspecified. Texts are made with the invariant culture.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/lang/TimeSpan.h"

namespace Platform {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;
    // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    // 1970-01-01 00:00:00
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Throws ArgumentException when ticks lie outside 0..MaxTicks.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws ArgumentException for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The wall clock's time (loop/WallClock.h): the system's, or the manual clock's virtual time
    // while an engine runs on it.
    static DateTime UtcNow();
    // UtcNow in the device's local time, kind Local.
    static DateTime Now();
    // This instant in the device's local time (zone of the process, TZ), kind Local; a local time
    // is returned as it is, an unspecified one is taken as UTC.
    DateTime ToLocalTime() const;
    // This instant in UTC, kind Utc; a UTC time is returned as it is, a local or unspecified one
    // is taken as the device's local clock time (its offset at that clock time). Kept within
    // 0..MaxTicks.
    DateTime ToUniversalTime() const;
    // The same time of day that many months later (earlier for a negative count), the day cut to
    // the last of a shorter month (March 31 less one month is February 28 or 29); same kind.
    // Throws ArgumentException when the result lies outside the years 1 to 9999.
    DateTime AddMonths(int months) const;
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(_ticks - _ticks % TicksPerDay, _kind); }

    // 0001-01-01 00:00:00, unspecified: the earliest date-time.
    static DateTime MinValue() { return DateTime(); }

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 Sunday to 6 Saturday.
    int DayOfWeek() const { return static_cast<int>((_ticks / TicksPerDay + 1) % 7); }

    // Custom format specifiers: y..yyyyy, M, MM, MMM, MMMM, d, dd, ddd, dddd, h, hh, H, HH, m, mm,
    // s, ss, f..fffffff, t, tt; text in '...' or "..." and a character after \ are literal, as is
    // every other character. The one-letter standard formats are not supported: "d" is the day.
    // Throws ArgumentException for an unsupported specifier (F, g, K, z) or a malformed format.
    std::string ToString(std::string_view format) const;

    // Reads a text written in format exactly, with the specifiers of ToString: "y" and "yy" a
    // two-digit year (00 to 49 in this century, 50 to 99 in the last; "y" takes one digit too),
    // three or more "y" exactly that many digits, "M", "d", "h", "H", "m", "s" one or two digits
    // and doubled exactly two, "MMM"/"MMMM" and "ddd"/"dddd" the names in any case (a day name
    // must fit the date), "f".."fffffff" exactly that many digits, "t"/"tt" the first letter or
    // both of "AM"/"PM" in any case; every other character, quoted text and escaped characters
    // must be there as they stand, and nothing may follow. A date left out is today's (a year
    // alone gives its first of January); the kind is Unspecified. None for a text that does not
    // match, a date that does not exist or a malformed format.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);
    // The same; throws FormatException where TryParseExact gives none.
    static DateTime ParseExact(std::string_view text, std::string_view format);

    // The same kind, moved by the length; ArgumentOutOfRangeException when the result would lie
    // outside 0..MaxTicks.
    DateTime Add(TimeSpan length) const;
    DateTime operator+(TimeSpan length) const { return Add(length); }
    DateTime operator-(TimeSpan length) const { return Add(-length); }
    // The length between the two clock readings, whatever their kinds (as the language library
    // subtracts them).
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }
    // Compared by ticks alone, whatever their kinds.
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

    // The 64-bit form: bits 0 to 61 the ticks, bits 62 and 63 the kind (0 unspecified, 1 UTC); a
    // local time is kept as the ticks of the same instant in UTC with bit 63 set, so the number
    // is negative.
    std::int64_t ToBinary() const;
    // Back from the 64-bit form; a local time comes back in the device's local time. Throws
    // ArgumentException when the ticks it holds lie outside 0..MaxTicks.
    static DateTime FromBinary(std::int64_t data);

private:
    struct Parts {
        int year, month, day, hour, minute, second, dayOfWeek;
        std::int64_t fraction;  // ticks within the second
    };
    Parts Split() const;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Platform
