#include "platform/lang/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

#include <fmt/format.h>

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


// At most this many significant digits keep the fixed notation for large values.
constexpr int SinglePrecision = 9;

struct Digits {
    std::string digits;  // significant digits, no leading or trailing zeros
    int scale = 0;       // position of the decimal point after the first `scale` digits
};

// The shortest round-trip digits of a finite, non-zero magnitude.
Digits ShortestDigits(float magnitude) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::size_t e = text.find('e');
    Digits out;
    for (char c : text.substr(0, e))
        if (c != '.') out.digits.push_back(c);
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    out.scale = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    return out;
}

std::string Scientific(const Digits& d) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    int exponent = d.scale - 1;
    return text + fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
}

std::string Fixed(const Digits& d) {
    int count = static_cast<int>(d.digits.size());
    if (d.scale <= 0) return "0." + std::string(static_cast<std::size_t>(-d.scale), '0') + d.digits;
    if (d.scale >= count) return d.digits + std::string(static_cast<std::size_t>(d.scale - count), '0');
    auto point = static_cast<std::size_t>(d.scale);
    return d.digits.substr(0, point) + "." + d.digits.substr(point);
}

}  // namespace

std::string ToString(float value) {
    if (std::isnan(value)) return "NaN";
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "Infinity";
    if (value == 0.0f) return sign + "0";
    Digits d = ShortestDigits(std::fabs(value));
    int maxDigits = std::max(static_cast<int>(d.digits.size()), SinglePrecision);
    bool scientific = d.scale > maxDigits || d.scale < -3;
    return sign + (scientific ? Scientific(d) : Fixed(d));
}

std::optional<float> TryParse(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!IsPlainNumber(text)) return std::nullopt;
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return std::nullopt;
    const float magnitude = value > std::numeric_limits<float>::max() ? std::numeric_limits<float>::infinity()
                                                                      : static_cast<float>(value);
    return negative ? -magnitude : magnitude;
}


}  // namespace Platform::FloatText
