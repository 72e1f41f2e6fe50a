#pragma once
// Integer parsing in the integer style of the language library: optional white space at both ends
// (tab, line feed, vertical tab, form feed, carriage return, blank), an optional sign, then one or
// more digits 0 to 9 and nothing else. The signs are the invariant culture's "+" and "-": it is the
// only culture this platform has.
//
// Text not of that form throws FormatException; a number of that form outside the type's range
// throws OverflowException (the form is checked first).

#include <cstdint>
#include <string_view>

namespace Platform::IntegerParse {

std::int32_t ParseInt32(std::string_view text);
std::int64_t ParseInt64(std::string_view text);

}  // namespace Platform::IntegerParse
