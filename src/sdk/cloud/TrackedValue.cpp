/*
 * Writes the float as text and parses that text back as a double; a value that is not finite is
 * widened directly.
 */
#include "sdk/cloud/TrackedValue.h"

#include <charconv>
#include <cmath>

#include "platform/lang/FloatText.h"

namespace Velmo::Ostrel::Tools::Cloud::TrackedValue {

JsonObject ToJson(float value) {
    if (!std::isfinite(value)) return JsonObject(static_cast<double>(value));
    char text[Platform::FloatText::MaxLength];
    const std::size_t length = Platform::FloatText::WriteTo(text, value);
    double shortest = 0;
    const auto [end, error] = std::from_chars(text, text + length, shortest);
    // A partly read text would be another number, so it must parse to its end.
    if (error != std::errc() || end != text + length) return JsonObject(static_cast<double>(value));
    return JsonObject(shortest);
}

}  // namespace Velmo::Ostrel::Tools::Cloud::TrackedValue
