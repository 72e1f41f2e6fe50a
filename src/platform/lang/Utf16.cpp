#include "platform/lang/Utf16.h"

namespace Platform::Utf16 {

namespace {

struct Sequence {
    std::size_t bytes;
    std::size_t units;
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character starting at text[pos].
Sequence SequenceAt(std::string_view text, std::size_t pos) {
    auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || pos + length > text.size()) return {1, 1};
    for (std::size_t i = 1; i < length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[pos + i]))) return {1, 1};
    return {length, length == 4 ? 2u : 1u};
}

}  // namespace

std::size_t Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
            ++pos;
            ++units;
            continue;
        }
        Sequence s = SequenceAt(utf8, pos);
        pos += s.bytes;
        units += s.units;
    }
    return units;
}

std::size_t PrefixBytes(std::string_view utf8, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        Sequence s = SequenceAt(utf8, pos);
        if (units + s.units > maxUnits) break;
        pos += s.bytes;
        units += s.units;
    }
    return pos;
}

}  // namespace Platform::Utf16
