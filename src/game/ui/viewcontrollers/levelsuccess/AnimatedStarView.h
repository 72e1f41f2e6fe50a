#pragma once
// One star slot of the arena result: its image and the particle systems that play when its
// animation lands (ParticleSystems) or that run while it shows (EnabledParticleSystems).

#include <vector>

#include "platform/object/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess {

class AnimatedStarView : public Platform::Component {
public:
    using ParticleSystems = std::vector<Platform::Ref<Platform::ParticleSystem>>;

    // Activates or deactivates the star's object; on activation its enabled systems stop until
    // the star's animation plays them.
    void SetIsActive(bool active);

    const ParticleSystems& GetParticleSystems() const { return ParticleSystems_; }
    const ParticleSystems& EnabledParticleSystems() const { return EnabledParticleSystems_; }
    // The star's image: the one set, else the first on the object or below it. Throws
    // NullReferenceException when there is none.
    Platform::UI::Image* Image() const;

    // --- Designer settings ---
    void SetParticleSystems(ParticleSystems systems) { ParticleSystems_ = std::move(systems); }
    void SetEnabledParticleSystems(ParticleSystems systems) { EnabledParticleSystems_ = std::move(systems); }
    void SetImage(Platform::UI::Image* image) { Image_ = image; }

private:
    ParticleSystems ParticleSystems_;
    ParticleSystems EnabledParticleSystems_;
    Platform::Ref<Platform::UI::Image> Image_;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess
