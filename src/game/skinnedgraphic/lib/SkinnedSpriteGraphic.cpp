/*
 * Shows a bone-deformed sprite in a canvas by copying its deformed vertices into a mesh of its
 * own. Awake secures the canvas renderer, OnEnable finds the sprite and builds the fixed mesh
 * part, and LateUpdate fills in positions and submits the mesh. The vertex count taken at the
 * rebuild limits what LateUpdate writes. Disabling keeps the mesh for the next enable; destruction
 * releases it.
 */
#include "game/skinnedgraphic/lib/SkinnedSpriteGraphic.h"

#include <algorithm>
#include <limits>

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::SkinnedGraphic::Lib {

void SkinnedSpriteGraphic::Awake() {
    _canvasRenderer = GetGameObject()->GetComponent<Platform::UI::CanvasRenderer>();
    if (!_canvasRenderer) _canvasRenderer = GetGameObject()->AddComponent<Platform::UI::CanvasRenderer>();
}

const Platform::Texture2D* SkinnedSpriteGraphic::MainTexture() const {
    const Platform::SpriteRenderer* renderer = _spriteRenderer.GetOrNull();
    const Platform::Sprite* sprite = renderer ? renderer->GetSprite().get() : nullptr;
    return sprite ? sprite->texture.get() : nullptr;
}

void SkinnedSpriteGraphic::OnEnable() {
    Graphic::OnEnable();
    Platform::SpriteSkin* skin = _SpriteSkin.GetOrNull();
    // Looked up only here, so a skin set while enabled gets its sprite renderer and fixed mesh
    // part at the next enable.
    _spriteRenderer = skin ? skin->GetGameObject()->GetComponent<Platform::SpriteRenderer>() : nullptr;
    if (!_mesh) {
        _mesh = std::make_unique<Platform::Mesh>();
        _mesh->SetName("SkinnedSpriteGraphic");
    }
    RebuildStaticMesh();
}

void SkinnedSpriteGraphic::RebuildStaticMesh() {
    const Platform::SpriteRenderer* renderer = _spriteRenderer.GetOrNull();
    const Platform::Sprite* sprite = renderer ? renderer->GetSprite().get() : nullptr;
    // Without a sprite the count stays as it was, 0 before a first build, and LateUpdate then
    // submits nothing.
    if (!_mesh || !sprite) return;
    _mesh->Clear();
    _vertexCount = static_cast<int>(sprite->meshVertices.size());
    // Zero positions only give the mesh its vertex count; LateUpdate overwrites them.
    _vertexBuffer.assign(static_cast<std::size_t>(_vertexCount), Platform::Vector3{});
    _mesh->SetVertices(_vertexBuffer);
    _mesh->SetUVs(0, sprite->meshUv);
    _triangles.assign(sprite->meshTriangles.begin(), sprite->meshTriangles.end());
    _mesh->SetTriangles(_triangles, 0);
}

void SkinnedSpriteGraphic::LateUpdate() {
    Platform::SpriteSkin* skin = _SpriteSkin.GetOrNull();
    Platform::UI::CanvasRenderer* canvasRenderer = _canvasRenderer.GetOrNull();
    if (!_mesh || !skin || !_spriteRenderer || !canvasRenderer || !skin->IsActiveAndEnabled() ||
        !skin->HasCurrentDeformedVertices())
        return;
    const auto positions = skin->GetDeformedVertexPositionData();
    // Seeded with opposite extremes so that the first vertex replaces all four.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    int written = 0;
    for (; written < _vertexCount && std::size_t(written) < positions.size(); ++written) {
        const float x = positions[std::size_t(written)].x * _Scale, y = positions[std::size_t(written)].y * _Scale;
        _vertexBuffer[std::size_t(written)] = {x, y, 0};
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    // With no vertex written the bounds would still hold their seeds.
    if (written == 0) return;
    _mesh->SetVertices(_vertexBuffer, 0, written);
    // Centre and half size: x from -50 to 150 gives centre 50 and half size 100.
    _mesh->SetBounds({{(minX + maxX) / 2, (minY + maxY) / 2, 0}, {(maxX - minX) / 2, (maxY - minY) / 2, 0}});
    canvasRenderer->SetMesh(_mesh.get());
}

void SkinnedSpriteGraphic::OnDisable() {
    // The canvas renderer was handed a plain pointer to a mesh owned here, so it is cleared when
    // the graphic goes off.
    if (Platform::UI::CanvasRenderer* canvasRenderer = _canvasRenderer.GetOrNull()) canvasRenderer->Clear();
    Graphic::OnDisable();
}

void SkinnedSpriteGraphic::OnDestroy() {
    if (_mesh) {
        _mesh->MarkDestroyed();
        _mesh.reset();
    }
    Graphic::OnDestroy();
}

}  // namespace ZuvodoRazidav::SkinnedGraphic::Lib
