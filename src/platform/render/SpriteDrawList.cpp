/*
 * Turns the enabled sprite renderers into a sorted list of screen quads for one camera, then
 * paints it. Collect offers each renderer to Add, which drops what cannot show and works out the
 * quad, source texels and sort keys; the sort then puts the back first. Items keep a pointer to
 * their renderer, and Draw reads the sprite, colour and outline through it, so the renderers and
 * their sprites must still be there when Draw runs.
 */
#include "platform/render/SpriteDrawList.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <cmath>
#include <tuple>

#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TexelRect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Platform {

namespace {

bool SeesLayer(const Camera& camera, int layer) {
    // The range is checked first because shifting a 32-bit value by 32 or more, or by a negative
    // count, is undefined. The cast to unsigned lets layer 31 use the top bit like the others.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(camera.CullingMask()) >> layer & 1u) != 0;
}

Vector2 OnScreen(const Camera& camera, const Transform& transform, float x, float y) {
    Vector3 screen = camera.WorldToScreenPoint(transform.TransformPoint({x, y, 0}));
    return {screen.x, screen.y};
}

// Whether the quad's bounding box meets the pixels; false for a quad with a corner not finite.
bool Meets(const Quad& quad, const RectInt& pixels) {
    float left = quad.corners[0].x, right = left, bottom = quad.corners[0].y, top = bottom;
    for (const Vector2& corner : quad.corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    // Strict comparisons, so a quad that merely touches the edge of the pixels does not count as
    // meeting them.
    return right > float(pixels.x) && left < float(pixels.XMax()) && top > float(pixels.y) &&
           bottom < float(pixels.YMax());
}

// Offsets around a unit circle at which an outline's silhouette is painted.
constexpr int RingSteps = 12;
const std::array<Vector2, RingSteps>& Ring() {
    static const std::array<Vector2, RingSteps> ring = [] {
        std::array<Vector2, RingSteps> points{};
        for (int i = 0; i < RingSteps; ++i) {
            const double angle = 2 * std::numbers::pi * i / RingSteps;
            points[static_cast<std::size_t>(i)] = {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
        }
        return points;
    }();
    return ring;
}

Quad Shifted(const Quad& quad, Vector2 offset) {
    return {{quad.corners[0] + offset, quad.corners[1] + offset, quad.corners[2] + offset, quad.corners[3] + offset}};
}

void DrawOutline(Painter& painter, const Quad& quad, const SpriteOutline& outline) {
    if (outline.mask.IsEmpty() || outline.color.a <= 0) return;
    // The faint ring goes first so that the solid one covers it where they overlap. With width 2
    // and blur 3 it lies 5 pixels out, at half the colour's alpha, and the solid one 2 pixels out.
    if (outline.blur > 0) {
        Color faint = outline.color;
        faint.a *= 0.5f;
        for (const Vector2& step : Ring()) painter.DrawMask(Shifted(quad, step * (outline.width + outline.blur)), outline.mask, faint);
    }
    if (outline.width > 0)
        for (const Vector2& step : Ring()) painter.DrawMask(Shifted(quad, step * outline.width), outline.mask, outline.color);
}

}  // namespace

void SpriteDrawList::Collect(const Camera& camera, const RectInt& pixels) {
    _items.clear();
    std::span<SpriteRenderer* const> renderers = SpriteRenderer::EnabledRenderers();
    // The index in the enabled list goes along as the last sort key.
    for (std::size_t i = 0; i < renderers.size(); ++i) Add(*renderers[i], static_cast<int>(i), camera, pixels);
    std::sort(_items.begin(), _items.end(), &DrawsBefore);
}

void SpriteDrawList::Add(const SpriteRenderer& renderer, int enableIndex, const Camera& camera, const RectInt& pixels) {
    const Sprite* sprite = renderer.GetSprite().get();
    if (!sprite || !sprite->texture || !SeesLayer(camera, renderer.GetGameObject()->Layer())) return;
    if (renderer.GetColor().a <= 0) return;
    Item item{&renderer, SortingLayer::GetLayerValueFromID(renderer.SortingLayerID()), renderer.SortingOrder(), 0,
              enableIndex, {}, {}};
    // Fills item.source as well as testing it; a rect that yields no texels of the texture drops
    // the sprite.
    if (!ToTexelRect(sprite->rect, *sprite->texture, item.source)) return;
    Rect local = sprite->LocalRect();
    if (local.width <= 0 || local.height <= 0) return;

    // Mirroring about the pivot negates one axis, which turns the quad's corners clockwise.
    const float sx = renderer.FlipX() ? -1.0f : 1.0f;
    const float sy = renderer.FlipY() ? -1.0f : 1.0f;
    const Transform& transform = *renderer.GetTransform();
    // For a local x of -1 and width 3 the edges are -1 and 2, or 1 and -2 when flipped. Left may
    // thus exceed right: the source rect stays as it is and the corners carry the mirroring.
    const float left = local.x * sx, right = (local.x + local.width) * sx;
    const float bottom = local.y * sy, top = (local.y + local.height) * sy;
    // The camera is orthographic, so the picture is the parallelogram of three corners.
    const Vector2 origin = OnScreen(camera, transform, left, bottom);
    const Vector2 across = OnScreen(camera, transform, right, bottom);
    const Vector2 up = OnScreen(camera, transform, left, top);
    // The fourth corner follows from the other three: origin (10, 10), across (30, 10) and up (10,
    // 20) give (30, 20).
    item.quad = {{origin, across, across + up - origin, up}};
    if (!Meets(item.quad, pixels)) return;

    const Transform& eye = *camera.GetTransform();
    // Depth along the camera's forward axis, not straight-line distance, so sprites in a plane
    // facing the camera tie however far off-centre they are.
    float distance = Vector3::Dot(transform.Position() - eye.Position(), eye.Rotation() * Vector3{0, 0, 1});
    // A total order for the sort even when a placement is not finite.
    item.distance = std::isfinite(distance) ? distance : 0.0f;
    _items.push_back(item);
}

bool SpriteDrawList::DrawsBefore(const Item& a, const Item& b) {
    // Farther first: the larger distance sorts first.
    return std::tuple(a.layerValue, a.order, -a.distance, a.enableIndex) <
           std::tuple(b.layerValue, b.order, -b.distance, b.enableIndex);
}

void SpriteDrawList::Draw(Painter& painter) const {
    // Quads and source texels are those of the last Collect, so a renderer that has moved since is
    // still painted at its old place.
    for (const Item& item : _items) {
        if (const SpriteOutline* outline = item.renderer->Outline()) DrawOutline(painter, item.quad, *outline);
        painter.DrawTexture(item.quad, *item.renderer->GetSprite()->texture, item.source, item.renderer->GetColor());
    }
}

}  // namespace Platform
