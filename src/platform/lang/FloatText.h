#pragma once
// The default text form of a 32-bit or 64-bit real, as the system's language prints one: the
// shortest digits that read back as the same value, in fixed notation unless the decimal exponent
// is below -4 or at least the larger of the precision (9 for a float, 15 for a double) and the
// digit count, where it switches to "1.5E+20" / "1E-05" (at least two exponent digits, always
// signed). "NaN", "Infinity", "-Infinity"; negative zero prints "-0". The current culture of the
// simulated device is the invariant one: the decimal point is ".".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::FloatText {

std::string ToString(float value);
std::string ToString(double value);

// The same text written to out, which has room for MaxLength characters; its length. For
// writers that build one text without allocating per number.
inline constexpr std::size_t MaxLength = 40;
std::size_t WriteTo(char* out, float value);
std::size_t WriteTo(char* out, double value);

// Reads a float in the invariant form: blanks around, a sign, digits with an optional decimal
// point and an optional exponent. A number past the float range reads as an infinity; anything
// else (words such as "NaN" or "Infinity" among them) is none.
std::optional<float> TryParse(std::string_view text);

}  // namespace Platform::FloatText
