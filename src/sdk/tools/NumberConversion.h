#pragma once
// The library's conversions of reals to narrower numbers, each defined for every input, NaN and
// the infinities included.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace Velmo::Ostrel::Tools::NumberConversion {

// 2 to the number of value bits of Int: the first real past its largest value.
template <std::integral Int>
constexpr double UpperBound() {
    return std::ldexp(1.0, std::numeric_limits<Int>::digits);
}

// Whether a whole real lies in Int's range.
template <std::integral Int>
bool Fits(double whole) {
    const double lower = std::numeric_limits<Int>::is_signed ? -UpperBound<Int>() : 0.0;
    return whole >= lower && whole < UpperBound<Int>();
}

// Truncated toward zero and saturated to Int's range, the way the accessors of a real value
// convert it: NaN gives 0 and positive infinity, as on the original platform, the smallest value.
template <std::integral Int>
Int TruncateSaturating(double value) {
    if (std::isnan(value)) return 0;
    if (std::isinf(value)) return std::numeric_limits<Int>::min();
    const double whole = std::trunc(value);
    if (Fits<Int>(whole)) return static_cast<Int>(whole);
    return whole > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

// Rounded to the nearest integer, halves to the even neighbour; none when NaN or out of range.
template <std::integral Int>
std::optional<Int> RoundHalfToEven(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    if (!Fits<Int>(whole)) return std::nullopt;
    return static_cast<Int>(whole);
}

// An integer when it fits Int, else none.
template <std::integral Int, std::integral From>
std::optional<Int> Narrow(From value) {
    if (!std::in_range<Int>(value)) return std::nullopt;
    return static_cast<Int>(value);
}

// The nearest float; past the float range an infinity of the same sign.
float ToFloat(double value);

}  // namespace Velmo::Ostrel::Tools::NumberConversion
