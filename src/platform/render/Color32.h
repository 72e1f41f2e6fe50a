#pragma once
// An RGBA colour of four bytes, straight (not premultiplied) alpha: the pixel format of textures
// and render targets.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/Color.h"

namespace Platform {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color32&) const = default;

    // Each channel clamped to 0..1 and rounded to the nearest byte; NaN reads as 0.
    static Color32 FromColor(const Color& color) {
        return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    }

    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

private:
    static std::uint8_t ToByte(float value) {
        if (!(value > 0.0f)) return 0;
        return static_cast<std::uint8_t>(std::lround(std::min(value, 1.0f) * 255.0f));
    }
};

static_assert(sizeof(Color32) == 4, "pixels are packed four bytes each");

}  // namespace Platform
