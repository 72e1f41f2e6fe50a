#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/render/SortingLayer.h"
#include "platform/scene/Transform.h"

namespace Platform {

namespace {
// Renderers leave it when disabled, which destruction does first.
std::vector<SpriteRenderer*>& EnabledList() {
    // Never destroyed: an engine kept in a static ends at exit, after the statics made since it,
    // and its objects leave this list then.
    static auto* renderers = new std::vector<SpriteRenderer*>();
    return *renderers;
}
}  // namespace

std::span<SpriteRenderer* const> SpriteRenderer::EnabledRenderers() { return EnabledList(); }

void SpriteRenderer::OnEnable() { EnabledList().push_back(this); }

void SpriteRenderer::OnDisable() { std::erase(EnabledList(), this); }

void SpriteRenderer::SetMaterial(Material material) {
    if (material == _material) return;
    _material = std::move(material);
    RenderChanges::Note();
}

Bounds SpriteRenderer::GetBounds() const {
    const Transform* transform = GetTransform();
    if (!_sprite) return {transform->Position(), {}};
    Rect local = _sprite->LocalRect();
    float left = local.x, right = local.x + local.width;
    float bottom = local.y, top = local.y + local.height;
    // Mirroring about the pivot: the picture's left edge lands where its right edge was, negated.
    if (_flipX) std::tie(left, right) = std::pair(-right, -left);
    if (_flipY) std::tie(bottom, top) = std::pair(-top, -bottom);
    const std::array<Vector3, 4> corners{Vector3{left, bottom, 0}, Vector3{right, bottom, 0}, Vector3{right, top, 0},
                                         Vector3{left, top, 0}};
    Vector3 first = transform->TransformPoint(corners[0]);
    Bounds bounds{first, {}};
    for (std::size_t i = 1; i < corners.size(); ++i) bounds.Encapsulate(transform->TransformPoint(corners[i]));
    return bounds;
}

}  // namespace Platform
