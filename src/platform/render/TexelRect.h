#pragma once
// A rectangle of a texture given in texels with fractions (a sprite's rect, a raw image's uv rect
// times the texture's size), made whole texels for drawing: its edges rounded to the nearest texel
// edge, at least one texel on each side while it has any size, and kept inside the texture.

#include <algorithm>
#include <cmath>

#include "platform/math/Rect.h"
#include "platform/render/RectInt.h"
#include "platform/render/Texture2D.h"

namespace Platform {

// False when the rectangle has no size, is not finite or lies outside the texture.
inline bool ToTexelRect(const Rect& texels, const Texture2D& texture, RectInt& out) {
    if (!(texels.width > 0) || !(texels.height > 0) ||
        !std::isfinite(texels.x + texels.y + texels.width + texels.height))
        return false;
    auto edges = [](float start, float length, int size, int& first, int& count) {
        double low = std::clamp(std::round(double(start)), 0.0, double(size));
        double high = std::clamp(std::round(double(start) + length), 0.0, double(size));
        if (high <= low) {
            if (start >= size || start + length <= 0) return false;
            // A sliver keeps the texel it lies on.
            low = std::clamp(std::floor(double(start)), 0.0, double(size - 1));
            high = low + 1;
        }
        first = static_cast<int>(low);
        count = static_cast<int>(high - low);
        return true;
    };
    return edges(texels.x, texels.width, texture.Width(), out.x, out.width) &&
           edges(texels.y, texels.height, texture.Height(), out.y, out.height);
}

}  // namespace Platform
