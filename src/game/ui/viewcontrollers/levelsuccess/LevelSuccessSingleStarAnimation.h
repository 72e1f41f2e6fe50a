#pragma once
// How one earned star lands: its scale and its image's alpha tweened together, then its particle
// systems played. A designer-set value.

#include <functional>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "platform/math/Vector3.h"

namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess {

class AnimatedStarView;

struct LevelSuccessSingleStarAnimation {
    using TweenSettings = Kivo::Systems::TweenSystem::TweenSettings;

    // Plays the star sound and the two tweens, bound to the star's destruction. When they complete
    // (not when cancelled) the star's ParticleSystems and then its EnabledParticleSystems play,
    // then onComplete runs.
    void Play(AnimatedStarView& star, std::function<void()> onComplete) const;

    Platform::Vector3 StartScale_{1.6f, 1.6f, 1.6f};
    Platform::Vector3 EndScale_{1, 1, 1};
    TweenSettings ScaleTweenSettings_ = TweenSettings::Linear(0.25f);
    float StartAlpha_ = 0;
    float EndAlpha_ = 1;
    TweenSettings AlphaTweenSettings_ = TweenSettings::Linear(0.25f);
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess
