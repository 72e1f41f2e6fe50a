#pragma once
// Text as the system counts it: UTF-16 code units of UTF-8 text. A byte that does not start a
// well-formed sequence decodes to the replacement character U+FFFD and counts as one unit.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Platform::Utf16 {

inline constexpr char32_t Replacement = 0xFFFD;

// One decoded character: its code point and how many bytes of the text it took.
struct Character {
    char32_t codePoint;
    std::size_t bytes;
    // 2 for a character beyond the basic plane (a surrogate pair), else 1.
    std::size_t Units() const { return bytes == 4 ? 2 : 1; }
};

// The character starting at utf8[pos] (pos < utf8.size()).
Character DecodeAt(std::string_view utf8, std::size_t pos);

std::size_t Length(std::string_view utf8);

// The byte length of the longest prefix holding at most maxUnits code units. A character is never
// split: one whose two units do not both fit is left out.
std::size_t PrefixBytes(std::string_view utf8, std::size_t maxUnits);

// The ordinal order of two texts, UTF-16 code unit by code unit: negative, 0 or positive as a sorts
// before, with or after b. A character beyond the basic plane sorts before U+E000 to U+FFFF, as
// its surrogates do.
int CompareOrdinal(std::string_view a, std::string_view b);

// Calls unit(char16_t) for every UTF-16 code unit of the text, in order, without allocating.
template <typename F>
void ForEachUnit(std::string_view utf8, F&& unit) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        Character c = DecodeAt(utf8, pos);
        pos += c.bytes;
        if (c.Units() == 1) {
            unit(static_cast<char16_t>(c.codePoint));
        } else {
            char32_t offset = c.codePoint - 0x10000;
            unit(static_cast<char16_t>(0xD800 + (offset >> 10)));
            unit(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
}

}  // namespace Platform::Utf16
