/*
 * Draws a list of particle systems as part of a UI graphic. SetParticles takes the list and
 * switches off each live system's own renderer, leaving the drawing to DrawSelf, which places
 * every active system by the combined scale and the position mode. The list holds references that
 * may have gone null, so each loop checks them first.
 */
#include "platform/vendors/uiparticles/UIParticle.h"

#include <utility>

#include "platform/render/ParticleDrawing.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Platform::Vendors::UIParticles {

void UIParticle::SetParticles(std::vector<Ref<ParticleSystem>> particles) {
    _particles = std::move(particles);
    for (const Ref<ParticleSystem>& system : _particles)
        if (ParticleSystem* live = system.GetOrNull()) live->SetRendererEnabled(false);
}

void UIParticle::RefreshParticles() {
    std::vector<Ref<ParticleSystem>> found;
    for (ParticleSystem* system : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true)) found.emplace_back(system);
    SetParticles(std::move(found));
}

void UIParticle::Play() {
    for (const Ref<ParticleSystem>& system : _particles)
        if (ParticleSystem* live = system.GetOrNull()) live->Play();
}

void UIParticle::Stop() {
    for (const Ref<ParticleSystem>& system : _particles)
        if (ParticleSystem* live = system.GetOrNull()) live->Stop();
}

void UIParticle::OnEnable() {
    // A list that already has entries is kept when the component is enabled again.
    if (_particles.empty()) RefreshParticles();
}

Vector3 UIParticle::ParentScale() const {
    const Transform* parent = GetTransform()->Parent();
    return parent ? parent->LossyScale() : Vector3{1, 1, 1};
}

void UIParticle::DrawSelf(Painter& painter, const Camera* camera, const Color& color) const {
    const Vector3 parent = ParentScale();
    const Vector3 s = Scale3DForCalc();
    ParticleDrawing::Placement placement;
    // Multiplied axis by axis: a parent scale of 2 and an own scale of 3 give 6.
    placement.scale = {parent.x * s.x, parent.y * s.y, parent.z * s.z};
    const Vector3& k = placement.scale;
    for (const Ref<ParticleSystem>& system : _particles) {
        const ParticleSystem* live = system.GetOrNull();
        if (!live || !live->IsActiveAndEnabled()) continue;
        // The inverse of the offset a Relative position carries: (k - 1) times the way from the
        // system to the component.
        if (_positionMode == PositionMode::Relative) {
            // With k.x = 3, the component at x = 10 and the system at x = 4, diff.x is 6 and the
            // offset is -(3 - 1) * 6 = -12. At a scale of 1 the offset vanishes. It is worked out
            // anew for each system, as it depends on that system's position.
            const Vector3 diff = GetTransform()->Position() - live->GetTransform()->Position();
            placement.offset = {-(k.x - 1) * diff.x, -(k.y - 1) * diff.y, -(k.z - 1) * diff.z};
        }
        ParticleDrawing::Draw(painter, *live, camera, color, placement);
    }
}

}  // namespace Platform::Vendors::UIParticles
