#pragma once
// One draw, set up for the bands: where it may write (its clip in target pixels, and the rows it
// touches within it) and what it paints, worked out once when it is recorded (CommandPainter) so
// that the bands (BandRasterizer) only walk pixels. A command holds pointers to what it reads
// (texels, coverage), which stay valid while the frame is drawn.
//
// Adding a kind of draw (a circle mask, an outline, a text underlay):
//   1. a paint struct below with what its rows need, and its place in DrawCommand::Paint;
//   2. a draw call on Painter with a hook, which CommandPainter turns into the command (the
//      test reference implements the hook with the plain per-pixel code it is compared with);
//   3. a Paint overload in BandRasterizer.cpp, which std::visit requires.
// The band replays each command over its rows only, so a paint must give every pixel the same
// result whichever band draws it: work per row from the row's own y, never from the band's.

#include <cstdint>
#include <variant>

#include "platform/render/CircleHoles.h"
#include "platform/render/Color32.h"
#include "platform/render/PixelBlend.h"
#include "platform/render/QuadScan.h"
#include "platform/render/RadialWedge.h"
#include "platform/render/RectInt.h"
#include "platform/render/TexelMapping.h"
#include "platform/render/Texture2D.h"

namespace Platform {

// The pixels replaced by a colour (the clip is the rectangle).
struct ClearPaint {
    Color32 color;
};

// A quad in one colour, premultiplied.
struct FillPaint {
    QuadScan scan;
    std::uint32_t source;
};

// A texture's source rectangle mapped onto a quad, bilinear on premultiplied texels.
struct TexturePaint {
    enum class Path : std::uint8_t {
        // Turned or skewed: each pixel steps its own coordinates.
        Affine,
        // Axis-aligned: texel columns worked out once per column, one texel row per row.
        Upright,
        // Axis-aligned at the source's size, off whole pixels: a texel per pixel along a row, all
        // with the same weights.
        Unscaled,
        // On whole pixels at the source's size: pixel (x, y) shows texel (x + offsetX, y + offsetY).
        Shifted,
    };

    QuadScan scan;
    TexelMapping mapping;
    const Color32* texels;  // Texture2D::PremultipliedTexels
    const RowInk* ink;      // Texture2D::InkedRows, or none where every texel is opaque
    int stride;
    int left, bottom, right, top;  // the source's first and last texel on each axis
    PixelBlend::Tint tint;
    bool tinted;  // the tint changes what it multiplies
    bool opaque;  // every sample is opaque: opaque texels under a tint of full alpha
    Path path;
    int offsetX, offsetY;
};

// An 8-bit coverage mask mapped onto a quad, times a premultiplied colour.
struct MaskPaint {
    QuadScan scan;
    TexelMapping mapping;
    const std::uint8_t* coverage;
    int stride;
    int right, top;  // the mask's last texel on each axis
    std::uint32_t color;
    bool shifted;  // on whole pixels at the mask's size, as unscaled text is
    int offsetX, offsetY;
};

// A quad in one premultiplied colour, with round holes (CircleHoles.h) cut out of it.
struct CircleMaskPaint {
    QuadScan scan;
    std::uint32_t color;
    CircleHoles holes;
};

// A texture drawn as TexturePaint draws it, on the pixels a radial fill's wedge keeps.
struct RadialFillPaint {
    TexturePaint texture;
    RadialWedge wedge;
};

// A one-channel soft mask over the target: a draw under it has each pixel's source (premultiplied,
// so colour and alpha alike) times the mask's byte at that pixel's place, the mask's width × height
// bytes stretched over the target, each target pixel reading the byte its centre falls on.
struct SoftMaskView {
    const std::uint8_t* data = nullptr;  // none: the draw does not fade
    int width = 0, height = 0;
    // Mask bytes per target pixel, 16.16 fixed point.
    std::int64_t stepX = 0, stepY = 0;

    // The mask's row under target row y and its byte under target pixel x.
    const std::uint8_t* RowAt(int y) const { return data + static_cast<std::ptrdiff_t>(Index(y, stepY)) * width; }
    static int Index(int pixel, std::int64_t step) { return static_cast<int>(((2 * std::int64_t{pixel} + 1) * step) >> 17); }
};

struct DrawCommand {
    using Paint = std::variant<ClearPaint, FillPaint, TexturePaint, MaskPaint, CircleMaskPaint, RadialFillPaint>;

    // Target pixels the command may write, and the rows [firstRow, endRow) of it that it touches.
    RectInt clip;
    int firstRow = 0;
    int endRow = 0;
    Paint paint;
    // The soft mask the draw fades by (a clear and a circle mask never fade).
    SoftMaskView softMask;
};

}  // namespace Platform
