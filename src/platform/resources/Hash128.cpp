/*
 * Converts a 128-bit hash between its two 64-bit halves and its text of 32 hexadecimal digits.
 */
#include "platform/resources/Hash128.h"

#include <fmt/format.h>

namespace Platform {

namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Hash128 Hash128::Parse(std::string_view hex) {
    if (hex.size() != 32) return {};
    Hash128 hash;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        const int digit = DigitValue(hex[i]);
        if (digit < 0) return {};
        // Digits 0 to 15 fill high, the rest low. Each shifts the half by four bits: "2a" gives 2,
        // then 2 * 16 + 10 = 42.
        std::uint64_t& half = i < 16 ? hash.high : hash.low;
        half = (half << 4) | static_cast<std::uint64_t>(digit);
    }
    return hash;
}

std::string Hash128::ToString() const { return fmt::format("{:016x}{:016x}", high, low); }

}  // namespace Platform
