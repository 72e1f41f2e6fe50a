#include "platform/lang/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/lang/NumberParse.h"

namespace Platform::FloatText {

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Skips the digits at pos; how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    return pos - start;
}

// digits[.digits] or .digits, then an optional exponent: what the invariant float form allows
// after the sign.
bool IsPlainNumber(std::string_view text) {
    std::size_t pos = 0;
    std::size_t digits = SkipDigits(text, pos);
    if (pos < text.size() && text[pos] == '.') digits += SkipDigits(text, ++pos);
    if (digits == 0) return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        if (SkipDigits(text, pos) == 0) return false;
    }
    return pos == text.size();
}

// Digits kept in fixed notation for large values: the language's default precision per width.
constexpr int SinglePrecision = 9;
constexpr int DoublePrecision = 15;

// Longest text: sign, 17 digits, point, "E-308": well under this.
constexpr std::size_t BufferSize = MaxLength;

// Writes the text of value into out (BufferSize bytes); returns its length.
template <typename Real>
std::size_t Format(Real value, int precision, char* out) {
    char* p = out;
    if (std::isnan(value)) return static_cast<std::size_t>(std::copy_n("NaN", 3, p) - out);
    if (std::signbit(value)) *p++ = '-';
    if (std::isinf(value)) return static_cast<std::size_t>(std::copy_n("Infinity", 8, p) - out);
    if (value == 0) {
        *p++ = '0';
        return static_cast<std::size_t>(p - out);
    }
    // The shortest round-trip digits in scientific form: "d.ddde+XX".
    char scientific[BufferSize];
    auto result = std::to_chars(scientific, scientific + BufferSize, std::fabs(value), std::chars_format::scientific);
    char digits[BufferSize];
    std::size_t count = 0;
    const char* c = scientific;
    for (; *c != 'e'; ++c)
        if (*c != '.') digits[count++] = *c;
    while (count > 1 && digits[count - 1] == '0') --count;
    // The exponent: "e", a sign, two or three digits.
    int exponent = 0;
    for (const char* digit = c + 2; digit < result.ptr; ++digit) exponent = exponent * 10 + (*digit - '0');
    if (c[1] == '-') exponent = -exponent;
    const int scale = exponent + 1;  // the decimal point sits after `scale` digits
    const int digitCount = static_cast<int>(count);

    if (scale > std::max(digitCount, precision) || scale < -3) {
        *p++ = digits[0];
        if (count > 1) {
            *p++ = '.';
            p = std::copy(digits + 1, digits + count, p);
        }
        *p++ = 'E';
        *p++ = exponent < 0 ? '-' : '+';
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) *p++ = '0';
        p = std::to_chars(p, out + BufferSize, magnitude).ptr;
    } else if (scale <= 0) {
        *p++ = '0';
        *p++ = '.';
        p = std::fill_n(p, -scale, '0');
        p = std::copy(digits, digits + count, p);
    } else if (scale >= digitCount) {
        p = std::copy(digits, digits + count, p);
        p = std::fill_n(p, scale - digitCount, '0');
    } else {
        p = std::copy(digits, digits + scale, p);
        *p++ = '.';
        p = std::copy(digits + scale, digits + count, p);
    }
    return static_cast<std::size_t>(p - out);
}

template <typename Real>
std::string Text(Real value, int precision) {
    char buffer[BufferSize];
    return std::string(buffer, Format(value, precision, buffer));
}

}  // namespace

std::string ToString(float value) { return Text(value, SinglePrecision); }
std::string ToString(double value) { return Text(value, DoublePrecision); }
std::size_t WriteTo(char* out, float value) { return Format(value, SinglePrecision, out); }
std::size_t WriteTo(char* out, double value) { return Format(value, DoublePrecision, out); }

std::optional<float> TryParse(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!IsPlainNumber(text)) return std::nullopt;
    // Past the double range the number reader gives an infinity or zero.
    const double value = NumberParse::TryParseDouble(text, NumberStyles::Float).value_or(0.0);
    const float magnitude = value > std::numeric_limits<float>::max() ? std::numeric_limits<float>::infinity()
                                                                      : static_cast<float>(value);
    return negative ? -magnitude : magnitude;
}

}  // namespace Platform::FloatText
