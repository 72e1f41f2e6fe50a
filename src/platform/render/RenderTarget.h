#pragma once
// A picture that is drawn into: width × height RGBA pixels, straight alpha. Pixel (0, 0) is the
// lower-left one, as on the engine's screen. Rows run upwards in memory, or downwards for a
// target made for a display that shows the top row first (the window's picture), so that it
// goes there as it is. Starts transparent black.

#include <cstddef>
#include <span>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Color32.h"
#include "platform/render/RectInt.h"

namespace Platform {

enum class RowOrder {
    BottomUp,
    TopDown,
};

class RenderTarget {
public:
    // Throws ArgumentException unless both sides are 1..Texture2D::MaxSize.
    RenderTarget(int width, int height, RowOrder order = RowOrder::BottomUp);

    int Width() const { return _width; }
    int Height() const { return _height; }
    RectInt Bounds() const { return {0, 0, _width, _height}; }
    RowOrder Order() const { return _order; }

    // Every pixel set to the colour, without blending.
    void Clear(const Color& color);

    // Throws ArgumentException outside the target.
    Color32 GetPixel(int x, int y) const;

    // The pixels as they lie in memory: bottom row first, or top row first for a top-down target.
    std::span<const Color32> Pixels() const { return _pixels; }

    // Row y (0 at the bottom), unchecked: for the rasteriser, which clips before it writes.
    Color32* Row(int y) { return _pixels.data() + RowOffset(y); }
    const Color32* Row(int y) const { return _pixels.data() + RowOffset(y); }

private:
    std::size_t RowOffset(int y) const {
        const int row = _order == RowOrder::BottomUp ? y : _height - 1 - y;
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(_width);
    }

    int _width;
    int _height;
    RowOrder _order;
    std::vector<Color32> _pixels;
};

}  // namespace Platform
