/*
 * Turns each draw call into a self-contained command: a paint with its colour premultiplied, its
 * scan over the quad and, for textures and masks, the mapping from pixels to texels. A draw whose
 * alpha is zero or whose set-up fails returns before anything is submitted. The quad draws then go
 * through one helper, which finds the rows they touch and passes the command to the subclass's
 * Submit. Texture draws share one set-up, so plain, partly covered and radial ones sample alike.
 */
#include "platform/render/CommandPainter.h"

#include "platform/render/Texture2D.h"

namespace Platform {

namespace {

using PixelBlend::Tint;

// A colour as a premultiplied packed source.
std::uint32_t PremultipliedColor(const Color& color) { return Tint::Of(color).Apply(0xFFFFFFFFu); }

}  // namespace

// The callers pass the scan of their own local paint, while the variant is a separate copy made
// for the call. Moving the variant into the command therefore leaves the scan readable for Rows.
void CommandPainter::SubmitScanned(const QuadScan& scan, const RectInt& clip, DrawCommand::Paint&& paint) {
    DrawCommand command{clip, 0, 0, std::move(paint), {}};
    if (!std::holds_alternative<CircleMaskPaint>(command.paint)) command.softMask = SoftMaskOverTarget();
    scan.Rows(clip, command.firstRow, command.endRow);
    if (command.firstRow < command.endRow) Submit(command);
}

// A clear has no quad to scan, so its rows are those of the rectangle itself, and its soft mask
// stays empty.
void CommandPainter::Clear(const RectInt& pixels, Color32 color) {
    Submit(DrawCommand{pixels, pixels.y, pixels.YMax(), ClearPaint{color}, {}});
}

void CommandPainter::Fill(const Quad& quad, const RectInt& clip, const Color& color) {
    FillPaint paint{QuadScan(), PremultipliedColor(color)};
    // The alpha is tested after packing, so one too small to survive the rounding is dropped as
    // well.
    if (PixelBlend::Alpha(paint.source) == 0 || !paint.scan.Setup(quad)) return;
    SubmitScanned(paint.scan, clip, paint);
}

bool CommandPainter::TexturePaintOf(const Quad& quad, const Texture2D& texture, const RectInt& source,
                                    const Color& tint, TexturePaint& paint) {
    paint = TexturePaint{};
    paint.tint = Tint::Of(tint);
    if (paint.tint.a == 0) return false;
    if (!paint.mapping.Setup(quad, float(source.x), float(source.y), float(source.width), float(source.height)))
        return false;
    if (!paint.scan.Setup(quad)) return false;
    paint.texels = texture.PremultipliedTexels();
    paint.stride = texture.Width();
    paint.left = source.x;
    paint.bottom = source.y;
    paint.right = source.XMax() - 1;
    paint.top = source.YMax() - 1;
    paint.tinted = !paint.tint.IsIdentity();
    // Full tint alpha is 256 here, not 255. A soft mask over the target can fade even opaque
    // texels, so its presence rules the flag out.
    paint.opaque = paint.tint.a == 256 && texture.IsOpaque() && !SoftMaskOverTarget().data;
    paint.ink = texture.IsOpaque() ? nullptr : texture.InkedRows();
    // The tests run from the most special case to the most general, because a whole-pixel shift is
    // also unscaled and upright, and a later test placed first would claim it. The first test also
    // fills in the offsets, which have meaning on the Shifted path only.
    if (paint.mapping.IsWholeTexelShift(paint.offsetX, paint.offsetY))
        paint.path = TexturePaint::Path::Shifted;
    else if (paint.mapping.IsUnscaled())
        paint.path = TexturePaint::Path::Unscaled;
    else if (paint.mapping.IsUpright())
        paint.path = TexturePaint::Path::Upright;
    else
        paint.path = TexturePaint::Path::Affine;
    return true;
}

void CommandPainter::Texture(const Quad& quad, const RectInt& clip, const Texture2D& texture, const RectInt& source,
                             const Color& tint) {
    TexturePaint paint;
    if (TexturePaintOf(quad, texture, source, tint, paint)) SubmitScanned(paint.scan, clip, paint);
}

void CommandPainter::CoveredTexture(const Quad& mapped, const Quad& covered, const RectInt& clip,
                                    const Texture2D& texture, const RectInt& source, const Color& tint) {
    TexturePaint paint;
    // The second Setup replaces the scan but leaves the mapping made from the mapped quad. With a
    // picture mapped over x 0 to 100 and covered from 0 to 50, the left half is drawn at its usual
    // scale, not the whole picture squeezed.
    if (!TexturePaintOf(mapped, texture, source, tint, paint) || !paint.scan.Setup(covered)) return;
    SubmitScanned(paint.scan, clip, paint);
}

void CommandPainter::RadialFill(const Quad& quad, const RectInt& clip, const Texture2D& texture, const RectInt& source,
                                const Color& tint, const RadialWedge& wedge) {
    RadialFillPaint paint{TexturePaint{}, wedge};
    if (TexturePaintOf(quad, texture, source, tint, paint.texture)) SubmitScanned(paint.texture.scan, clip, paint);
}

void CommandPainter::Mask(const Quad& quad, const RectInt& clip, const AlphaMask& mask, const Color& color) {
    MaskPaint paint{};
    paint.color = PremultipliedColor(color);
    if (PixelBlend::Alpha(paint.color) == 0) return;
    if (!paint.mapping.Setup(quad, 0.0f, 0.0f, float(mask.width), float(mask.height))) return;
    if (!paint.scan.Setup(quad)) return;
    paint.coverage = mask.data;
    paint.stride = mask.width;
    paint.right = mask.width - 1;
    paint.top = mask.height - 1;
    // The offsets are for the shifted case; otherwise the mapping gives each pixel's place in the
    // mask.
    paint.shifted = paint.mapping.IsWholeTexelShift(paint.offsetX, paint.offsetY);
    SubmitScanned(paint.scan, clip, paint);
}

void CommandPainter::CircleMask(const Quad& quad, const RectInt& clip, const Color& color, const CircleHoles& holes) {
    CircleMaskPaint paint{QuadScan(), PremultipliedColor(color), holes};
    if (PixelBlend::Alpha(paint.color) == 0 || !paint.scan.Setup(quad)) return;
    if (holes.count == 0) {
        SubmitScanned(paint.scan, clip, FillPaint{paint.scan, paint.color});
        return;
    }
    SubmitScanned(paint.scan, clip, paint);
}

}  // namespace Platform
