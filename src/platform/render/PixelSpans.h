#pragma once
// The rasteriser's pixel arithmetic over runs of pixels: the same results as PixelBlend's
// per-pixel steps (Over, Tint::Apply, Bilinear), bit for bit, several pixels at a time with SSE2
// (the x86-64 baseline) and one at a time elsewhere. Sources are premultiplied, destinations
// straight alpha.
//
// Each function exists twice: the build's own (SSE2 where the compiler targets it) and the
// portable one, kept callable so that tests hold the two to the same results.

#include <cstdint>

#include "platform/render/Color32.h"
#include "platform/render/PixelBlend.h"

namespace Platform::PixelSpans {

// Texels of a source row for an upright draw's pixel column: the pair either side of its texel
// coordinate and the weight (0..255 of 256) of the second. second is first + 1, or first with a
// weight of 0, so the pair can be read as two neighbouring texels (Texture2D keeps a spare texel
// past its last).
struct Column {
    std::int32_t first;
    std::uint32_t weight;
};

// Texels for pixels anywhere in a source: for each pixel the index of its lower-left texel and of
// the one above it, and the weights (0..255 of 256, each in both halves of its word) of the right
// column and the upper row. The right texels follow their left ones, read with a weight of 0
// where the pair is clamped to one texel.
struct ScatteredTexels {
    std::int32_t* lower;
    std::int32_t* upper;
    std::uint32_t* right;
    std::uint32_t* up;
};

// A span's walk through a source: the fixed-point texel coordinates (TexelMapping.h) of its first
// pixel and their steps from one pixel to the next, the source's first and last texel on each
// axis, and the texels' row stride.
struct TexelWalk {
    std::int64_t u, du, v, dv;
    std::int32_t left, right, bottom, top;
    std::int32_t stride;
};

// count pixels of one colour, replacing what is there.
void Fill(Color32* row, Color32 color, int count);
// Source-over of count premultiplied sources onto the row.
void Blend(Color32* row, const Color32* sources, int count);
// Source-over of one translucent premultiplied colour onto count pixels.
void BlendSolid(Color32* row, std::uint32_t source, int count);
// A premultiplied colour at each of count coverages (0..255), as the ink of a mask draws it.
void Cover(const std::uint8_t* coverage, std::uint32_t color, Color32* out, int count);
// Each source times the tint, into out (which may be the sources).
void Tint(const Color32* sources, Color32* out, int count, const PixelBlend::Tint& tint);
// The bilinear samples of count upright pixels between the texel rows lower and upper, with the
// weight of upper.
void SampleColumns(const Color32* lower, const Color32* upper, std::uint32_t weight, const Column* columns,
                   Color32* out, int count);
// The texels of count pixels along the walk, clamped to the source as TexelPair::At clamps them.
void Scatter(const TexelWalk& walk, const ScatteredTexels& out, int count);
// The bilinear samples of count pixels at scattered texels of the source.
void SampleScattered(const Color32* texels, const ScatteredTexels& at, Color32* out, int count);
// The bilinear samples of count pixels a texel apart, as an unscaled draw at a sub-pixel place
// has them: pixel i mixes texels i and i + 1 of the rows lower and upper, with the same weights
// (0..255 of 256) for every pixel.
void SampleRun(const Color32* lower, const Color32* upper, std::uint32_t right, std::uint32_t up, Color32* out,
               int count);

namespace Portable {
void Fill(Color32* row, Color32 color, int count);
void Scatter(const TexelWalk& walk, const ScatteredTexels& out, int count);
void Blend(Color32* row, const Color32* sources, int count);
void BlendSolid(Color32* row, std::uint32_t source, int count);
void Cover(const std::uint8_t* coverage, std::uint32_t color, Color32* out, int count);
void Tint(const Color32* sources, Color32* out, int count, const PixelBlend::Tint& tint);
void SampleColumns(const Color32* lower, const Color32* upper, std::uint32_t weight, const Column* columns,
                   Color32* out, int count);
void SampleScattered(const Color32* texels, const ScatteredTexels& at, Color32* out, int count);
void SampleRun(const Color32* lower, const Color32* upper, std::uint32_t right, std::uint32_t up, Color32* out,
               int count);
}  // namespace Portable

}  // namespace Platform::PixelSpans
