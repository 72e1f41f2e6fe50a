#pragma once
// White space by the Unicode definition, in UTF-8 text: tab to carriage return, space, U+0085,
// no-break space, U+1680, U+2000 to U+200A, the line and paragraph separators, U+202F, U+205F
// and U+3000.

#include <cstddef>
#include <string_view>

namespace Velmo::Ostrel::Tools::WhiteSpace {

// The bytes of the white-space character at text[pos], or 0 when there is none.
inline std::size_t LengthAt(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const std::size_t left = text.size() - pos;
    const unsigned char lead = byte(0);
    if (lead < 0x80) return lead == ' ' || (lead >= '\t' && lead <= '\r') ? 1 : 0;
    if (lead == 0xC2 && left >= 2) return byte(1) == 0x85 || byte(1) == 0xA0 ? 2 : 0;
    if (left < 3) return 0;
    if (lead == 0xE1) return byte(1) == 0x9A && byte(2) == 0x80 ? 3 : 0;
    if (lead == 0xE2 && byte(1) == 0x80) {
        const unsigned char last = byte(2);
        return (last >= 0x80 && last <= 0x8A) || last == 0xA8 || last == 0xA9 || last == 0xAF ? 3 : 0;
    }
    if (lead == 0xE2 && byte(1) == 0x81) return byte(2) == 0x9F ? 3 : 0;
    if (lead == 0xE3) return byte(1) == 0x80 && byte(2) == 0x80 ? 3 : 0;
    return 0;
}

// The text without white space at either end.
inline std::string_view Trim(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t length = LengthAt(text, start);
        if (length == 0) break;
        start += length;
    }
    text.remove_prefix(start);
    // From the end: a white-space character is one to three bytes long.
    for (bool trimmed = true; trimmed && !text.empty();) {
        trimmed = false;
        for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length) {
            if (LengthAt(text, text.size() - length) == length) {
                text.remove_suffix(length);
                trimmed = true;
                break;
            }
        }
    }
    return text;
}

}  // namespace Velmo::Ostrel::Tools::WhiteSpace
