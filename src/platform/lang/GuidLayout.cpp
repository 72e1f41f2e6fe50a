#include "platform/lang/GuidLayout.h"

#include <cstring>

namespace Platform::GuidLayout {

namespace {
// Byte i of the array form sits at Order[i] of the text order.
constexpr std::size_t Order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
}  // namespace

Guid FromByteArray(const ByteArray& bytes) {
    Guid::Bytes text{};
    for (std::size_t i = 0; i < 16; ++i) text[Order[i]] = bytes[i];
    return Guid(text);
}

ByteArray ToByteArray(const Guid& guid) {
    ByteArray bytes{};
    const Guid::Bytes& text = guid.TextOrderBytes();
    for (std::size_t i = 0; i < 16; ++i) bytes[i] = text[Order[i]];
    return bytes;
}

std::optional<Guid> TryParse(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
    const bool hyphens = text.size() == 36;
    if (!hyphens && text.size() != 32) return std::nullopt;
    Guid::Bytes bytes{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) {
            if (text[pos] != '-') return std::nullopt;
            ++pos;
        }
        const int high = HexValue(text[pos]);
        const int low = HexValue(text[pos + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
        pos += 2;
    }
    return Guid(bytes);
}

std::size_t Hash(const Guid& guid) {
    const Guid::Bytes& bytes = guid.TextOrderBytes();
    std::uint64_t high = 0, low = 0;
    std::memcpy(&high, bytes.data(), 8);
    std::memcpy(&low, bytes.data() + 8, 8);
    return static_cast<std::size_t>(high ^ (low * 0x9E3779B97F4A7C15ull));
}

}  // namespace Platform::GuidLayout
