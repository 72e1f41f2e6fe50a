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
//
// Scale: particle positions are taken in units of its calculation scale (Scale3DForCalc, here
// the designer's Scale3D) times its parent's world scale; in Relative position mode they are also
// held relative to the component's own place rather than the system's. It draws them so that a
// position computed that way lands where it should.

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Graphic.h"

namespace Platform::Vendors::UIParticles {

class UIParticle : public UI::Graphic {
public:
    enum class PositionMode { Relative = 0, Absolute = 1 };

    const std::vector<Ref<ParticleSystem>>& Particles() const { return _particles; }
    void SetParticles(std::vector<Ref<ParticleSystem>> particles);
    void RefreshParticles();

    void Play();
    void Stop();

    // The parent's world scale; (1, 1, 1) without a parent.
    Vector3 ParentScale() const;
    const Vector3& Scale3D() const { return _scale3D; }
    void SetScale3D(const Vector3& scale) { _scale3D = scale; }
    Vector3 Scale3DForCalc() const { return _scale3D; }
    PositionMode GetPositionMode() const { return _positionMode; }
    void SetPositionMode(PositionMode mode) { _positionMode = mode; }

    void DrawSelf(Painter& painter, const Camera* camera, const Color& color) const override;

protected:
    void OnEnable() override;

private:
    std::vector<Ref<ParticleSystem>> _particles;
    Vector3 _scale3D{1, 1, 1};
    PositionMode _positionMode = PositionMode::Relative;
};

}  // namespace Platform::Vendors::UIParticles
