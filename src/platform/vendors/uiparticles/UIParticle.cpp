#include "platform/vendors/uiparticles/UIParticle.h"

#include <utility>

#include "platform/render/ParticleDrawing.h"
#include "platform/scene/GameObject.h"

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
    if (_particles.empty()) RefreshParticles();
}

void UIParticle::DrawSelf(Painter& painter, const Camera* camera, const Color& color) const {
    for (const Ref<ParticleSystem>& system : _particles)
        if (const ParticleSystem* live = system.GetOrNull(); live && live->IsActiveAndEnabled())
            ParticleDrawing::Draw(painter, *live, camera, color);
}

}  // namespace Platform::Vendors::UIParticles
