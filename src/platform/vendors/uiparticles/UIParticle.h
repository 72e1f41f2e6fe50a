#pragma once
// The UI-particle package's component: particle systems drawn inside a UI canvas, in the
// component's place in the canvas's draw order, instead of by the scene's cameras. It is a
// graphic, so it must sit on a UI object (one with a RectTransform) under a canvas; its colour
// and the canvas groups above it tint the particles.
//
// Its particle systems are a list: set it, or let it take every system on its object and below
// (inactive ones too) with RefreshParticles, which it also does when it becomes enabled with an
// empty list. The systems it takes are no longer drawn by the scene renderer. Play and Stop play
// and stop every live system of the list.

#include <vector>

#include "platform/object/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Graphic.h"

namespace Platform::Vendors::UIParticles {

class UIParticle : public UI::Graphic {
public:
    const std::vector<Ref<ParticleSystem>>& Particles() const { return _particles; }
    void SetParticles(std::vector<Ref<ParticleSystem>> particles);
    void RefreshParticles();

    void Play();
    void Stop();

    void DrawSelf(Painter& painter, const Camera* camera, const Color& color) const override;

protected:
    void OnEnable() override;

private:
    std::vector<Ref<ParticleSystem>> _particles;
};

}  // namespace Platform::Vendors::UIParticles
