#pragma once
// Number texts read the way the language library reads them with the invariant culture and a
// number style (NumberStyles.h): signs "+" and "-" (leading, or trailing with AllowTrailingSign),
// parentheses for a negative number, the decimal point ".", the thousands separator "," anywhere
// among the integer digits ("1,5" reads 15), an exponent "e" or "E" with an optional sign, the
// currency sign U+00A4, blanks (tab to carriage return and space) around; nothing after the sign
// but digits. An integer must come out whole ("1.0" and "1e3" are integers, "1.5" is not) and in
// its type's range; a real past the double range reads as an infinity, and the words
// "Infinity", "-Infinity" and "NaN" (any case, blanks around) read as themselves. Anything else
// is none.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/lang/NumberStyles.h"

namespace Platform::NumberParse {

std::optional<std::int64_t> TryParseInt64(std::string_view text, NumberStyles styles);
std::optional<std::uint64_t> TryParseUInt64(std::string_view text, NumberStyles styles);
std::optional<double> TryParseDouble(std::string_view text, NumberStyles styles);

}  // namespace Platform::NumberParse
