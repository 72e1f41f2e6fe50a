#pragma once
// Draws the graphics of one sorting canvas in their depth order (ui/CanvasHierarchy.h), through
// the canvas's camera or, for an overlay, straight onto the screen. Each graphic fills the
// rectangle its rect transform spans, in its colour times its tint, its alpha also times the
// canvas groups above it (Graphic::EffectiveAlpha); one shown with no alpha draws nothing.
//
//   Image      Without a sprite: the rectangle in the colour. Simple and Tiled: the sprite
//              stretched over the rectangle (tiles are not repeated). Sliced: nine-sliced by the
//              sprite's border, a border texel being the canvas's reference pixels per unit over
//              the sprite's own canvas units; without a border, or with one that does not fit,
//              as Simple. Filled: Horizontal and Vertical draw the filled part from the fill origin
//              (0 left or bottom, 1 right or top), exact to the pixel on an upright rectangle and
//              to the texel on a turned one; the radial methods draw the whole picture while any
//              of it is filled.
//   RawImage   Its uv rect of the texture, at whole texels; without a texture, the rectangle in
//              the colour.
//   Text       Laid out by TextGenerator in its rectangle, in canvas units, and drawn along the
//              rectangle's axes; its underlay, when it has one, first (TextUnderlayDrawing.h).
//   circle mask  Any graphic whose material is the circle mask (CircleMaskShader.h): the
//              rectangle in the material's background colour times the graphic's, with the
//              material's circles cut out.
//   radial fill  An image whose material is the radial-fill shader (RadialFillShader.h): its
//              picture (or, without a sprite, its colour) stretched over the rectangle, on the
//              wedge the material's fill amount keeps only.
//   mesh       Any other graphic whose object's canvas renderer holds a mesh (ui/CanvasRenderer.h):
//              its triangles, positions in the graphic's local space, textured with the
//              graphic's main texture (white without one) in its colour.
//   other      What the graphic draws itself (Graphic::DrawSelf); nothing for a plain graphic.
//   soft mask  Any graphic whose material for rendering (a text's: its font material, when it
//              has its own) has a soft-maskable shader and a one-channel "_SoftMaskTex" is drawn
//              faded by that buffer (Painter::SetSoftMask) while the global "_SoftMaskActive" is 1.
// A graphic under rectangle masks (ui/RectMask2D.h) is drawn only in the pixels all of them hold.
// Drawing allocates nothing once the text buffers have grown.

#include <memory>

#include "platform/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/render/Quad.h"
#include "platform/render/RectInt.h"
#include "platform/render/TextGenerator.h"

namespace Platform {

class Camera;
class RectTransform;
class Material;
class Mesh;
class Painter;
class Texture2D;

namespace UI {
class Canvas;
class Graphic;
class Image;
class RawImage;
class Text;
}  // namespace UI

class CanvasDrawer {
public:
    CanvasDrawer();
    ~CanvasDrawer();
    CanvasDrawer(CanvasDrawer&&) noexcept;
    CanvasDrawer& operator=(CanvasDrawer&&) noexcept;

    void Draw(Painter& painter, UI::Canvas& sortingCanvas);

private:
    // Where a graphic's rectangle lands on the screen: its lower-left corner, where one canvas
    // unit along its x and y axes goes, and its size in canvas units.
    struct Placement {
        Vector2 origin;
        Vector2 right;
        Vector2 up;
        Vector2 size;

        // The part between the fractions (x0, y0) and (x1, y1) of the rectangle.
        Quad Part(float x0, float y0, float x1, float y1) const;
        Quad Whole() const { return Part(0, 0, 1, 1); }
        bool Upright() const;

        static Placement Of(const RectTransform& rect, const Camera* camera);
    };

    // Narrows clip to the masks on the graphic's object and above; false when there is none.
    static bool MaskClip(const UI::Graphic& graphic, const Camera* camera, RectInt& clip);

    void DrawGraphic(Painter& painter, const UI::Graphic& graphic, const UI::Canvas& canvas,
                     const Camera* camera);
    void DrawImage(Painter& painter, const UI::Image& image, const UI::Canvas& canvas,
                   const Placement& placement, const Color& color);
    void DrawFilled(Painter& painter, const UI::Image& image, const Texture2D* texture, const RectInt& source,
                    const Placement& placement, const Color& color);
    void DrawCircleMask(Painter& painter, const Material& material, const Placement& placement, const Color& color);
    void DrawRadialFill(Painter& painter, const UI::Image& image, const Placement& placement, const Color& color);
    void DrawRawImage(Painter& painter, const UI::RawImage& image, const Placement& placement,
                      const Color& color);
    void DrawText(Painter& painter, const UI::Text& text, const Placement& placement);
    void DrawMesh(Painter& painter, const UI::Graphic& graphic, const Mesh& mesh, const Camera* camera,
                  const Color& color);

    TextGenerator _text;
    std::unique_ptr<Texture2D> _white;
};

}  // namespace Platform
