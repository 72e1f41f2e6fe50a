#include "platform/lang/DateTime.h"

#include <fmt/format.h>

#include <ctime>

#include "platform/loop/WallClock.h"
#include "platform/object/Exceptions.h"

namespace Platform {

namespace {

constexpr std::int64_t DaysFrom0001To1970 = 719'162;
constexpr const char* DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

// Days since 1970-01-01 of a civil date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

std::size_t RunLength(std::string_view format, std::size_t pos) {
    std::size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return end - pos;
}

// value >= 0, written with at least minDigits digits.
void AppendPadded(std::string& out, std::int64_t value, std::size_t minDigits) {
    char digits[20];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    if (minDigits > count) out.append(minDigits - count, '0');
    while (count > 0) out.push_back(digits[--count]);
}

void AppendNumberOrName(std::string& out, int value, std::size_t run, const char* name) {
    if (run <= 2)
        AppendPadded(out, value, run);
    else if (run == 3)
        out.append(name, 3);
    else
        out.append(name);
}

// Appends the quoted text starting after the quote at format[pos]; returns the position after the
// closing quote.
std::size_t AppendQuoted(std::string& out, std::string_view format, std::size_t pos) {
    const char quote = format[pos];
    for (std::size_t i = pos + 1; i < format.size(); ++i) {
        if (format[i] == quote) return i + 1;
        if (format[i] == '\\') {
            if (++i == format.size()) break;
        }
        out.push_back(format[i]);
    }
    throw ArgumentException(fmt::format("Unterminated quoted text in date-time format \"{}\".", format));
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) throw ArgumentException(fmt::format("Ticks out of range: {}", ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        throw ArgumentException(fmt::format("Not a valid date-time: {}-{}-{} {}:{}:{}.{}", year, month, day, hour,
                                            minute, second, millisecond));
    std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysFrom0001To1970;
    _ticks =
        days * TicksPerDay + ((hour * 60 + minute) * 60 + second) * TicksPerSecond + millisecond * TicksPerMillisecond;
}

DateTime DateTime::UtcNow() { return DateTime(WallClock::UtcNowTicks(), DateTimeKind::Utc); }

DateTime DateTime::Now() {
    DateTime utc = UtcNow();
    std::time_t seconds = static_cast<std::time_t>((utc._ticks - UnixEpochTicks) / TicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    return DateTime(utc._ticks + static_cast<std::int64_t>(local.tm_gmtoff) * TicksPerSecond, DateTimeKind::Local);
}

DateTime::Parts DateTime::Split() const {
    Parts p{};
    std::int64_t days = _ticks / TicksPerDay;
    std::int64_t inDay = _ticks % TicksPerDay;
    CivilFromDays(days - DaysFrom0001To1970, p.year, p.month, p.day);
    p.dayOfWeek = static_cast<int>((days + 1) % 7);  // 0001-01-01 was a Monday
    std::int64_t seconds = inDay / TicksPerSecond;
    p.hour = static_cast<int>(seconds / 3600);
    p.minute = static_cast<int>(seconds / 60 % 60);
    p.second = static_cast<int>(seconds % 60);
    p.fraction = inDay % TicksPerSecond;
    return p;
}

int DateTime::Year() const { return Split().year; }
int DateTime::Month() const { return Split().month; }
int DateTime::Day() const { return Split().day; }
int DateTime::Hour() const { return Split().hour; }
int DateTime::Minute() const { return Split().minute; }
int DateTime::Second() const { return Split().second; }
int DateTime::Millisecond() const { return static_cast<int>(Split().fraction / TicksPerMillisecond); }

std::string DateTime::ToString(std::string_view format) const {
    const Parts p = Split();
    std::string out;
    out.reserve(format.size() + 8);
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos];
        const std::size_t run = RunLength(format, pos);
        switch (c) {
            case 'y':
                if (run <= 2)
                    AppendPadded(out, p.year % 100, run);
                else
                    AppendPadded(out, p.year, run);
                break;
            case 'M': AppendNumberOrName(out, p.month, run, MonthNames[p.month - 1]); break;
            case 'd': AppendNumberOrName(out, p.day, run, DayNames[p.dayOfWeek]); break;
            case 'h': AppendPadded(out, p.hour % 12 == 0 ? 12 : p.hour % 12, run > 1 ? 2 : 1); break;
            case 'H': AppendPadded(out, p.hour, run > 1 ? 2 : 1); break;
            case 'm': AppendPadded(out, p.minute, run > 1 ? 2 : 1); break;
            case 's': AppendPadded(out, p.second, run > 1 ? 2 : 1); break;
            case 'f': {
                if (run > 7) throw ArgumentException(fmt::format("Too many 'f' in date-time format \"{}\".", format));
                std::int64_t divisor = 1;
                for (std::size_t i = run; i < 7; ++i) divisor *= 10;
                AppendPadded(out, p.fraction / divisor, run);
                break;
            }
            case 't': out.append(p.hour < 12 ? "AM" : "PM", run > 1 ? 2 : 1); break;
            case 'F':
            case 'g':
            case 'K':
            case 'z':
                throw ArgumentException(
                    fmt::format("Unsupported specifier '{}' in date-time format \"{}\".", c, format));
            case '\'':
            case '"': pos = AppendQuoted(out, format, pos); continue;
            case '\\':
                if (pos + 1 == format.size())
                    throw ArgumentException(fmt::format("Date-time format \"{}\" ends with an escape.", format));
                out.push_back(format[pos + 1]);
                pos += 2;
                continue;
            default: out.append(run, c); break;
        }
        pos += run;
    }
    return out;
}

}  // namespace Platform
