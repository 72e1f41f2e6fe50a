#pragma once
// Text lengths as the system counts them: UTF-16 code units of UTF-8 text. A byte that does not
// start a well-formed sequence counts as one unit, as the replacement character it decodes to.

#include <cstddef>
#include <string_view>

namespace Platform::Utf16 {

std::size_t Length(std::string_view utf8);

// The byte length of the longest prefix holding at most maxUnits code units. A character is never
// split: one whose two units do not both fit is left out.
std::size_t PrefixBytes(std::string_view utf8, std::size_t maxUnits);

}  // namespace Platform::Utf16
