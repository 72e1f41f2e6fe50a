/*
 * Projects particles to the screen as squares and hands them to a Painter, textured when there is
 * a sprite texture and filled otherwise. DrawSeenBy gathers the enabled systems a camera sees,
 * sorts them and passes them to the main Draw overload. That overload places three corners of a
 * particle through placement, transform and camera, in that order. The list DrawSeenBy fills is a
 * shared static, so the method must not be entered again while it runs.
 */
#include "platform/render/ParticleDrawing.h"

#include <algorithm>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Quad.h"
#include "platform/render/Painter.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/TexelRect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Platform {

namespace {

constexpr Color White{1, 1, 1, 1};

bool SeesLayer(const Camera& camera, int layer) {
    // The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
    // amount, is undefined. Layer 3 reads bit 3 of the mask.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(camera.CullingMask()) >> layer & 1u) != 0;
}

Vector2 OnScreen(const Camera* camera, const Transform* transform, const Vector3& point) {
    const Vector3 world = transform ? transform->TransformPoint(point) : point;
    if (!camera) return {world.x, world.y};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void ParticleDrawing::Draw(Painter& painter, const ParticleSystem& system, const Camera* camera,
                           const Color& tint) {
    Draw(painter, system, camera, tint, Placement{});
}

void ParticleDrawing::Draw(Painter& painter, const ParticleSystem& system, const Camera* camera,
                           const Color& tint, const Placement& placement) {
    const Sprite* sprite = system.GetSprite().get();
    const Texture2D* texture = sprite ? sprite->texture.get() : nullptr;
    RectInt source;
    // A sprite whose rectangle does not convert draws nothing at all; the filled square is for a
    // missing sprite or texture.
    if (texture && !ToTexelRect(sprite->rect, *texture, source)) return;
    // World-space particles were emitted at world positions, so applying the transform again would
    // move them twice.
    const Transform* transform =
        system.GetSimulationSpace() == ParticleSystem::SimulationSpace::Local ? system.GetTransform() : nullptr;
    const Vector3& k = placement.scale;
    auto place = [&](const Vector3& p) {
        return Vector3{p.x * k.x + placement.offset.x, p.y * k.y + placement.offset.y, p.z * k.z + placement.offset.z};
    };
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const Color color = Times(particle.color, tint);
        // Negated comparisons skip NaN along with zero and negative values.
        if (!(color.a > 0) || !(particle.size > 0)) continue;
        const float half = particle.size / 2;
        const Vector3& p = particle.position;
        // Size 2 at (5, 5) projects (4, 4), (6, 4) and (4, 6). The fourth corner is their sum, (6,
        // 6), so the quad is a parallelogram, as the painter's texture mapping expects.
        const Vector2 origin = OnScreen(camera, transform, place({p.x - half, p.y - half, p.z}));
        const Vector2 across = OnScreen(camera, transform, place({p.x + half, p.y - half, p.z}));
        const Vector2 up = OnScreen(camera, transform, place({p.x - half, p.y + half, p.z}));
        const Quad quad{{origin, across, across + up - origin, up}};
        if (texture) painter.DrawTexture(quad, *texture, source, color);
        else painter.FillQuad(quad, color);
    }
}

void ParticleDrawing::DrawSeenBy(Painter& painter, const Camera& camera) {
    // Kept between frames so that drawing allocates nothing once it has grown.
    static std::vector<const ParticleSystem*> seen;
    seen.clear();
    for (const ParticleSystem* system : ParticleSystem::EnabledSystems())
        if (system->RendererEnabled() && SeesLayer(camera, system->GetGameObject()->Layer())) seen.push_back(system);
    // Strictly less: for equal layer and order it returns false, the sort stops swapping, and the
    // order of enabling survives.
    auto before = [](const ParticleSystem* a, const ParticleSystem* b) {
        const int layerA = SortingLayer::GetLayerValueFromID(a->SortingLayerID());
        const int layerB = SortingLayer::GetLayerValueFromID(b->SortingLayerID());
        return layerA != layerB ? layerA < layerB : a->SortingOrder() < b->SortingOrder();
    };
    // Insertion sort: stable and allocation-free, and the list is short and mostly in order.
    for (std::size_t i = 1; i < seen.size(); ++i)
        for (std::size_t j = i; j > 0 && before(seen[j], seen[j - 1]); --j) std::swap(seen[j], seen[j - 1]);
    for (const ParticleSystem* system : seen) Draw(painter, *system, &camera, White);
}

}  // namespace Platform
