/*
 * Scales and rounds numbers to integers, then writes those integers as decimal text. Keeping the
 * two steps apart lets callers compare the rounded values and see whether the visible text would
 * differ.
 */
#include "sdk/admin/DevelopmentMonitoringNumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Velmo::Ostrel::Admin {

std::int64_t DevelopmentMonitoringNumberFormat::RoundHalfToEven(double value) {
    if (std::isnan(value)) return 0;
    // Just below the largest 64-bit integer, about 9.22e18, so that the cast stays defined for
    // huge and infinite values.
    constexpr double limit = 9.0e18;
    // Under the default rounding mode a tie goes to the even neighbor: 2.5 gives 2 and 3.5 gives
    // 4.
    const double rounded = std::nearbyint(std::clamp(value, -limit, limit));
    return static_cast<std::int64_t>(rounded);
}

int DevelopmentMonitoringNumberFormat::QuantizeDisplayPercent(double value, int max) {
    if (std::isnan(value)) value = 0;
    return static_cast<int>(RoundHalfToEven(std::clamp(value, 0.0, static_cast<double>(max))));
}

std::int64_t DevelopmentMonitoringNumberFormat::QuantizeMillisecondsTenths(double milliseconds) {
    // -1 is the mark that AppendMilliseconds writes as "n/a". A small positive time such as 0.04
    // ms rounds to 0 tenths and still shows as "0.0".
    return milliseconds <= 0 || std::isnan(milliseconds) ? -1 : QuantizeTenths(milliseconds);
}

void DevelopmentMonitoringNumberFormat::AppendInteger(std::string& text, std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

void DevelopmentMonitoringNumberFormat::AppendFixedPoint(std::string& text, std::int64_t scaled, int decimals) {
    const std::int64_t divisor = decimals == 2 ? 100 : 10;
    // The sign is written apart because the whole part can be 0: -5 tenths must read "-0.5".
    if (scaled < 0) text += '-';
    // Negating as unsigned also works for the smallest 64-bit value, which has no positive
    // counterpart.
    const std::uint64_t magnitude = scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    AppendInteger(text, static_cast<std::int64_t>(magnitude / static_cast<std::uint64_t>(divisor)));
    text += '.';
    const int remainder = static_cast<int>(magnitude % static_cast<std::uint64_t>(divisor));
    // Hundredths need their leading zero: 305 is 3 and 5, written "3.05" and not "3.5".
    if (decimals == 2 && remainder < 10) text += '0';
    AppendInteger(text, remainder);
}

void DevelopmentMonitoringNumberFormat::AppendMilliseconds(std::string& text, std::int64_t tenths) {
    if (tenths < 0) {
        text += "n/a";
        return;
    }
    AppendFixedPoint(text, tenths, 1);
}

}  // namespace Velmo::Ostrel::Admin
