#pragma once
// One character of a face at one pixel size, as FreeType rasterised it: how far it moves the pen,
// where its ink sits relative to the pen on the baseline, and the ink's coverage.

#include <cstdint>
#include <vector>

#include "platform/render/AlphaMask.h"

namespace Platform {

struct Glyph {
    // The glyph's id in its face; 0 is the face's "missing character" box.
    std::uint32_t index = 0;
    // Pen advance in pixels.
    float advance = 0;
    // From the pen to the ink's left column, and from the baseline up to its top row, in pixels.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // width × height bytes, bottom row first.
    std::vector<std::uint8_t> coverage;

    AlphaMask Mask() const { return {coverage.data(), width, height}; }
};

}  // namespace Platform
