#pragma once
// A picture that is drawn into: width × height RGBA pixels, straight alpha. Pixel (0, 0) is the
// lower-left one, as on the engine's screen, and rows run upwards in memory. Starts transparent
// black.

#include <cstddef>
#include <span>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Color32.h"
#include "platform/render/RectInt.h"

namespace Platform {

class RenderTarget {
public:
    // Throws ArgumentException unless both sides are 1..Texture2D::MaxSize.
    RenderTarget(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    RectInt Bounds() const { return {0, 0, _width, _height}; }

    // Every pixel set to the colour, without blending.
    void Clear(const Color& color);

    // Throws ArgumentException outside the target.
    Color32 GetPixel(int x, int y) const;

    // Bottom row first.
    std::span<const Color32> Pixels() const { return _pixels; }

    // Row y (0 at the bottom), unchecked: for the rasteriser, which clips before it writes.
    Color32* Row(int y) { return _pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width); }

private:
    int _width;
    int _height;
    std::vector<Color32> _pixels;
};

}  // namespace Platform
