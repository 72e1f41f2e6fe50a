/*
 * Draws a shifted, single-coloured copy of a text's glyphs, sharp or blurred. DrawTextUnderlay
 * turns the softness into a whole-pixel radius; at radius 0 it paints the font's own masks,
 * otherwise it takes blurred masks from a cache that is filled on first use. The cache is a plain
 * static map without a lock, so the drawing has to stay on one thread.
 */
#include "platform/render/TextUnderlayDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/Quad.h"
#include "platform/render/Painter.h"
#include "platform/render/TextGenerator.h"
#include "platform/render/TextUnderlay.h"

namespace Platform {

namespace {

// Holds everything the blurred picture depends on. A new input to the blur has to be added here,
// or one picture would be returned for two different requests.
struct BlurKey {
    int font;
    char32_t character;
    int size;
    FontStyle style;
    int radius;
    bool operator==(const BlurKey&) const = default;
};

// Mixes the fields in a fixed order, multiplying before each XOR, so the same numbers in different
// fields usually hash apart. It may use only fields that the equality compares.
struct BlurKeyHash {
    std::size_t operator()(const BlurKey& key) const {
        std::size_t hash = std::hash<int>()(key.font);
        for (std::size_t part : {std::size_t(key.character), std::size_t(key.size), std::size_t(key.style),
                                 std::size_t(key.radius)})
            hash = hash * 1000003u ^ part;
        return hash;
    }
};

// A glyph's ink spread by `radius` pixels on every side.
struct BlurredInk {
    std::vector<std::uint8_t> coverage;
    int width = 0;
    int height = 0;

    AlphaMask Mask() const { return {coverage.data(), width, height}; }
};

// The box blur of the mask over (2 radius + 1)² pixels, grown by the radius on every side.
BlurredInk Blur(const AlphaMask& mask, int radius) {
    // Summing rows first and then columns gives the same result as adding up the whole square for
    // each pixel, with far fewer additions at larger radii.
    BlurredInk ink;
    ink.width = mask.width + 2 * radius;
    ink.height = mask.height + 2 * radius;
    const int side = 2 * radius + 1;
    // Rows of the mask summed across the box, then those sums summed down it.
    std::vector<int> across(static_cast<std::size_t>(ink.width * mask.height), 0);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < ink.width; ++x) {
            int sum = 0;
            // Column x of the grown picture lies over mask column x - radius, so its box covers
            // mask columns x - 2 radius to x. Clamping both ends leaves out what lies off the
            // mask, which counts as zero.
            for (int from = std::max(0, x - side + 1), to = std::min(mask.width - 1, x); from <= to; ++from)
                sum += mask.data[y * mask.width + from];
            across[static_cast<std::size_t>(y * ink.width + x)] = sum;
        }
    ink.coverage.assign(static_cast<std::size_t>(ink.width * ink.height), 0);
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x) {
            int sum = 0;
            for (int from = std::max(0, y - side + 1), to = std::min(mask.height - 1, y); from <= to; ++from)
                sum += across[static_cast<std::size_t>(from * ink.width + x)];
            // Adding half the divisor rounds to the nearest value. One pixel of 255 at radius 1
            // spreads to nine of (255 + 4) / 9 = 28; a fully covered box gives (2295 + 4) / 9 =
            // 255, so the byte cannot overflow.
            ink.coverage[static_cast<std::size_t>(y * ink.width + x)] =
                static_cast<std::uint8_t>((sum + side * side / 2) / (side * side));
        }
    return ink;
}

// The returned reference and its coverage data survive later insertions, because an unordered_map
// does not move its elements when it grows.
const BlurredInk& BlurredGlyph(const Font& font, const GlyphQuad& quad, int radius) {
    static std::unordered_map<BlurKey, BlurredInk, BlurKeyHash> cache;
    const BlurKey key{font.InstanceId(), quad.character, quad.fontSize, quad.style, radius};
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, Blur(font.GetGlyph(quad.character, quad.fontSize, quad.style).Mask(), radius)).first;
    return found->second;
}

// The quad of a picture whose lower-left corner lies at (x, y) of the text's rectangle.
Quad Place(Vector2 origin, Vector2 right, Vector2 up, float x, float y, float width, float height) {
    const Vector2 corner = origin + right * x + up * y;
    const Vector2 across = right * width, along = up * height;
    return Quad{{corner, corner + across, corner + across + along, corner + along}};
}

}  // namespace

void DrawTextUnderlay(Painter& painter, const TextGenerator& text, const Font& font,
                      const TextUnderlay& underlay, int fontSize, float opacity, Vector2 origin, Vector2 right,
                      Vector2 up) {
    const float alpha = std::clamp(underlay.color.a * opacity, 0.0f, 1.0f);
    if (!(alpha > 0)) return;
    const Vector2 shifted = origin + right * underlay.offset.x + up * underlay.offset.y;
    const float spread = std::clamp(underlay.softness, 0.0f, 1.0f) * static_cast<float>(fontSize) / 4;
    // Size 24 at softness 0.5 gives a spread of 3 and so radius 3. The radius comes from the
    // text's overall size, so glyphs resized by tags blur by the same amount.
    const int radius = static_cast<int>(std::lround(spread));
    for (const GlyphQuad& quad : text.Glyphs()) {
        // A glyph's own red, green and blue are ignored but its alpha counts: underlay alpha 0.5,
        // opacity 0.8 and glyph alpha 0.5 give 0.2.
        const Color color{underlay.color.r, underlay.color.g, underlay.color.b, alpha * quad.color.a};
        if (radius == 0) {
            painter.DrawMask(Place(shifted, right, up, quad.position.x, quad.position.y, quad.size.x, quad.size.y),
                                font.GetGlyph(quad.character, quad.fontSize, quad.style).Mask(), color);
            continue;
        }
        const BlurredInk& ink = BlurredGlyph(font, quad, radius);
        // The blurred picture is larger by the radius on every side, so its corner moves back by
        // as much to keep the ink centred: a glyph 10 wide at radius 3 becomes 16 wide, starting 3
        // further left.
        painter.DrawMask(Place(shifted, right, up, quad.position.x - radius, quad.position.y - radius,
                                  float(ink.width), float(ink.height)),
                            ink.Mask(), color);
    }
}

}  // namespace Platform
