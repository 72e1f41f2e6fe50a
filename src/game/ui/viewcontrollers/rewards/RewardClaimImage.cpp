/*
 * Shows one reward's sprite, tweens it and destroys its own object when the tween completes, with
 * the particle started on a separate delay. Awake must run before PlayTestAnimation, which uses
 * the canvas group found there.
 */
#include "game/ui/viewcontrollers/rewards/RewardClaimImage.h"

#include <utility>

#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenExtensions.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/DelayAwaiter.h"

namespace ZuvodoRazidav::UI::ViewControllers::Rewards {

void RewardClaimImage::Awake() { _canvasGroup = GetGameObject()->GetComponent<Platform::UI::CanvasGroup>(); }

void RewardClaimImage::InitializeImage(std::shared_ptr<Platform::Sprite> sprite) {
    Platform::UI::Image* image = RewardImage_.GetOrNull();
    if (!image) throw Platform::NullReferenceException("RewardClaimImage '" + GetGameObject()->Name() + "' has no image.");
    // The image gets a bare pointer, so this member keeps the sprite alive while the image shows
    // it.
    _sprite = std::move(sprite);
    image->SetSprite(_sprite.get());
}

void RewardClaimImage::PlayTestAnimation(const Settings& settings) {
    // Held for the completion callback, which checks it in case the object has already gone.
    const Platform::Ref<Platform::GameObject> object(GetGameObject());
    Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenExtensions::TweenMulti(
        Platform::Ref<Platform::Transform>(GetTransform()), _canvasGroup, settings)
        .AddOnComplete([object] {
            if (Platform::GameObject* alive = object.GetOrNull()) Platform::Destroy(alive);
        });
    // Not awaited: tween and delay run side by side, and either may end first.
    PlayParticleAfter(ClaimParticle_, ParticleDelay_).Forget();
}

// Both arguments are taken by value, so the coroutine owns them across the wait and reads no
// member afterwards.
Platform::Task<> RewardClaimImage::PlayParticleAfter(Platform::Ref<Platform::Vendors::UIParticles::UIParticle> particle,
                                                     float delay) {
    co_await Platform::Delay(delay);
    // The image may have finished and gone meanwhile, taking its particle along.
    if (auto* alive = particle.GetOrNull()) alive->Play();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Rewards
