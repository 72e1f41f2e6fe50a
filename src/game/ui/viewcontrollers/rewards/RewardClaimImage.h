#pragma once
// A reward picture that plays its claim (its own transform and canvas group tween together), a
// particle burst after a delay, and then removes itself. Main thread.

#include <memory>

#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/task/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/vendors/uiparticles/UIParticle.h"

namespace ZuvodoRazidav::UI::ViewControllers::Rewards {

class RewardClaimImage : public Platform::Component {
public:
    using Settings = Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings;

    void InitializeImage(std::shared_ptr<Platform::Sprite> sprite);
    void PlayAnimation() { PlayTestAnimation(MultiPropertyTweenSettings_); }
    // The claim with other settings (a designer's preview).
    void PlayTestAnimation(const Settings& settings);

    // --- Designer settings ---
    void SetRewardImage(Platform::UI::Image* image) { RewardImage_ = image; }
    void SetMultiPropertyTweenSettings(Settings settings) { MultiPropertyTweenSettings_ = std::move(settings); }
    void SetClaimParticle(Platform::Vendors::UIParticles::UIParticle* particle) { ClaimParticle_ = particle; }
    void SetParticleDelay(float seconds) { ParticleDelay_ = seconds; }

protected:
    void Awake() override;

private:
    static Platform::Task<> PlayParticleAfter(Platform::Ref<Platform::Vendors::UIParticles::UIParticle> particle,
                                              float delay);

    Platform::Ref<Platform::UI::Image> RewardImage_;
    Settings MultiPropertyTweenSettings_ = Settings::Default();
    Platform::Ref<Platform::Vendors::UIParticles::UIParticle> ClaimParticle_;
    float ParticleDelay_ = 0;

    Platform::Ref<Platform::UI::CanvasGroup> _canvasGroup;
    // The image holds a plain pointer: this keeps the sprite alive.
    std::shared_ptr<Platform::Sprite> _sprite;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Rewards
