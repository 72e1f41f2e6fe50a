#pragma once
// Whether a UTF-16 code unit is a decimal digit as the language library counts them (the Unicode
// category Nd of the basic plane: the ASCII digits and the other scripts' runs of ten).

#include <algorithm>
#include <array>

namespace Platform {

constexpr bool IsDecimalDigit(char32_t unit) {
    // The first code unit of each run of ten digits.
    constexpr std::array<char32_t, 37> runs{0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6,
                                            0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0,
                                            0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80,
                                            0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900,
                                            0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};
    return std::any_of(runs.begin(), runs.end(), [unit](char32_t first) { return unit >= first && unit < first + 10; });
}

}  // namespace Platform
