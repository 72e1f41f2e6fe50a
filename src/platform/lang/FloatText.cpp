#include "platform/lang/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

namespace Platform::FloatText {

namespace {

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

}  // namespace Platform::FloatText
