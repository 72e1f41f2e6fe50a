#pragma once
// A hash code of text that is the same in every run and on every platform (std::hash is not
// promised to be): h = 31 * h + u over the text's UTF-16 code units u, starting from 0, wrapping
// in 32 bits. "" hashes to 0, "a" to 97, "ab" to 3105. Text that is not well-formed UTF-8 still
// hashes the same everywhere: a byte that starts no well-formed sequence counts as the unit U+FFFD
// (as Utf16::Length counts it).

#include <cstdint>
#include <string_view>

namespace Platform {

std::int32_t StableHash(std::string_view utf8);

}  // namespace Platform
