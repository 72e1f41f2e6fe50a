#pragma once
// A rectangle of whole pixels: x and y of its lower-left pixel, width and height. Pixel rows count
// upwards from the bottom, as everywhere in the renderer.

#include <algorithm>

namespace Platform {

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const RectInt&) const = default;

    int XMax() const { return x + width; }
    int YMax() const { return y + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    bool Contains(const RectInt& other) const {
        return other.x >= x && other.y >= y && other.XMax() <= XMax() && other.YMax() <= YMax();
    }

    // The overlap of two rectangles; empty (zero size) when they do not meet.
    static RectInt Intersect(const RectInt& a, const RectInt& b) {
        int left = std::max(a.x, b.x);
        int bottom = std::max(a.y, b.y);
        int right = std::min(a.XMax(), b.XMax());
        int top = std::min(a.YMax(), b.YMax());
        if (right <= left || top <= bottom) return {left, bottom, 0, 0};
        return {left, bottom, right - left, top - bottom};
    }
};

}  // namespace Platform
