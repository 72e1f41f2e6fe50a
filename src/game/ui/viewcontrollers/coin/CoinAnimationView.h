#pragma once
// One fly-in of coins into a counter: a burst of coin particles from a start point, pulled into
// the counter by the attractor, the counter counting up per arrival with a bump, an optional
// "+N" label rising over the start point. It shows at most MaxCoinCount particles, one every
// CoinsParticleInterval seconds, the whole burst lasting within ParticleDurationRange; each
// particle is worth increaseCount ÷ particles coins and the last event shows the exact total.
//
// The handle PlayCoinAnimation returns completes when the view, after its end display, is
// destroyed; cancelling the token (the counter's destruction) destroys the view and cancels the
// handle, and so does destroying the view before its end. Fewer than one coin shows the total
// and completes at once. A new view deactivates itself until it plays. Main thread.

#include <memory>

#include "game/utilities/SimpleParticleAttractor.h"
#include "kivo/core/types/Range.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/ReactiveTween.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Transform.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/CancellationTokenRegistration.h"
#include "platform/task/Task.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::UI::ViewControllers::Coin {

class CoinAnimationView : public Platform::Component {
public:
    using TweenHandle = Kivo::Systems::TweenSystem::Main::TweenHandle;
    using TweenSettings = Kivo::Systems::TweenSystem::TweenSettings;

    // The game's look: a stretched root with the particle parent, the coin particles in a UI
    // particle and the label template.
    static std::shared_ptr<const Platform::Prefab> MakeTemplate();

    TweenHandle PlayCoinAnimation(int startAmount, int increaseCount, Platform::Transform* coinsTarget,
                                  Platform::Transform* coinsStartTarget, Platform::UI::Text* coinsText,
                                  Platform::Transform* hitScaleTarget, bool showCoinCount,
                                  Platform::CancellationToken cancellationToken);

    // --- Designer settings ---
    Platform::Ref<Platform::ParticleSystem> CoinsParticleSystem_;
    Utilities::SimpleParticleAttractor ParticleAttractor_;
    Kivo::Core::Types::Range ParticleDurationRange_{0, 1};
    float CoinsParticleInterval_ = 0.1f;
    int MaxCoinCount_ = 10;
    Platform::Vector3 HitStartScale_{1.2f, 1.2f, 1.2f};
    Platform::Vector3 HitEndScale_{1, 1, 1};
    TweenSettings HitScaleTweenSettings_ = TweenSettings::Default();
    Platform::Ref<Platform::Transform> ParticleParent_;
    // Its root carries a CompositeRichText and a CanvasGroup.
    std::shared_ptr<const Platform::Prefab> CoinCountText_;
    float CoinCountStartPosY_ = 0;
    float CoinCountEndPosY_ = 0;
    TweenSettings CoinTextScaleTween_ = TweenSettings::Default();
    TweenSettings CoinTextAlphaTween_ = TweenSettings::Default();
    TweenSettings CoinTextPositionTween_ = TweenSettings::Default();
    float EndDisplayDuration_ = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowCoinCount(int increaseCount);
    void OnParticleDied(Utilities::SimpleParticleAttractor::ParticleEvent particleEvent);
    Platform::Task<> EndPhase();
    void CompleteAndDestroy();

    Kivo::Systems::TweenSystem::Tweens::ReactiveTween::Handle _completion;
    TweenHandle _handle;
    bool _isCompleted = false;
    Platform::CancellationTokenRegistration _cancellation;
    Platform::Ref<Platform::UI::Text> _coinsText;
    Platform::Ref<Platform::Transform> _hitScaleTarget;
    int _startAmount = 0;
    int _increaseCount = 0;
    int _visualCount = 0;
    int _runningCount = 0;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Coin
