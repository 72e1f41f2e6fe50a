#include "platform/lang/DateTimeRoundTrip.h"

#include <fmt/format.h>

#include <ctime>

#include "platform/object/Exceptions.h"

namespace Platform::DateTimeRoundTrip {

namespace {

constexpr std::int64_t TicksPerMinute = 60 * DateTime::TicksPerSecond;
constexpr std::string_view SecondsFormat = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";

void AppendFraction(std::string& out, std::int64_t fraction) {
    if (fraction == 0) return;
    std::string digits = fmt::format("{:07}", fraction);
    digits.erase(digits.find_last_not_of('0') + 1);
    out.append(".").append(digits);
}

void AppendZone(std::string& out, const DateTime& value) {
    switch (value.Kind()) {
        case DateTimeKind::Utc: out.push_back('Z'); break;
        case DateTimeKind::Local: {
            std::int64_t minutes = LocalOffsetTicks(value) / TicksPerMinute;
            char sign = minutes < 0 ? '-' : '+';
            if (minutes < 0) minutes = -minutes;
            fmt::format_to(std::back_inserter(out), "{}{:02}:{:02}", sign, minutes / 60, minutes % 60);
            break;
        }
        case DateTimeKind::Unspecified: break;
    }
}

// Reads the fixed-width digits at text[pos..pos+count) or fails.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    int Digits(std::size_t count) {
        int value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (_pos >= _text.size() || _text[_pos] < '0' || _text[_pos] > '9') Fail();
            value = value * 10 + (_text[_pos++] - '0');
        }
        return value;
    }
    void Expect(char c) {
        if (!Accept(c)) Fail();
    }
    bool Accept(char c) {
        if (_pos >= _text.size() || _text[_pos] != c) return false;
        ++_pos;
        return true;
    }
    // Up to seven digits as ticks; at least one.
    std::int64_t Fraction() {
        std::int64_t ticks = 0;
        int count = 0;
        while (_pos < _text.size() && _text[_pos] >= '0' && _text[_pos] <= '9' && count < 7) {
            ticks = ticks * 10 + (_text[_pos++] - '0');
            ++count;
        }
        if (count == 0) Fail();
        for (; count < 7; ++count) ticks *= 10;
        return ticks;
    }
    bool AtEnd() const { return _pos == _text.size(); }
    [[noreturn]] void Fail() const {
        throw FormatException(fmt::format("'{}' is not a round-trip date-time.", _text));
    }

private:
    std::string_view _text;
    std::size_t _pos = 0;
};

DateTime MakeClockTime(Reader& reader) {
    int year = reader.Digits(4);
    reader.Expect('-');
    int month = reader.Digits(2);
    reader.Expect('-');
    int day = reader.Digits(2);
    reader.Expect('T');
    int hour = reader.Digits(2);
    reader.Expect(':');
    int minute = reader.Digits(2);
    reader.Expect(':');
    int second = reader.Digits(2);
    std::int64_t fraction = reader.Accept('.') ? reader.Fraction() : 0;
    try {
        return DateTime(DateTime(year, month, day, hour, minute, second).Ticks() + fraction);
    } catch (const ArgumentException&) {
        reader.Fail();
    }
}

DateTime FromOffset(Reader& reader, const DateTime& clock, bool negative) {
    int hours = reader.Digits(2);
    reader.Expect(':');
    int minutes = reader.Digits(2);
    if (hours > 14 || minutes > 59) reader.Fail();
    std::int64_t offset = (hours * 60 + minutes) * TicksPerMinute * (negative ? -1 : 1);
    std::int64_t utc = clock.Ticks() - offset;
    try {
        return DateTime(utc + UtcOffsetTicks(utc), DateTimeKind::Local);
    } catch (const ArgumentException&) {
        reader.Fail();
    }
}

}  // namespace

std::int64_t UtcOffsetTicks(std::int64_t utcTicks) {
    auto seconds = static_cast<std::time_t>((utcTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
}

std::int64_t LocalOffsetTicks(const DateTime& localTime) {
    std::int64_t guess = localTime.Ticks() - UtcOffsetTicks(localTime.Ticks());
    return UtcOffsetTicks(guess);
}

std::string ToString(const DateTime& value) {
    std::string out = value.ToString(SecondsFormat);
    AppendFraction(out, value.Ticks() % DateTime::TicksPerSecond);
    AppendZone(out, value);
    return out;
}

DateTime Parse(std::string_view text) {
    Reader reader(text);
    DateTime clock = MakeClockTime(reader);
    DateTime result = clock;
    if (reader.Accept('Z')) {
        result = DateTime(clock.Ticks(), DateTimeKind::Utc);
    } else if (reader.Accept('+')) {
        result = FromOffset(reader, clock, false);
    } else if (reader.Accept('-')) {
        result = FromOffset(reader, clock, true);
    }
    if (!reader.AtEnd()) reader.Fail();
    return result;
}

}  // namespace Platform::DateTimeRoundTrip
