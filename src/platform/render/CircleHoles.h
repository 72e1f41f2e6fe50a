#pragma once
// Up to five round holes in a dim layer, in target pixels (y up from the lower-left corner), and
// how much of the dim each pixel keeps: 0 inside a hole, 255 away from every hole, a ramp of about
// a pixel across each hole's edge. Shared by the renderer's fast path and the plain per-pixel
// code it is tested against, so both give every pixel the same coverage.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Platform {

struct CircleHole {
    float x = 0;
    float y = 0;
    float radius = 0;
};

struct CircleHoles {
    static constexpr int Max = 5;

    CircleHole holes[Max];
    int count = 0;

    // How much of the dim one hole leaves on pixel (px, py): the distance of the pixel's centre
    // past the edge, plus a half, clamped to 0..1.
    static std::uint8_t CoverageOf(const CircleHole& hole, int px, int py) {
        const double dx = px + 0.5 - hole.x, dy = py + 0.5 - hole.y;
        const double shown = std::clamp(std::sqrt(dx * dx + dy * dy) - hole.radius + 0.5, 0.0, 1.0);
        return static_cast<std::uint8_t>(shown * 255.0 + 0.5);
    }

    // The least any hole leaves on the pixel.
    std::uint8_t Coverage(int px, int py) const {
        std::uint8_t least = 255;
        for (int i = 0; i < count; ++i) least = std::min(least, CoverageOf(holes[i], px, py));
        return least;
    }
};

}  // namespace Platform
