#pragma once
// What drawing code draws through: filled rectangles and quads, textured quads, sliced
// (nine-slice) textures and coverage masks (the ink of text), all blended source-over for straight
// alpha and clipped to the bounds and to an optional clip rectangle. A Rasterizer draws each call
// at once; a DisplayList records the calls for the renderer's bands.
//
// Coordinates are screen pixels, y up from the lower-left corner of the bounds. A painter whose
// target has another size than its bounds maps the bounds onto the target (the window's picture):
// every corner and rectangle is scaled by the target's size over the bounds', and the drawing
// below happens in target pixels. At a scale of 1 the two are the same.
//
// Pixel (x, y) covers [x, x+1) × [y, y+1) and is drawn when its centre lies inside the quad; a
// centre exactly on an edge shared by two quads belongs to one of them, so abutting quads leave no
// gap and blend no pixel twice. A texture's source rectangle is mapped onto the quad affinely
// through corners 0, 1 and 3 (lower-left texel to corner 0, the source's x axis along corner
// 0 → 1, its y axis along 0 → 3), so quads from the engine's transforms, which are
// parallelograms, map exactly.
//
// Textures are sampled bilinearly: scaled and rotated UI and sprites stay smooth instead of
// shimmering, and a quad placed on whole pixels at the source's own size still copies every texel
// exactly, because its pixel centres fall on texel centres. Samples clamp to the source
// rectangle's edge texels, so neighbours in an atlas never bleed in. Filtering is done on
// premultiplied colour, so transparent texels do not darken the edges of what they surround.
//
// Main thread (textures are read as they are at the call). Drawing allocates nothing.

#include <span>

#include "platform/math/Vector4.h"
#include "platform/render/AlphaMask.h"
#include "platform/render/CircleHoles.h"
#include "platform/render/DrawCommand.h"
#include "platform/render/Color.h"
#include "platform/render/Color32.h"
#include "platform/render/Quad.h"
#include "platform/render/RadialWedge.h"
#include "platform/render/RectInt.h"

namespace Platform {

class RenderTexture;
class Texture2D;

// The border of a sliced picture, in texels of its source rectangle.
struct SliceBorder {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

class Painter {
public:
    virtual ~Painter() = default;

    // The screen pixels drawn on.
    RectInt Bounds() const { return _bounds; }

    // Limits every later draw to the rectangle as well as to the bounds (a UI mask).
    void SetClipRect(const RectInt& clip);
    // Draws anywhere in the bounds again.
    void ResetClipRect() { _hasClip = false; }
    // Where draws may write: the clip rectangle within the bounds, or the whole bounds.
    RectInt ClipRect() const;

    // Fades every later draw (but clears and circle masks) by a one-channel render texture laid
    // over the bounds (SoftMaskShader.h): each pixel's colour and alpha times the mask's byte at
    // that pixel. None draws unfaded again; a colour texture throws ArgumentException. The texture
    // is read when the draws are rasterised, so it must live and keep its pixels until then.
    void SetSoftMask(const RenderTexture* mask);
    const RenderTexture* SoftMask() const { return _softMask; }

    // Replaces the pixels of the rectangle (within the bounds) with the colour, without blending
    // and whatever the clip: a camera's clear.
    void ClearRect(const RectInt& rect, const Color& color);

    void FillRect(const RectInt& rect, const Color& color);
    void FillQuad(const Quad& quad, const Color& color);

    // The source rectangle (texels of the texture, inside it, not empty: else ArgumentException)
    // drawn into the quad, each texel times the tint.
    void DrawTexture(const Quad& quad, const Texture2D& texture, const RectInt& source, const Color& tint);
    void DrawTexture(const Quad& quad, const Texture2D& texture, const Color& tint);

    // Nine-slice: the corners keep their size (border texels × borderScale pixels), the edges
    // stretch along their side and the centre both ways. A quad too small for two borders shrinks
    // both in proportion. The quad is taken as a parallelogram (corner 2 follows from the others).
    // Borders must be non-negative and fit in the source (else ArgumentException).
    void DrawSliced(const Quad& quad, const Texture2D& texture, const RectInt& source, const SliceBorder& border,
                    const Color& tint, float borderScale = 1.0f);

    // The mask's coverage as alpha times the colour, the whole mask mapped onto the quad.
    void DrawMask(const Quad& quad, const AlphaMask& mask, const Color& color);

    // The quad in the colour, transparent inside each circle whose w is 1 (x, y its centre, z its
    // radius, in the bounds' pixels), with an edge about a pixel soft. Circles past the fifth, and
    // those with a coordinate that is not finite or a negative radius, are left out.
    void DrawCircleMask(const Quad& quad, const Color& color, std::span<const Vector4> circles);

    // The source drawn into the quad as DrawTexture draws it, but only the pixels of the wedge
    // clockwise from the picture's top over `amount` of a turn (RadialWedge.h): nothing at 0 or
    // less, the whole picture at 1 or more.
    void DrawRadialFill(const Quad& quad, const Texture2D& texture, const RectInt& source, const Color& tint,
                        float amount);

    // A triangle of the texture: corner i at positions[i] shows the texel coordinates texels[i]
    // (texture pixels, y up), mapped affinely between them, each texel times the tint. Samples
    // clamp to the whole texels the three coordinates span. A triangle without area, on either
    // side, or with a coordinate that is not finite draws nothing.
    void DrawTriangle(const Vector2 (&positions)[3], const Vector2 (&texels)[3], const Texture2D& texture,
                      const Color& tint);

protected:
    // Bounds of the target's own size, at a scale of 1.
    Painter(int targetWidth, int targetHeight);

    // The bounds (from the origin) mapped onto a target of the given size; the clip is reset.
    void SetArea(int boundsWidth, int boundsHeight, int targetWidth, int targetHeight);

    // What a painter does, in target pixels. clip lies within the target and is not empty; the
    // source is valid.
    virtual void Clear(const RectInt& pixels, Color32 color) = 0;
    virtual void Fill(const Quad& quad, const RectInt& clip, const Color& color) = 0;
    virtual void Texture(const Quad& quad, const RectInt& clip, const Texture2D& texture, const RectInt& source,
                         const Color& tint) = 0;
    virtual void Mask(const Quad& quad, const RectInt& clip, const AlphaMask& mask, const Color& color) = 0;
    virtual void CircleMask(const Quad& quad, const RectInt& clip, const Color& color, const CircleHoles& holes) = 0;
    // The texture as Texture draws it, on the wedge's pixels only.
    virtual void RadialFill(const Quad& quad, const RectInt& clip, const Texture2D& texture, const RectInt& source,
                            const Color& tint, const RadialWedge& wedge) = 0;
    // The source mapped onto the quad `mapped` as Texture maps it, drawn on the pixels of the
    // convex quad `covered` only.
    virtual void CoveredTexture(const Quad& mapped, const Quad& covered, const RectInt& clip, const Texture2D& texture,
                                const RectInt& source, const Color& tint) = 0;

    // The soft mask's view over the target (no data without one).
    const SoftMaskView& SoftMaskOverTarget() const { return _softMaskView; }

private:
    Quad ToTarget(const Quad& quad) const;
    RectInt ToTarget(const RectInt& rect) const;
    // The clip in target pixels; false when nothing can be drawn.
    bool TargetClip(RectInt& clip) const;

    RectInt _bounds;
    RectInt _clip;
    bool _hasClip = false;
    int _targetWidth = 0;
    int _targetHeight = 0;
    float _scaleX = 1;
    float _scaleY = 1;
    const RenderTexture* _softMask = nullptr;
    SoftMaskView _softMaskView{};
};

}  // namespace Platform
