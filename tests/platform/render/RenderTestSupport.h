#pragma once
// Small pictures for the render tests, and printing of pixels in failure messages.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>

#include "platform/render/Color32.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Texture2D.h"

namespace Platform {
inline std::ostream& operator<<(std::ostream& out, const Color32& c) {
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace Platform

namespace RenderTests {

using Platform::Color32;

// A texture whose pixel (x, y) is pixel(x, y).
inline std::unique_ptr<Platform::Texture2D> MakeTexture(int width, int height,
                                                        const std::function<Color32(int, int)>& pixel) {
    auto texture = std::make_unique<Platform::Texture2D>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture->SetPixel32(x, y, pixel(x, y));
    return texture;
}

// Every channel within tolerance.
inline bool Near(Color32 a, Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

// Calls check(x, y, pixel) for every pixel of the target.
inline void ForEachPixel(const Platform::RenderTarget& target, const std::function<void(int, int, Color32)>& check) {
    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x) check(x, y, target.GetPixel(x, y));
}

}  // namespace RenderTests
