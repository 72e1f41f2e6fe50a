#pragma once
// A read-only view of an 8-bit coverage picture (a glyph's ink): width × height bytes, bottom row
// first, 0 empty to 255 fully covered. It does not own the bytes.

#include <cstdint>

namespace Platform {

struct AlphaMask {
    const std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return data == nullptr || width <= 0 || height <= 0; }
};

}  // namespace Platform
