/*
 * Copies a texture onto a render texture, row for row when the sizes match and with bilinear
 * filtering otherwise. For scaling, FillTaps works out once per column and once per row which two
 * source texels to read and how to weigh them, and Blit then only mixes integers for each pixel.
 */
#include "platform/render/Graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

namespace Platform {

namespace {

// Where one destination column (or row) samples: the two source texels and the weight of the
// second in 1/256.
struct Tap {
    int first;
    int second;
    int weight;
};

void FillTaps(std::vector<Tap>& taps, int sourceSize, int destinationSize) {
    taps.resize(static_cast<std::size_t>(destinationSize));
    const double scale = static_cast<double>(sourceSize) / destinationSize;
    for (int i = 0; i < destinationSize; ++i) {
        // Maps a destination centre to source texel positions. From 2 texels to 4 the scale is
        // 0.5, so i = 1 gives 1.5 * 0.5 - 0.5 = 0.25: texels 0 and 1 with weight 64. For i = 0 the
        // result is -0.25, clamped to texel 0.
        const double at = std::clamp((i + 0.5) * scale - 0.5, 0.0, static_cast<double>(sourceSize - 1));
        const int first = static_cast<int>(at);
        // Rounding can reach 256, which Mix takes as the second texel alone.
        const int weight = static_cast<int>(std::lround((at - first) * 256.0));
        taps[static_cast<std::size_t>(i)] = {first, std::min(first + 1, sourceSize - 1), weight};
    }
}

std::uint8_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    // Adding 128 rounds to nearest. The largest sum, 255 * 256 + 128, still shifts down to 255, so
    // the cast loses nothing.
    return static_cast<std::uint8_t>((a * (256 - weight) + b * weight + 128) >> 8);
}

Color32 Mix(Color32 a, Color32 b, std::uint32_t weight) {
    return {Mix(a.r, b.r, weight), Mix(a.g, b.g, weight), Mix(a.b, b.b, weight), Mix(a.a, b.a, weight)};
}

}  // namespace

void Graphics::Blit(const Texture2D& source, RenderTexture& destination) {
    RenderTarget& target = destination.Target();
    const std::span<const Color32> pixels = source.PixelData();
    const int sourceWidth = source.Width();
    if (sourceWidth == target.Width() && source.Height() == target.Height()) {
        for (int y = 0; y < target.Height(); ++y)
            std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * sourceWidth, sourceWidth, target.Row(y));
        return;
    }
    // Kept between calls: a caller blitting the same sizes again allocates nothing.
    static thread_local std::vector<Tap> columns;
    static thread_local std::vector<Tap> rows;
    FillTaps(columns, sourceWidth, target.Width());
    FillTaps(rows, source.Height(), target.Height());
    for (int y = 0; y < target.Height(); ++y) {
        const Tap row = rows[static_cast<std::size_t>(y)];
        const Color32* lower = pixels.data() + static_cast<std::ptrdiff_t>(row.first) * sourceWidth;
        const Color32* upper = pixels.data() + static_cast<std::ptrdiff_t>(row.second) * sourceWidth;
        Color32* out = target.Row(y);
        for (const Tap& column : columns) {
            // Mixes along x in both source rows first, then between the two results along y.
            const Color32 below = Mix(lower[column.first], lower[column.second], static_cast<std::uint32_t>(column.weight));
            const Color32 above = Mix(upper[column.first], upper[column.second], static_cast<std::uint32_t>(column.weight));
            *out++ = Mix(below, above, static_cast<std::uint32_t>(row.weight));
        }
    }
}

}  // namespace Platform
