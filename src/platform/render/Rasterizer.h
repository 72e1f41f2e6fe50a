#pragma once
// Draws into a render target: filled rectangles and quads, textured quads, sliced (nine-slice)
// textures and coverage masks (the ink of text). Everything is blended source-over for straight
// alpha and clipped to the target and to an optional clip rectangle.
//
// Coordinates are target pixels, y up from the target's lower-left corner. Pixel (x, y) covers
// [x, x+1) × [y, y+1) and is drawn when its centre lies inside the quad; a centre exactly on an
// edge shared by two quads belongs to one of them, so abutting quads leave no gap and blend no
// pixel twice. A texture's source rectangle is mapped onto the quad affinely through corners 0, 1
// and 3 (lower-left texel to corner 0, the source's x axis along corner 0 → 1, its y axis along
// 0 → 3), so quads from the engine's transforms, which are parallelograms, map exactly.
//
// Textures are sampled bilinearly: scaled and rotated UI and sprites stay smooth instead of
// shimmering, and a quad placed on whole pixels at the source's own size still copies every texel
// exactly, because its pixel centres fall on texel centres. Samples clamp to the source
// rectangle's edge texels, so neighbours in an atlas never bleed in. Filtering is done on
// premultiplied colour, so transparent texels do not darken the edges of what they surround.
//
// Drawing allocates nothing.

#include "platform/render/AlphaMask.h"
#include "platform/render/Color.h"
#include "platform/render/Quad.h"
#include "platform/render/RectInt.h"

namespace Platform {

class RenderTarget;
class Texture2D;

// The border of a sliced picture, in texels of its source rectangle.
struct SliceBorder {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

class Rasterizer {
public:
    // The target must outlive the rasteriser.
    explicit Rasterizer(RenderTarget& target);

    RenderTarget& Target() const { return *_target; }

    // Limits every later draw to the rectangle as well as to the target (a UI mask).
    void SetClipRect(const RectInt& clip);
    // Draws anywhere in the target again.
    void ResetClipRect() { _hasClip = false; }
    // Where draws may write: the clip rectangle within the target, or the whole target.
    RectInt ClipRect() const;

    void FillRect(const RectInt& rect, const Color& color);
    void FillQuad(const Quad& quad, const Color& color);

    // The source rectangle (texels of the texture, inside it, not empty: else ArgumentException)
    // drawn into the quad, each texel times the tint.
    void DrawTexture(const Quad& quad, const Texture2D& texture, const RectInt& source, const Color& tint);
    void DrawTexture(const Quad& quad, const Texture2D& texture, const Color& tint);

    // Nine-slice: the corners keep their size (border texels × borderScale target pixels), the
    // edges stretch along their side and the centre both ways. A quad too small for two borders
    // shrinks both in proportion. The quad is taken as a parallelogram (corner 2 follows from the
    // others). Borders must be non-negative and fit in the source (else ArgumentException).
    void DrawSliced(const Quad& quad, const Texture2D& texture, const RectInt& source, const SliceBorder& border,
                    const Color& tint, float borderScale = 1.0f);

    // The mask's coverage as alpha times the colour, the whole mask mapped onto the quad.
    void DrawMask(const Quad& quad, const AlphaMask& mask, const Color& color);

private:
    template <typename Shader>
    void Scan(const Quad& quad, const Shader& shader);

    RenderTarget* _target;
    RectInt _clip;
    bool _hasClip = false;
};

}  // namespace Platform
