#pragma once
// On an effect template: when its object first becomes active, the bubble appears at its authored
// scale, inflates to BubbleMaxScale in x and y, disappears and bursts into the particles. Nobody
// awaits it; destroying the object stops it. Main thread.

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::CoinSystem {

class CoinCollectAnimationHandler : public Platform::Component {
public:
    Platform::Ref<Platform::Transform> Bubble_;
    Platform::Ref<Platform::ParticleSystem> ParticleTemplate_;
    float BubbleMaxScale_ = 1.5f;
    Kivo::Systems::TweenSystem::TweenSettings TweenSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Default();

    // The bubble's authored x and y scale, as the component found it when it was created.
    Platform::Vector2 InitialScale() const { return _initialScale; }

protected:
    void Awake() override;
    void Start() override;

private:
    Platform::Task<> AnimationSequence();

    Platform::Vector2 _initialScale{1, 1};
};

}  // namespace ZuvodoRazidav::CoinSystem
