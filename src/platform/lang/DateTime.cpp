/*
 * Converts between a count of 100-nanosecond ticks since 0001-01-01 and calendar fields, text,
 * local or UTC time, and a 64-bit binary form. Split turns ticks into fields for the accessors,
 * AddMonths and ToString; the field constructor goes the other way, and both rest on a pair of
 * day-count functions. ExactParser reads text by walking the format as ToString does, gathers the
 * fields, and checks them together at the end. The kind travels with the ticks and decides what
 * the conversions do.
 */
#include "platform/lang/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <ctime>

#include "platform/lang/DateTimeRoundTrip.h"
#include "platform/loop/WallClock.h"
#include "platform/object/Exceptions.h"
#include "platform/lang/AsciiText.h"

namespace Platform {

namespace {

// 1969 years of 365 days plus 477 leap days: 718,685 + 477.
constexpr std::int64_t DaysFrom0001To1970 = 719'162;
// In the binary form the low 62 bits hold ticks and the top two bits tell the kind.
constexpr std::uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr std::uint64_t UtcBit = 0x4000'0000'0000'0000;
constexpr std::uint64_t LocalBit = 0x8000'0000'0000'0000;
// Where a local time whose UTC instant falls before year 1 keeps its ticks.
constexpr std::int64_t TicksCeiling = 0x4000'0000'0000'0000;
constexpr const char* DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

// Days since 1970-01-01 of a civil date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March here, so January and February belong to the year before and the
    // leap day falls at the very end.
    y -= m <= 2;
    // An era is 400 years, always 146,097 days. Taking 399 off a negative year makes the division
    // round down instead of towards zero.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Five months from March on take 153 days (31+30+31+30+31), and the formula spreads them
    // without a table: 1 March gives 0, 1 April gives 155 / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719,468 is the distance from 0000-03-01 to 1970-01-01. For 1970-01-01 the year is 1969, era
    // 4, day 135,080 of the era: 584,388 + 135,080 - 719,468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days before dividing by 365, so the last day of a leap
    // cycle does not spill into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month number with March as 0. Day 306 of such a year gives 1532 / 153 = 10, which the lines
    // below turn into January of the next calendar year.
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table; callers check it first.
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Counts how often the character at pos repeats. The length of a run picks the form of a field, as
// in "M" against "MMMM". pos must lie inside the format.
std::size_t RunLength(std::string_view format, std::size_t pos) {
    std::size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return end - pos;
}

// value >= 0, written with at least minDigits digits.
void AppendPadded(std::string& out, std::int64_t value, std::size_t minDigits) {
    // Room enough: the largest 64-bit value has 19 digits.
    char digits[20];
    std::size_t count = 0;
    // Digits come out last first and are written back in reverse. The body runs at least once, so
    // 0 gives "0"; 5 with two digits gives "05".
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    if (minDigits > count) out.append(minDigits - count, '0');
    while (count > 0) out.push_back(digits[--count]);
}

// One or two letters give the number, three give the first three letters of the name, and more
// give the whole name.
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
        // A backslash makes the next character plain, so a quote can stand inside quoted text. A
        // format that ends right after it counts as unterminated.
        if (format[i] == '\\') {
            if (++i == format.size()) break;
        }
        out.push_back(format[i]);
    }
    throw ArgumentException(fmt::format("Unterminated quoted text in date-time format \"{}\".", format));
}

// Reads a text against a custom format, the specifiers of ToString.
class ExactParser {
public:
    ExactParser(std::string_view text, std::string_view format) : _text(text), _format(format) {}

    std::optional<DateTime> Run() {
        // pos walks the format, while _pos walks the text and moves on only by what was matched.
        for (std::size_t pos = 0; pos < _format.size();) {
            const char c = _format[pos];
            const std::size_t run = RunLength(_format, pos);
            if (c == '\'' || c == '"') {
                if (!Quoted(pos)) return std::nullopt;
                continue;
            }
            if (c == '\\') {
                if (pos + 1 == _format.size() || !Literal(_format[pos + 1])) return std::nullopt;
                pos += 2;
                continue;
            }
            if (!Specifier(c, run)) return std::nullopt;
            // A specifier uses up its whole run. Any other character is matched once per pass, so
            // two blanks in the format need two passes and two blanks in the text.
            pos += IsSpecifier(c) ? run : 1;
        }
        // Text left over after the format is used up is a mismatch.
        if (_pos != _text.size()) return std::nullopt;
        return Make();
    }

private:
    static bool IsSpecifier(char c) { return std::string_view("yMdhHmsft").find(c) != std::string_view::npos; }

    bool Specifier(char c, std::size_t run) {
        switch (c) {
            case 'y': {
                int value = 0;
                // A single "y" takes one or two digits; longer runs take exactly as many digits as
                // letters.
                if (!Number(run == 1 ? 1 : run, run == 1 ? 2 : run, value)) return false;
                // Two-digit years fall in 1950 to 2049: 49 gives 2049, 50 gives 1950.
                if (run <= 2) value += value <= 49 ? 2000 : 1900;
                return Set(_year, value);
            }
            case 'M': {
                int value = 0;
                // Name gives a position from 0, while months count from 1.
                if (run >= 3) return Name(MonthNames, 12, run == 3, value) && Set(_month, value + 1);
                return Digits(run, value) && Set(_month, value);
            }
            case 'd': {
                int value = 0;
                // The weekday does not choose a date; Make only checks it against the date found.
                if (run >= 3) return Name(DayNames, 7, run == 3, value) && Set(_dayOfWeek, value);
                return Digits(run, value) && Set(_day, value);
            }
            case 'h': {
                int value = 0;
                return Digits(run, value) && Set(_hour, value);
            }
            case 'H': {
                int value = 0;
                return Digits(run, value) && Set(_hour, value);
            }
            case 'm': {
                int value = 0;
                return Digits(run, value) && Set(_minute, value);
            }
            case 's': {
                int value = 0;
                return Digits(run, value) && Set(_second, value);
            }
            case 'f': {
                // A second has 10,000,000 ticks, so seven digits are the finest fraction there is.
                if (run > 7) return false;
                int value = 0;
                if (!Number(run, run, value)) return false;
                std::int64_t fraction = value;
                // Scales the digits up to ticks: "25" read with "ff" becomes 2,500,000, a quarter
                // of a second.
                for (std::size_t i = run; i < 7; ++i) fraction *= 10;
                return Set(_fraction, fraction);
            }
            case 't': return TimeMark(run);
            case 'F':
            case 'g':
            case 'K':
            case 'z': return false;  // not written by ToString either
            default: return Literal(c);
        }
    }

    // One or two digits for a single letter, exactly two for a doubled one.
    bool Digits(std::size_t run, int& value) { return run == 1 ? Number(1, 2, value) : Number(2, 2, value); }

    bool Number(std::size_t minDigits, std::size_t maxDigits, int& value) {
        value = 0;
        std::size_t count = 0;
        while (count < maxDigits && _pos < _text.size() && _text[_pos] >= '0' && _text[_pos] <= '9') {
            // Stops before the next digit could overflow an int: from 99,999,999 the result is at
            // most 999,999,999.
            if (value > 99'999'999) return false;
            value = value * 10 + (_text[_pos++] - '0');
            ++count;
        }
        return count >= minDigits;
    }

    // The longest of the names (or of their first three letters) that the text starts with.
    bool Name(const char* const* names, int count, bool abbreviated, int& index) {
        std::size_t best = 0;
        for (int i = 0; i < count; ++i) {
            std::string_view name = names[i];
            if (abbreviated) name = name.substr(0, 3);
            if (name.size() > best && StartsWithIgnoringCase(name)) {
                best = name.size();
                index = i;
            }
        }
        // When no name fits, best is 0, so the text position stays put and false is returned.
        _pos += best;
        return best > 0;
    }

    bool TimeMark(std::size_t run) {
        // A single "t" looks only at the first letter, A or P.
        const std::size_t length = run == 1 ? 1 : 2;
        for (int mark = 0; mark < 2; ++mark) {
            std::string_view name = std::string_view(mark == 0 ? "AM" : "PM").substr(0, length);
            if (StartsWithIgnoringCase(name)) {
                _pos += length;
                return Set(_timeMark, mark);
            }
        }
        return false;
    }

    bool StartsWithIgnoringCase(std::string_view name) const {
        // Near the end of the text the piece is shorter than the name, so the comparison fails
        // instead of reading past the end.
        return AsciiText::EqualsIgnoringCase(_text.substr(_pos, name.size()), name);
    }

    bool Literal(char c) {
        if (_pos >= _text.size() || _text[_pos] != c) return false;
        ++_pos;
        return true;
    }

    // Matches the text against a quoted part of the format, with the same escape rule as
    // AppendQuoted. pos moves past the closing quote only on success.
    bool Quoted(std::size_t& pos) {
        const char quote = _format[pos];
        for (std::size_t i = pos + 1; i < _format.size(); ++i) {
            if (_format[i] == quote) {
                pos = i + 1;
                return true;
            }
            if (_format[i] == '\\' && ++i == _format.size()) return false;
            if (!Literal(_format[i])) return false;
        }
        return false;  // unterminated
    }

    // A specifier met twice must read the same both times.
    template <typename T>
    static bool Set(T& field, T value) {
        // -1 stands for a field not read yet. With "MM MMMM" the text "05 June" fails here,
        // because 5 and 6 disagree.
        if (field != -1 && field != value) return false;
        field = value;
        return true;
    }

    std::optional<DateTime> Make() {
        // With no date at all, today is taken; a year alone means its first of January. Otherwise
        // a missing year is the current one, and a missing month or day is 1.
        if (_year == -1 || _month == -1 || _day == -1) {
            // The clock is read once, so the filled-in parts belong to the same day even around
            // midnight.
            const DateTime today = DateTime::Now();
            if (_month == -1 && _day == -1) {
                if (_year == -1) {
                    _year = today.Year();
                    _month = today.Month();
                    _day = today.Day();
                } else {
                    _month = _day = 1;
                }
            } else {
                if (_year == -1) _year = today.Year();
                if (_month == -1) _month = 1;
                if (_day == -1) _day = 1;
            }
        }
        int hour = _hour == -1 ? 0 : _hour;
        if (_timeMark == 0) {
            if (hour > 12) return std::nullopt;
            // 12 AM is midnight, hour 0.
            if (hour == 12) hour = 0;
        } else if (_timeMark == 1 && hour < 12) {
            // 3 PM becomes 15, while 12 PM stays 12, noon.
            hour += 12;
        }
        const int minute = _minute == -1 ? 0 : _minute;
        const int second = _second == -1 ? 0 : _second;
        // The fields are checked before the constructor sees them, so impossible dates such as 30
        // February give no result instead of an exception. The month is tested before DaysInMonth
        // uses it as an index.
        if (_year < 1 || _year > 9999 || _month < 1 || _month > 12 || _day < 1 || _day > DaysInMonth(_year, _month) ||
            hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
        DateTime result(DateTime(_year, _month, _day, hour, minute, second).Ticks() + (_fraction == -1 ? 0 : _fraction));
        // Day 0 was a Monday and Sunday is numbered 0, hence the + 1. A text whose weekday does
        // not fit its date is refused.
        if (_dayOfWeek != -1 && _dayOfWeek != (result.Ticks() / DateTime::TicksPerDay + 1) % 7) return std::nullopt;
        return result;
    }

    std::string_view _text;
    std::string_view _format;
    std::size_t _pos = 0;
    // Valid values are never negative, which leaves -1 free to mean "not read".
    int _year = -1, _month = -1, _day = -1, _dayOfWeek = -1, _hour = -1, _minute = -1, _second = -1;
    int _timeMark = -1;  // 0 AM, 1 PM
    std::int64_t _fraction = -1;
};

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) throw ArgumentException(fmt::format("Ticks out of range: {}", ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind) {
    // The order matters: DaysInMonth indexes a table by month, so the month's range has to be
    // tested before the day's.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        throw ArgumentException(fmt::format("Not a valid date-time: {}-{}-{} {}:{}:{}.{}", year, month, day, hour,
                                            minute, second, millisecond));
    std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysFrom0001To1970;
    // The time is first brought to seconds: 01:02:03 is (1 * 60 + 2) * 60 + 3 = 3,723.
    _ticks =
        days * TicksPerDay + ((hour * 60 + minute) * 60 + second) * TicksPerSecond + millisecond * TicksPerMillisecond;
}

DateTime DateTime::UtcNow() { return DateTime(WallClock::UtcNowTicks(), DateTimeKind::Utc); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::ToLocalTime() const {
    // A local time comes back as it is; an Unspecified one is read as UTC here, whereas
    // ToUniversalTime reads it as local.
    if (_kind == DateTimeKind::Local) return *this;
    std::time_t seconds = static_cast<std::time_t>((_ticks - UnixEpochTicks) / TicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the offset in force at that moment, summer time included. It is added to the
    // full ticks, so the fraction of a second is kept.
    return DateTime(_ticks + static_cast<std::int64_t>(local.tm_gmtoff) * TicksPerSecond, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    const std::int64_t ticks = _ticks - DateTimeRoundTrip::LocalOffsetTicks(*this);
    // Near either end of the range the offset can push the instant outside it: 01:00 on 0001-01-01
    // in a zone two hours ahead of UTC becomes 0 instead of throwing.
    return DateTime(std::clamp<std::int64_t>(ticks, 0, MaxTicks), DateTimeKind::Utc);
}

DateTime DateTime::Add(TimeSpan length) const {
    const std::int64_t step = length.Ticks();
    // The limits are compared before the sum is made, so a result outside the range throws and is
    // never computed.
    if ((step > 0 && _ticks > MaxTicks - step) || (step < 0 && _ticks < -step))
        throw ArgumentOutOfRangeException(fmt::format(
            "The added or subtracted value results in an un-representable DateTime: {} + {} ticks", _ticks, step));
    return DateTime(_ticks + step, _kind);
}

// Breaks the ticks into whole days, which CivilFromDays turns into a date, and the ticks within
// the day, which give the time. The fraction stays in ticks, 0 to 9,999,999.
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

DateTime DateTime::AddMonths(int months) const {
    const Parts parts = Split();
    // Months are counted in one line from year 0, so carrying over years needs no loop. 2024-01
    // plus 1 is 24,288 + 1 = 24,289, which splits into year 2024 and month 2.
    const std::int64_t index = static_cast<std::int64_t>(parts.year) * 12 + (parts.month - 1) + months;
    // Rounds down for negative counts as well, so the month below stays within 1 to 12 before the
    // year is refused.
    const std::int64_t year = index >= 0 ? index / 12 : (index - 11) / 12;
    const int month = static_cast<int>(index - year * 12) + 1;
    if (year < 1 || year > 9999) throw ArgumentException("AddMonths leaves the years 1 to 9999");
    // The day is cut to the length of the new month: 31 January 2024 plus one month gives 29
    // February.
    const int day = std::min(parts.day, DaysInMonth(static_cast<int>(year), month));
    const std::int64_t timeOfDay = _ticks % TicksPerDay;
    return DateTime(DateTime(static_cast<int>(year), month, day).Ticks() + timeOfDay, _kind);
}

// Each of these accessors splits the whole tick count again, so code that needs several fields
// does less work with one Split.
int DateTime::Year() const { return Split().year; }
int DateTime::Month() const { return Split().month; }
int DateTime::Day() const { return Split().day; }
int DateTime::Hour() const { return Split().hour; }
int DateTime::Minute() const { return Split().minute; }
int DateTime::Second() const { return Split().second; }
int DateTime::Millisecond() const { return static_cast<int>(Split().fraction / TicksPerMillisecond); }

// Walks the format one run at a time; the letter picks the field and the run length its form.
// Characters with no meaning of their own are copied.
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
                // One or two letters keep only the year within its century: 2005 gives "5" or
                // "05". Longer runs pad the full year.
                if (run <= 2)
                    AppendPadded(out, p.year % 100, run);
                else
                    AppendPadded(out, p.year, run);
                break;
            case 'M': AppendNumberOrName(out, p.month, run, MonthNames[p.month - 1]); break;
            case 'd': AppendNumberOrName(out, p.day, run, DayNames[p.dayOfWeek]); break;
            // The twelve-hour clock has no 0: hours 0 and 12 both give 12, and 13 gives 1.
            case 'h': AppendPadded(out, p.hour % 12 == 0 ? 12 : p.hour % 12, run > 1 ? 2 : 1); break;
            case 'H': AppendPadded(out, p.hour, run > 1 ? 2 : 1); break;
            case 'm': AppendPadded(out, p.minute, run > 1 ? 2 : 1); break;
            case 's': AppendPadded(out, p.second, run > 1 ? 2 : 1); break;
            case 'f': {
                if (run > 7) throw ArgumentException(fmt::format("Too many 'f' in date-time format \"{}\".", format));
                std::int64_t divisor = 1;
                // Keeps the leading digits and cuts the rest without rounding: 2,567,890 ticks
                // with "ff" are divided by 100,000 and give "25".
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
            // AppendQuoted already returns the place after the closing quote, so the step by run
            // at the end of the loop must be skipped.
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

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format) {
    // An empty format would otherwise accept an empty text and yield today's date.
    if (format.empty()) return std::nullopt;
    return ExactParser(text, format).Run();
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
    std::optional<DateTime> result = TryParseExact(text, format);
    if (!result)
        throw FormatException(fmt::format("String '{}' was not recognized as a valid DateTime in format \"{}\".", text, format));
    return *result;
}

std::int64_t DateTime::ToBinary() const {
    if (_kind == DateTimeKind::Local) {
        // A local time is stored as its UTC instant, so that reading it under another time zone
        // gives the same moment on that clock.
        std::int64_t stored = _ticks - DateTimeRoundTrip::LocalOffsetTicks(*this);
        // An instant before year 1 would be negative and spill into the kind bits. Adding 2^62
        // keeps it within the low 62 bits, just under the ceiling.
        if (stored < 0) stored += TicksCeiling;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | LocalBit);
    }
    // An Unspecified time leaves both kind bits clear, so its binary form is the plain tick count.
    return _kind == DateTimeKind::Utc ? static_cast<std::int64_t>(static_cast<std::uint64_t>(_ticks) | UtcBit) : _ticks;
}

DateTime DateTime::FromBinary(std::int64_t data) {
    const auto bits = static_cast<std::uint64_t>(data);
    auto ticks = static_cast<std::int64_t>(bits & TicksMask);
    // The local bit is looked at first; when it is set, the UTC bit is ignored.
    if ((bits & LocalBit) == 0)
        return DateTime(ticks, (bits & UtcBit) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    // A local time: its UTC instant, back in the device's clock.
    if (ticks > TicksCeiling - TicksPerDay) ticks -= TicksCeiling;
    // Only the value used to look up the offset is clamped; ticks itself keeps its true value,
    // which may be negative here.
    const std::int64_t offset = DateTimeRoundTrip::UtcOffsetTicks(std::clamp<std::int64_t>(ticks, 0, MaxTicks));
    ticks += offset;
    // If the offset now differs from the one at writing, the local time may still fall before year
    // 1. It is moved up a day, which keeps its time of day: one hour before the start becomes
    // 23:00 on 0001-01-01.
    if (ticks < 0) ticks += TicksPerDay;
    if (ticks < 0 || ticks > MaxTicks) throw ArgumentException(fmt::format("Bad binary date-time data: {}", data));
    return DateTime(ticks, DateTimeKind::Local);
}

}  // namespace Platform
