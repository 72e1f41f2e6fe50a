#pragma once
// A picture a codec read from a file: its size and its pixels, bottom row first.

#include <cstdint>
#include <vector>

#include "platform/render/Color32.h"

namespace Platform {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

}  // namespace Platform
