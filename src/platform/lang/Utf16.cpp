#include "platform/lang/Utf16.h"

namespace Platform::Utf16 {

namespace {
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
}  // namespace

Character DecodeAt(std::string_view text, std::size_t pos) {
    auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || pos + length > text.size()) return {Replacement, 1};
    char32_t codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        auto next = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(next)) return {Replacement, 1};
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not characters.
    bool valid = codePoint <= 0x10FFFF && !(codePoint >= 0xD800 && codePoint <= 0xDFFF) &&
                 !(length == 3 && codePoint < 0x800) && !(length == 4 && codePoint < 0x10000);
    if (!valid) return {Replacement, 1};
    return {codePoint, length};
}

std::size_t Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
            ++pos;
            ++units;
            continue;
        }
        Character c = DecodeAt(utf8, pos);
        pos += c.bytes;
        units += c.Units();
    }
    return units;
}

std::size_t PrefixBytes(std::string_view utf8, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        Character c = DecodeAt(utf8, pos);
        if (units + c.Units() > maxUnits) break;
        pos += c.bytes;
        units += c.Units();
    }
    return pos;
}

int CompareOrdinal(std::string_view a, std::string_view b) {
    // The first unit of a character decides: a supplementary one leads with its high surrogate.
    auto leading = [](const Character& c) -> char32_t {
        return c.Units() == 1 ? c.codePoint : 0xD800 + ((c.codePoint - 0x10000) >> 10);
    };
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i] == b[j] && static_cast<unsigned char>(a[i]) < 0x80) {
            ++i;
            ++j;
            continue;
        }
        const Character x = DecodeAt(a, i);
        const Character y = DecodeAt(b, j);
        if (x.codePoint != y.codePoint) {
            const char32_t ux = leading(x), uy = leading(y);
            if (ux != uy) return ux < uy ? -1 : 1;
            // Two supplementary characters with the same high surrogate: the low ones decide.
            return x.codePoint < y.codePoint ? -1 : 1;
        }
        i += x.bytes;
        j += y.bytes;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace Platform::Utf16
