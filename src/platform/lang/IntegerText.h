#pragma once
// The text of a 32-bit integer under a format, as the system's language library writes one, in
// the invariant culture (the simulated device's):
//
//   "" or G[n]   the plain digits ("-1234")
//   D[n]         at least n digits, zero-padded ("D5": "-01234")
//   N[n]         grouped by thousands with n decimals, 2 by default ("N0": "1,234")
//   F[n]         n decimals, 2 by default ("F1": "1234.0")
//   X[n] / x[n]  hexadecimal, at least n digits; a negative value shows its 32-bit pattern
//   custom       '0' a digit or a zero, '#' a digit if any, ',' between digit places groups by
//                thousands, '.' the decimal point (shown when a '0' follows it); '\' escapes the
//                next character and text in '...' or "..." is copied; other characters are copied
//                ("000": "007", "#,##0": "1,234", "#": "" for 0)
//
// A letter other than those, alone or followed by digits, throws ArgumentException, as does a
// precision over 99 and the custom parts this does not know: sections (';'), percent and per-mille
// signs, exponents ("0E+0") and scaling commas ("0,"); so does an unterminated quote.

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::IntegerText {

std::string ToString(std::int32_t value, std::string_view format = {});

}  // namespace Platform::IntegerText
