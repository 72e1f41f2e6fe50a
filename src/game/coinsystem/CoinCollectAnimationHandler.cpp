/*
 * Plays a one-time bubble and particle effect. Awake records the bubble's scale, and Start
 * launches a detached coroutine that grows the bubble from that scale, hides it and plays the
 * particles.
 */
#include "game/coinsystem/CoinCollectAnimationHandler.h"

#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/task/OperationCanceledException.h"

namespace ZuvodoRazidav::CoinSystem {

void CoinCollectAnimationHandler::Awake() {
    if (const Platform::Transform* bubble = Bubble_.GetOrNull())
        _initialScale = {bubble->LocalScale().x, bubble->LocalScale().y};
}

void CoinCollectAnimationHandler::Start() { AnimationSequence().Forget(); }

Platform::Task<> CoinCollectAnimationHandler::AnimationSequence() {
    using Kivo::Systems::TweenSystem::Tweens::AxisMask;
    using Kivo::Systems::TweenSystem::Tweens::ScaleTweenExtensions;
    // Local copies of the references stay usable after the await without going through the
    // component.
    const Platform::Ref<Platform::Transform> bubble = Bubble_;
    const Platform::Ref<Platform::ParticleSystem> particles = ParticleTemplate_;
    if (Platform::Transform* live = bubble.GetOrNull()) {
        // The authored depth scale is used for both the start and the target, so only x and y
        // change.
        const float z = live->LocalScale().z;
        live->SetLocalScale({_initialScale.x, _initialScale.y, z});
        live->GetGameObject()->SetActive(true);
        try {
            co_await ScaleTweenExtensions::TweenScale(live, {BubbleMaxScale_, BubbleMaxScale_, z}, TweenSettings_, AxisMask::XY)
                .AddCancellationToken(GetCancellationTokenOnDestroy());
        } catch (const Platform::OperationCanceledException&) {
            // Cancellation means the component is being destroyed, so neither the bubble nor the
            // particles are touched again.
            co_return;
        }
        SetActive(bubble, false);
    }
    // Without a bubble the particles play straight away.
    if (Platform::ParticleSystem* burst = particles.GetOrNull()) burst->Play();
}

}  // namespace ZuvodoRazidav::CoinSystem
