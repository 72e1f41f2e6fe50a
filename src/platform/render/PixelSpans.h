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

// Source-over of count premultiplied sources onto the row.
void Blend(Color32* row, const Color32* sources, int count);
// Source-over of one translucent premultiplied colour onto count pixels.
void BlendSolid(Color32* row, std::uint32_t source, int count);
// Each source times the tint, into out (which may be the sources).
void Tint(const Color32* sources, Color32* out, int count, const PixelBlend::Tint& tint);
// The bilinear samples of count upright pixels between the texel rows lower and upper, with the
// weight of upper.
void SampleColumns(const Color32* lower, const Color32* upper, std::uint32_t weight, const Column* columns,
                   Color32* out, int count);

namespace Portable {
void Blend(Color32* row, const Color32* sources, int count);
void BlendSolid(Color32* row, std::uint32_t source, int count);
void Tint(const Color32* sources, Color32* out, int count, const PixelBlend::Tint& tint);
void SampleColumns(const Color32* lower, const Color32* upper, std::uint32_t weight, const Column* columns,
                   Color32* out, int count);
}  // namespace Portable

}  // namespace Platform::PixelSpans
