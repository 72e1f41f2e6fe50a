/*
 * Turns the graphics of a canvas into Painter calls. Draw visits them through ForEachDrawnGraphic,
 * sets the soft mask and clip for one graphic, and hands it to DrawGraphic, which works out its
 * colour and Placement and picks a drawing method by material name and graphic type. Placement
 * carries a rectangle's origin and axes in screen pixels, so the drawing methods can cut parts
 * from it without going back to the transform. Clip and soft mask are state of the shared painter,
 * so whoever narrows them puts them back before the next graphic.
 */
#include "platform/render/CanvasDrawer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/render/CircleMaskShader.h"
#include "platform/render/GrayscaleShader.h"
#include "platform/object/Ref.h"
#include "platform/render/Mesh.h"
#include "platform/render/Painter.h"
#include "platform/render/RadialFillShader.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/SoftMaskShader.h"
#include "platform/render/Sprite.h"
#include "platform/render/TexelRect.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextUnderlayDrawing.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/CanvasHierarchy.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"

namespace Platform {

namespace {

using UI::Image;

// The pixels whose centres a quad's bounding box holds, as the rasteriser counts them.
RectInt PixelBox(const Quad& quad) {
    float left = quad.corners[0].x, right = left, bottom = quad.corners[0].y, top = bottom;
    for (const Vector2& corner : quad.corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    auto edge = [](float coordinate) {
        // Pixel i has its centre at i + 0.5, so this gives the first pixel whose centre is at or
        // past the edge: edges 2.5 and 5.5 give 2 and 5, which is pixels 2, 3 and 4. The clamp
        // comes before the cast because converting an out-of-range double to int is undefined, and
        // with 1e9 as the limit the difference of two edges still fits an int.
        return static_cast<int>(std::clamp(std::ceil(double(coordinate) - 0.5), -1e9, 1e9));
    };
    int x = edge(left), y = edge(bottom);
    return {x, y, edge(right) - x, edge(top) - y};
}

// The sprite's border in whole texels, when it has one that fits its rect.
bool SliceBorderOf(const Sprite& sprite, const RectInt& source, SliceBorder& border) {
    const Sprite::Border& b = sprite.border;
    // Written even when the function returns false, so the caller may use it just after a true
    // result.
    border = {static_cast<int>(std::lround(b.left)), static_cast<int>(std::lround(b.bottom)),
              static_cast<int>(std::lround(b.right)), static_cast<int>(std::lround(b.top))};
    bool any = border.left > 0 || border.bottom > 0 || border.right > 0 || border.top > 0;
    bool valid = border.left >= 0 && border.bottom >= 0 && border.right >= 0 && border.top >= 0 &&
                 border.left + border.right <= source.width && border.bottom + border.top <= source.height;
    return any && valid;
}

// Whether an image's fill draws only part of it, and which part, as fractions along its axis.
bool FilledPart(const Image& image, bool& vertical, float& from, float& to) {
    const float amount = image.FillAmount();
    const Image::FillMethod method = image.GetFillMethod();
    // On false the outputs stay untouched and the caller draws the whole quad; fill methods other
    // than the two straight ones end here as well.
    if (amount >= 1 || (method != Image::FillMethod::Horizontal && method != Image::FillMethod::Vertical))
        return false;
    vertical = method == Image::FillMethod::Vertical;
    // Origin 1 fills from the far end: an amount of 0.25 gives 0.75 to 1 instead of 0 to 0.25.
    const bool fromEnd = image.FillOrigin() == 1;
    from = fromEnd ? 1 - amount : 0;
    to = fromEnd ? 1 : amount;
    return true;
}

// The picture over the whole quad, or the quad in the colour without one.
void DrawWhole(Painter& painter, const Texture2D* texture, const RectInt& source, const Quad& quad,
               const Color& color) {
    if (texture)
        painter.DrawTexture(quad, *texture, source, color);
    else
        painter.FillQuad(quad, color);
}

// The soft mask a graphic fades by: the buffer its material (a text's font material) names while
// the soft masks are on and its shader is soft-maskable; none otherwise.
const RenderTexture* SoftMaskOf(const UI::Graphic& graphic) {
    static const int active = Shader::PropertyToID(SoftMaskShader::SoftMaskActive);
    if (Shader::GetGlobalFloat(active) != 1) return nullptr;
    const Material* material = &graphic.MaterialForRendering();
    // A text's font material, when it has one, takes the place of its rendering material for both
    // the shader test and the buffer lookup.
    if (const auto* text = dynamic_cast<const UI::Text*>(&graphic); text && text->FontMaterial())
        material = text->FontMaterial();
    const Shader* shader = material->GetShader();
    if (!shader || !shader->SoftMaskable()) return nullptr;
    const auto* buffer = dynamic_cast<const RenderTexture*>(material->GetTexture(SoftMaskShader::SoftMaskTex));
    return buffer && buffer->Format() == RenderTextureFormat::R8 ? buffer : nullptr;
}

// One white texel, made on first use.
const Texture2D& White(std::unique_ptr<Texture2D>& white) {
    if (!white) {
        white = std::make_unique<Texture2D>(1, 1);
        white->SetPixel(0, 0, {1, 1, 1, 1});
        white->Apply();
    }
    return *white;
}

}  // namespace

Quad CanvasDrawer::Placement::Part(float x0, float y0, float x1, float y1) const {
    // right and up are the screen steps for one unit of the rectangle, so scaling them by its size
    // makes fractions 0 to 1 span it. The corners run lower left, lower right, upper right, upper
    // left.
    const Vector2 across = right * size.x, along = up * size.y;
    auto at = [&](float fx, float fy) { return origin + across * fx + along * fy; };
    return {{at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)}};
}

bool CanvasDrawer::Placement::Upright() const {
    // The tolerance grows with the axes, so the answer doesn't depend on zoom: axes (2, 0) and (0,
    // 2) give a scale of 4 and allow a slant of 4e-6. Mirrored rectangles, with negative axes,
    // count as upright too.
    const float scale = std::abs(right.x) + std::abs(right.y) + std::abs(up.x) + std::abs(up.y);
    return std::abs(right.y) <= scale * 1e-6f && std::abs(up.x) <= scale * 1e-6f;
}

// Defaulted here, where Texture2D is a complete type, as deleting the texture held by _white
// needs.
CanvasDrawer::CanvasDrawer() = default;
CanvasDrawer::~CanvasDrawer() = default;
CanvasDrawer::CanvasDrawer(CanvasDrawer&&) noexcept = default;
CanvasDrawer& CanvasDrawer::operator=(CanvasDrawer&&) noexcept = default;

CanvasDrawer::Placement CanvasDrawer::Placement::Of(const RectTransform& rect, const Camera* camera) {
    const Rect area = rect.GetRect();
    auto screen = [&](float x, float y) {
        return UI::RectTransformUtility::WorldToScreenPoint(camera, rect.TransformPoint({x, y, 0}));
    };
    Placement placement;
    placement.origin = screen(area.x, area.y);
    // The axes are differences between projected points one unit apart, so they take in the
    // transform's rotation and scale as well as the camera's zoom. Three points are enough because
    // the projection is orthographic: equal steps in the rectangle stay equal on the screen.
    placement.right = screen(area.x + 1, area.y) - placement.origin;
    placement.up = screen(area.x, area.y + 1) - placement.origin;
    placement.size = area.Size();
    return placement;
}

bool CanvasDrawer::MaskClip(const UI::Graphic& graphic, const Camera* camera, RectInt& clip) {
    bool masked = false;
    // The walk starts at the graphic's own object, so a mask there clips it as well. A turned mask
    // clips to its bounding box, not to its slanted edges.
    for (const Transform* t = graphic.GetTransform(); t; t = t->Parent()) {
        const auto* mask = t->GetGameObject()->GetComponent<UI::RectMask2D>();
        const auto* rect = dynamic_cast<const RectTransform*>(t);
        if (!mask || !mask->Enabled() || !rect) continue;
        clip = RectInt::Intersect(clip, PixelBox(Placement::Of(*rect, camera).Whole()));
        // Set even if the clip has become empty, so Draw can tell a graphic masked away from one
        // without a mask.
        masked = true;
    }
    return masked;
}

void CanvasDrawer::Draw(Painter& painter, UI::Canvas& sortingCanvas) {
    const Camera* camera = sortingCanvas.EventCamera();
    const RectInt unmasked = painter.ClipRect();
    UI::Detail::ForEachDrawnGraphic(sortingCanvas, [&](const UI::Graphic& graphic, int, const UI::Canvas& canvas) {
        painter.SetSoftMask(SoftMaskOf(graphic));
        RectInt clip = unmasked;
        // Three cases: without a mask the painter's clip is left alone; with one, the clip is
        // narrowed for this graphic and then restored; with an empty clip nothing is drawn.
        if (!MaskClip(graphic, camera, clip)) {
            DrawGraphic(painter, graphic, canvas, camera);
        } else if (!clip.IsEmpty()) {
            painter.SetClipRect(clip);
            DrawGraphic(painter, graphic, canvas, camera);
            painter.SetClipRect(unmasked);
        }
        // Cleared after the graphic so that the painter doesn't keep a mask once the canvas is
        // done.
        painter.SetSoftMask(nullptr);
        return false;
    });
}

void CanvasDrawer::DrawGraphic(Painter& painter, const UI::Graphic& graphic, const UI::Canvas& canvas,
                               const Camera* camera) {
    const float alpha = graphic.EffectiveAlpha();
    const RectTransform* rect = graphic.GetRectTransform();
    // Written as a negation so that a NaN alpha is skipped too.
    if (!(alpha > 0) || !rect) return;
    const Color& own = graphic.GetColor();
    const Color& tint = graphic.TintColor();
    // The alpha is the effective one as it stands; multiplying own.a or tint.a in here would be a
    // second source of fading.
    const Color color{own.r * tint.r, own.g * tint.g, own.b * tint.b, alpha};

    const Placement placement = Placement::Of(*rect, camera);
    const Material& material = graphic.GetMaterial();
    // The circle mask is tested before the graphic's type, so its material takes over whatever
    // kind of graphic carries it. The radial fill, in contrast, applies to images alone.
    if (material.Name() == CircleMaskShader::Name) {
        DrawCircleMask(painter, material, placement, color);
    } else if (const auto* image = dynamic_cast<const UI::Image*>(&graphic)) {
        if (material.Name() == RadialFillShader::Name)
            DrawRadialFill(painter, *image, placement, color);
        else
            DrawImage(painter, *image, canvas, placement, color);
    } else if (const auto* raw = dynamic_cast<const UI::RawImage*>(&graphic)) {
        DrawRawImage(painter, *raw, placement, color);
    } else if (const auto* text = dynamic_cast<const UI::Text*>(&graphic)) {
        DrawText(painter, *text, placement);
    } else if (const auto* renderer = graphic.GetGameObject()->GetComponent<UI::CanvasRenderer>();
               renderer && renderer->GetMesh()) {
        DrawMesh(painter, graphic, *renderer->GetMesh(), camera, color);
    } else {
        graphic.DrawSelf(painter, camera, color);
    }
}

void CanvasDrawer::DrawMesh(Painter& painter, const UI::Graphic& graphic, const Mesh& mesh, const Camera* camera,
                            const Color& color) {
    const Texture2D* texture = graphic.MainTexture();
    // Tinting one white texel gives the plain colour, so a mesh without a texture needs no path of
    // its own.
    if (!texture) texture = &White(_white);
    const std::span<const Vector3> vertices = mesh.Vertices();
    const std::span<const Vector2> uv = mesh.UV();
    const std::span<const int> triangles = mesh.Triangles();
    const Transform* transform = graphic.GetTransform();
    const float width = float(texture->Width()), height = float(texture->Height());
    // Leftover indices that don't make a full triangle are ignored: 7 indices draw two triangles.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        Vector2 positions[3], texels[3];
        bool inside = true;
        for (int corner = 0; corner < 3; ++corner) {
            const int index = triangles[t + std::size_t(corner)];
            // A bad index drops its own triangle, and the loop goes on with the next.
            if (index < 0 || std::size_t(index) >= vertices.size()) {
                inside = false;
                break;
            }
            positions[corner] = UI::RectTransformUtility::WorldToScreenPoint(
                camera, transform->TransformPoint(vertices[std::size_t(index)]));
            // The UV list may be shorter than the vertex list; a vertex beyond its end takes the
            // texture's origin.
            const Vector2 coordinate = std::size_t(index) < uv.size() ? uv[std::size_t(index)] : Vector2{};
            // From fractions to texels: 0.5 across a texture 64 wide becomes 32.
            texels[corner] = {coordinate.x * width, coordinate.y * height};
        }
        if (inside) painter.DrawTriangle(positions, texels, *texture, color);
    }
}

namespace {

// A greyed copy of a texture at one amount, kept while the texture lives (a texture changed in
// place afterwards keeps its first greyed picture). Main thread, as drawing is.
struct GreyedTexture {
    Ref<const Texture2D> source;
    float amount = 0;
    std::unique_ptr<Texture2D> copy;
};

// The texture greyed by amount (0 < amount <= 1), made on first use.
const Texture2D* Greyed(const Texture2D* texture, float amount) {
    static auto& greyed = *new std::vector<GreyedTexture>;  // never destroyed: outlives the engine at exit
    // Entries whose texture is gone are dropped first, which frees their greyed copies.
    std::erase_if(greyed, [](const GreyedTexture& entry) { return !entry.source; });
    for (const GreyedTexture& entry : greyed)
        if (entry.source.GetOrNull() == texture && entry.amount == amount) return entry.copy.get();
    auto copy = std::make_unique<Texture2D>(texture->Width(), texture->Height());
    std::vector<Color32> pixels = texture->GetPixels32();
    for (Color32& pixel : pixels) pixel = GrayscaleShader::Greyed(pixel, amount);
    copy->SetPixels32(pixels);
    copy->SetFilterMode(texture->FilterMode());
    copy->SetWrapMode(texture->WrapMode());
    copy->Apply();
    // Taken before the move. The pointer stays good when the vector grows, because growth moves
    // the unique_ptr and not the texture it owns.
    const Texture2D* made = copy.get();
    greyed.push_back({Ref<const Texture2D>(texture), amount, std::move(copy)});
    return made;
}

}  // namespace

void CanvasDrawer::DrawImage(Painter& painter, const UI::Image& image, const UI::Canvas& canvas,
                             const Placement& placement, const Color& tinted) {
    const Sprite* sprite = image.GetSprite();
    const Texture2D* texture = sprite ? sprite->texture.get() : nullptr;
    RectInt source;
    if (texture && !ToTexelRect(sprite->rect, *texture, source)) return;
    const float grey = GrayscaleShader::ClampAmount(image.GetMaterial().GetFloat(GrayscaleShader::GrayscaleAmount));
    // Both the colour and the texture are greyed, since a grey picture multiplied by a coloured
    // tint would show colour again.
    const Color color = grey > 0 ? GrayscaleShader::Greyed(tinted, grey) : tinted;
    if (texture && grey > 0) texture = Greyed(texture, grey);
    switch (image.GetType()) {
        case Image::Type::Filled:
            DrawFilled(painter, image, texture, source, placement, color);
            return;
        case Image::Type::Sliced: {
            SliceBorder border;
            // Without a texture or a usable border the image falls through to DrawWhole, which
            // stretches the picture or fills the quad with the colour.
            if (!texture || sprite->pixelsPerUnit <= 0 || !SliceBorderOf(*sprite, source, border)) break;
            // Screen pixels per unit of the rectangle, taken as the length of its right axis so
            // that turning the image doesn't change it.
            const float pixelsPerUnit = std::hypot(placement.right.x, placement.right.y);
            // With a reference of 100, a sprite of 50 and 2 screen pixels per unit this is 100 /
            // 50 * 2 = 4.
            const float borderScale = canvas.ReferencePixelsPerUnit() / sprite->pixelsPerUnit * pixelsPerUnit;
            if (!std::isfinite(borderScale)) return;
            painter.DrawSliced(placement.Whole(), *texture, source, border, color, borderScale);
            return;
        }
        case Image::Type::Simple:
        case Image::Type::Tiled:
            break;
    }
    DrawWhole(painter, texture, source, placement.Whole(), color);
}

void CanvasDrawer::DrawFilled(Painter& painter, const UI::Image& image, const Texture2D* texture,
                              const RectInt& source, const Placement& placement, const Color& color) {
    // An empty fill must leave here: the rounding below keeps at least one texel and would draw a
    // sliver.
    if (image.FillAmount() <= 0) return;
    bool vertical = false;
    float from = 0, to = 1;
    if (!FilledPart(image, vertical, from, to)) {
        DrawWhole(painter, texture, source, placement.Whole(), color);
        return;
    }
    auto part = [&](float a, float b) { return vertical ? placement.Part(0, a, 1, b) : placement.Part(a, 0, b, 1); };
    const Quad exact = part(from, to);
    if (!texture) {
        painter.FillQuad(exact, color);
        return;
    }
    // The texture is drawn at whole texels covering the part; on an upright rectangle a clip then
    // cuts it at the part's exact edge.
    const int length = vertical ? source.height : source.width;
    // Kept to at least one texel of the source, whatever the rounding of a sliver's fraction.
    const int first = std::clamp(static_cast<int>(std::floor(from * length)), 0, length - 1);
    // With 10 texels and a fill from 0 to 0.25, first is 0 and last is ceil(2.5) = 3. Because
    // first is at most length - 1, the lower bound first + 1 never passes length, as std::clamp
    // requires.
    const int last = std::clamp(static_cast<int>(std::ceil(to * length)), first + 1, length);
    RectInt texels = source;
    (vertical ? texels.y : texels.x) += first;
    (vertical ? texels.height : texels.width) = last - first;
    const RectInt saved = painter.ClipRect();
    // On a turned rectangle the pixel box would be a bounding box that can't follow the slanted
    // edge, so there the fill ends at a whole texel instead.
    if (placement.Upright()) painter.SetClipRect(RectInt::Intersect(saved, PixelBox(exact)));
    // The quad covers the same fractions as the chosen texels, 0 to 0.3 for 3 of 10, so the
    // picture keeps its scale while the fill changes.
    painter.DrawTexture(part(float(first) / length, float(last) / length), *texture, texels, color);
    painter.SetClipRect(saved);
}

void CanvasDrawer::DrawCircleMask(Painter& painter, const Material& material, const Placement& placement,
                                  const Color& color) {
    // The graphic's colour multiplies the material's background, alpha included, so tint and
    // fading reach the mask. A sprite or texture on the graphic plays no part.
    const Color background = material.GetColor(CircleMaskShader::BackgroundColor);
    Vector4 circles[CircleMaskShader::Circles.size()];
    for (std::size_t i = 0; i < CircleMaskShader::Circles.size(); ++i)
        circles[i] = material.GetVector(CircleMaskShader::Circles[i]);
    painter.DrawCircleMask(placement.Whole(),
                           {background.r * color.r, background.g * color.g, background.b * color.b,
                            background.a * color.a},
                           circles);
}

void CanvasDrawer::DrawRadialFill(Painter& painter, const UI::Image& image, const Placement& placement,
                                  const Color& color) {
    const Sprite* sprite = image.GetSprite();
    const Texture2D* texture = sprite ? sprite->texture.get() : nullptr;
    // Fits the single white texel used without a sprite; with a texture, ToTexelRect fills it in
    // from the sprite's rect.
    RectInt source{0, 0, 1, 1};
    if (texture && !ToTexelRect(sprite->rect, *texture, source)) return;
    // Without a sprite the image is its colour: one white texel tinted by it.
    if (!texture) texture = &White(_white);
    // The amount comes from the material, not from the image's own FillAmount, which DrawFilled
    // uses.
    const float amount = image.GetMaterial().GetFloat(RadialFillShader::FillAmount);
    painter.DrawRadialFill(placement.Whole(), *texture, source, color, amount);
}

void CanvasDrawer::DrawRawImage(Painter& painter, const UI::RawImage& image, const Placement& placement,
                                const Color& color) {
    const Texture2D* texture = image.GetTexture();
    if (!texture) {
        painter.FillQuad(placement.Whole(), color);
        return;
    }
    const Rect& uv = image.UvRect();
    const float width = float(texture->Width()), height = float(texture->Height());
    RectInt source;
    // The UV rectangle is in fractions and the source in texels: (0.5, 0, 0.5, 1) on a 64 by 32
    // texture asks for (32, 0, 32, 32). If the conversion fails, nothing is drawn.
    if (!ToTexelRect({uv.x * width, uv.y * height, uv.width * width, uv.height * height}, *texture, source)) return;
    painter.DrawTexture(placement.Whole(), *texture, source, color);
}

void CanvasDrawer::DrawText(Painter& painter, const UI::Text& text, const Placement& placement) {
    if (!text.GetFont() || text.GetText().empty()) return;
    // _text is a shared work object refilled for this text, so it must be populated before the
    // underlay and the characters are drawn from it.
    _text.Populate(text.GetText(), text.GetGenerationSettings(placement.size));
    // The characters carry their own colours (markup may change them); the tint and the groups
    // apply over them.
    Color tint = text.TintColor();
    tint.a *= UI::CanvasGroup::InheritedAlpha(*text.GetGameObject());
    // The underlay is drawn first so that the characters cover it. It gets the faded alpha but not
    // the tint's colour.
    if (const auto& underlay = text.Underlay())
        DrawTextUnderlay(painter, _text, *text.GetFont(), *underlay, text.FontSize(), tint.a, placement.origin,
                         placement.right, placement.up);
    _text.Draw(painter, placement.origin, placement.right, placement.up, tint, text.CharacterTransforms());
}

}  // namespace Platform
