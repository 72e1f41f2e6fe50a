/*
 * Checks a picture's size before its pixels are allocated, fills it whole, and reads single pixels
 * with a bounds check ahead of the unchecked Row.
 */
#include "platform/render/RenderTarget.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/object/Exceptions.h"
#include "platform/render/Texture2D.h"

namespace Platform {

RenderTarget::RenderTarget(int width, int height, RowOrder order) : _width(width), _height(height), _order(order) {
    if (!Texture2D::IsValidSize(width, height))
        throw ArgumentException(fmt::format("A render target is 1 to {0} pixels on each side, not {1} x {2}.",
                                            Texture2D::MaxSize, width, height));
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32{});
}

void RenderTarget::Clear(const Color& color) { std::fill(_pixels.begin(), _pixels.end(), Color32::FromColor(color)); }

Color32 RenderTarget::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw ArgumentException(
            fmt::format("Pixel ({0}, {1}) is outside the {2} x {3} render target.", x, y, _width, _height));
    // Row turns the bottom-up y into a place in memory: in a top-down target 4 rows high, y 0 is
    // memory row 3.
    return Row(y)[x];
}

}  // namespace Platform
