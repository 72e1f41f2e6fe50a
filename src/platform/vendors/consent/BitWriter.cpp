#include "platform/vendors/consent/BitWriter.h"

#include <fmt/format.h>

#include "platform/object/Exceptions.h"

namespace Platform::Vendors {

BitWriter& BitWriter::Write(std::uint64_t value, int width) {
    if (width < 0 || width > 64) throw ArgumentException(fmt::format("A field is 0 to 64 bits wide, not {0}.", width));
    if (width < 64 && (value >> width) != 0)
        throw ArgumentException(fmt::format("{0} does not fit in {1} bits.", value, width));
    for (int bit = width - 1; bit >= 0; --bit) {
        if (_bitCount % 8 == 0) _bytes.push_back(0);
        if ((value >> bit) & 1) _bytes.back() |= static_cast<std::uint8_t>(0x80u >> (_bitCount % 8));
        ++_bitCount;
    }
    return *this;
}

std::string BitWriter::Base64Url() const {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    text.reserve((_bytes.size() * 4 + 2) / 3);
    std::uint32_t group = 0;
    int groupBits = 0;
    for (std::uint8_t byte : _bytes) {
        group = (group << 8) | byte;
        groupBits += 8;
        while (groupBits >= 6) {
            groupBits -= 6;
            text.push_back(alphabet[(group >> groupBits) & 0x3f]);
        }
    }
    if (groupBits > 0) text.push_back(alphabet[(group << (6 - groupBits)) & 0x3f]);
    return text;
}

}  // namespace Platform::Vendors
