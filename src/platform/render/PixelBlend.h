#pragma once
// The rasteriser's pixel arithmetic on packed pixels: a Color32 read as one 32-bit word (red in
// the low byte), two channels worked at once in its even and odd bytes. Sources are premultiplied
// by their alpha, which keeps filtering and blending linear; destinations are straight alpha.
// Rounding is exact where it shows: an opaque source copies, a transparent one leaves the pixel,
// and filtering between equal texels returns them unchanged.

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/render/Color.h"
#include "platform/render/Color32.h"

namespace Platform::PixelBlend {

static_assert(std::endian::native == std::endian::little, "pixels are packed red-first into little-endian words");

constexpr std::uint32_t EvenBytes = 0x00FF00FF;
constexpr std::uint32_t OddBytes = 0xFF00FF00;

[[gnu::always_inline]] inline std::uint32_t Pack(Color32 c) { return std::bit_cast<std::uint32_t>(c); }
[[gnu::always_inline]] inline Color32 Unpack(std::uint32_t word) { return std::bit_cast<Color32>(word); }

[[gnu::always_inline]] inline std::uint32_t Alpha(std::uint32_t word) { return word >> 24; }

// Each of the two channels in the even bytes times factor (0..255), over 255, rounded.
[[gnu::always_inline]] inline std::uint32_t ScaleEven(std::uint32_t evenChannels, std::uint32_t factor) {
    std::uint32_t x = evenChannels * factor + 0x00800080;
    return ((x + ((x >> 8) & EvenBytes)) >> 8) & EvenBytes;
}

// A straight-alpha texel premultiplied by its alpha.
[[gnu::always_inline]] inline std::uint32_t Premultiply(std::uint32_t word) {
    std::uint32_t a = Alpha(word);
    if (a == 255) return word;
    if (a == 0) return 0;
    std::uint32_t rb = ScaleEven(word & EvenBytes, a);
    std::uint32_t g = ScaleEven((word >> 8) & 0xFF, a);
    return rb | g << 8 | a << 24;
}

// Four texels filtered bilinearly, with weights (0..255 of 256) of the right column (x) and the
// upper row (y). The four products of the weights sum to exactly 256, so equal texels come back
// unchanged; premultiplied inputs stay premultiplied, as every channel is mixed alike.
[[gnu::always_inline]] inline std::uint32_t Bilinear(std::uint32_t lowerLeft, std::uint32_t lowerRight,
                                                     std::uint32_t upperLeft, std::uint32_t upperRight,
                                                     std::uint32_t x, std::uint32_t y) {
    const std::uint32_t both = (x * y) >> 8;
    const std::uint32_t w11 = both, w10 = x - both, w01 = y - both, w00 = 256 - x - y + both;
    auto even = [](std::uint32_t word) { return word & EvenBytes; };
    auto odd = [](std::uint32_t word) { return (word >> 8) & EvenBytes; };
    // Per 16-bit lane the sum is at most 255 × 256 (+ 128 for rounding): no carry between lanes.
    std::uint32_t e = even(lowerLeft) * w00 + even(lowerRight) * w10 + even(upperLeft) * w01 +
                      even(upperRight) * w11 + 0x00800080;
    std::uint32_t o = odd(lowerLeft) * w00 + odd(lowerRight) * w10 + odd(upperLeft) * w01 + odd(upperRight) * w11 +
                      0x00800080;
    return ((e >> 8) & EvenBytes) | (o & OddBytes);
}

// Multipliers (0..256, 256 being 1) that tint a premultiplied source: colour channels carry the
// tint's alpha as well.
struct Tint {
    std::uint32_t r;
    std::uint32_t g;
    std::uint32_t b;
    std::uint32_t a;

    static float Clamped(float value) { return value > 0.0f ? std::min(value, 1.0f) : 0.0f; }
    static std::uint32_t Unit(float value) { return static_cast<std::uint32_t>(Clamped(value) * 256.0f + 0.5f); }

    static Tint Of(const Color& color) {
        float alpha = Clamped(color.a);
        return {Unit(Clamped(color.r) * alpha), Unit(Clamped(color.g) * alpha), Unit(Clamped(color.b) * alpha),
                Unit(alpha)};
    }

    bool IsIdentity() const { return r == 256 && g == 256 && b == 256 && a == 256; }

    // A premultiplied colour times the tint; stays premultiplied, as each multiplier is at most a.
    std::uint32_t Apply(std::uint32_t word) const {
        Color32 c = Unpack(word);
        return Pack({static_cast<std::uint8_t>((c.r * r + 128) >> 8), static_cast<std::uint8_t>((c.g * g + 128) >> 8),
                     static_cast<std::uint8_t>((c.b * b + 128) >> 8), static_cast<std::uint8_t>((c.a * a + 128) >> 8)});
    }
};

// Source-over below a translucent pixel: the result's alpha, then its colour back to straight
// alpha. Rare on a screen, which is opaque, so kept out of the drawing loops.
[[gnu::noinline]] inline void OverTranslucent(Color32& pixel, std::uint32_t source) {
    Color32 s = Unpack(source);
    std::uint32_t shown = ScaleEven(pixel.a, 255 - s.a);
    std::uint32_t alpha = s.a + shown;
    std::uint32_t half = alpha / 2;
    pixel.r = static_cast<std::uint8_t>((s.r * 255u + pixel.r * shown + half) / alpha);
    pixel.g = static_cast<std::uint8_t>((s.g * 255u + pixel.g * shown + half) / alpha);
    pixel.b = static_cast<std::uint8_t>((s.b * 255u + pixel.b * shown + half) / alpha);
    pixel.a = static_cast<std::uint8_t>(alpha);
}

// Source-over of a premultiplied source into a straight-alpha pixel. Always inlined: it is the
// inner step of every drawing loop.
[[gnu::always_inline]] inline void Over(Color32& pixel, std::uint32_t source) {
    std::uint32_t sa = Alpha(source);
    if (sa == 0) return;
    if (sa == 255) {
        pixel = Unpack(source);
        return;
    }
    if (pixel.a != 255) {
        OverTranslucent(pixel, source);
        return;
    }
    // Per byte the sum stays within 255: a colour is at most its alpha, and what shows of the
    // pixel below is at most 255 - sa.
    std::uint32_t keep = 255 - sa;
    std::uint32_t below = Pack(pixel);
    pixel = Unpack(source + ScaleEven(below & EvenBytes, keep) + (ScaleEven((below >> 8) & EvenBytes, keep) << 8));
}

}  // namespace Platform::PixelBlend
