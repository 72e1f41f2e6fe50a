#pragma once
// A meta event's button on the home screen, with optional parts the event switches on as it needs
// them: a lock with the required level, a progress ring, a rank or reward-count text, a countdown
// clock, a start tag, a warning icon, an idle animation and star particles that fly into it. It
// holds no event logic: the events set every part through the operations below; a missing part
// makes its operation do nothing. Tweens and delayed sounds it starts end when it is destroyed;
// disabling it stops its clock. Main thread.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/haptic/HapticPatternConfig.h"
#include "game/ui/common/CircularProgressComponent.h"
#include "game/ui/common/Clock.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/types/Range.h"
#include "kivo/systems/audiosystem/session/SessionSfxData.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenField.h"
#include "platform/object/Ref.h"
#include "platform/render/Animation.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Transform.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/ui/Image.h"
#include "platform/vendors/uiparticles/UIParticle.h"

namespace ZuvodoRazidav::UI::Common {

class ActivatorView : public Platform::Component {
public:
    using TweenHandle = Kivo::Systems::TweenSystem::Main::TweenHandle;
    using TweenField = std::shared_ptr<Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenField>;
    using ParticleEffect = Platform::Vendors::UIParticles::UIParticle;
    using Template = std::shared_ptr<const Platform::Prefab>;

    Kivo::Core::EngineUIReplacements::SimpleButton* Button() const { return Button_.GetOrNull(); }
    Platform::Transform* OnboardingArrowPosition() const { return OnboardingArrowPosition_.GetOrNull(); }

    // Shows or hides the activator; a change while the home screen is visible lays the stacks out
    // again. No change, nothing.
    void SetVisible(bool visible);
    // The locked look with "play" and the required level as "number"; unlocking keeps the text.
    void SetLocked(bool locked, int requiredLevel);
    // The ring at the ratio (clamped) at once.
    void InitializeProgress(float ratio);
    // Animates the ring from one ratio to another, cancelling a fill still running; reaching 1
    // celebrates. The handle and the fill's duration; (default handle, 0) and an error line
    // without a ring.
    std::pair<TweenHandle, float> CircularProgressTween(float fromRatio, float toRatio);
    // The celebration, unless one runs or it has no tween or target; it cancels a hit bump.
    void PlayLevelUpAnimation();
    // Stars fly from the spawn point into the activator; the handle completes when the last has
    // landed (the default handle for none). No custom template: the designed star.
    TweenHandle ShowStarParticles(int starCount, Template customTemplate = nullptr);
    // Hit effects spawned so far are destroyed; stars spawn their own effect from the template
    // from now on (none: the designed effects).
    void SetHitParticleTemplate(Template hitParticleTemplate);
    void SetRankText(int rank);
    void SetRankTextVisible(bool visible);
    // The count, with the badge shown exactly when it is above 0; needs both the text and the badge.
    void SetRewardCount(int count);
    // A countdown of timeLeft seconds, without end action.
    void InitializeClock(long timeLeft);
    void SetIdleAnimation(bool play);
    // Without an inner image: a non-fatal assertion and nothing else.
    void SetInnerVisualImage(const Platform::Sprite* sprite);
    void SetStartTagVisible(bool visible);
    void SetWarningIcon(bool visible);
    void ShowFinishedText(bool visible);
    // Designer previews: the ring fill and the stars, results dropped.
    void Test_CircularProgressFillSettings(float fromRatio, float toRatio);
    void Test_ShowStarParticles(int starCount);

    // The hit effects spawned from the override template and not used yet.
    const std::vector<Platform::Ref<ParticleEffect>>& SpawnedHitParticles() const { return _spawnedHitParticles; }

    // --- Designer settings ---
    void SetButton(Kivo::Core::EngineUIReplacements::SimpleButton* button) { Button_ = button; }
    void SetStarParticleTemplate(Template star) { StarParticleTemplate_ = std::move(star); }
    void SetStarSpawnPos(Platform::Transform* spawn) { StarSpawnPos_ = spawn; }
    void SetStarTargetPos(Platform::Transform* target) { StarTargetPos_ = target; }
    void SetStarParticleRadius(float radius) { StarParticleRadius_ = radius; }
    void SetStarSpawnRadius(float radius) { StarSpawnRadius_ = radius; }
    void SetStarMoveSettings(Kivo::Systems::TweenSystem::TweenSettings settings) { StarMoveSettings_ = settings; }
    void SetUseStaticSpawnDelay(bool useStatic) { UseStaticSpawnDelay_ = useStatic; }
    void SetStarSpawnDelayRange(Kivo::Core::Types::Range range) { StarSpawnDelayRange_ = range; }
    void SetStaticSpawnDelay(float delay) { StaticSpawnDelay_ = delay; }
    void SetStarParticleSpawnDelay(float delay) { StarParticleSpawnDelay_ = delay; }
    void SetStarDuringMovementTween(TweenField tween) { StarDuringMovementTween_ = std::move(tween); }
    void SetStarHitParticles(std::vector<Platform::Ref<ParticleEffect>> effects) { StarHitParticles_ = std::move(effects); }
    void SetStarSpawnSfx(Kivo::Systems::AudioSystem::Session::SessionSfxData sfx) { StarSpawnSfx_ = std::move(sfx); }
    void SetStarHitSfx(Kivo::Systems::AudioSystem::Session::SessionSfxData sfx) { StarHitSfx_ = std::move(sfx); }
    void SetStarHaptic(std::shared_ptr<Haptic::HapticPatternConfig> haptic) { StarHaptic_ = std::move(haptic); }
    void SetRankTextComponent(Kivo::Core::Tools::CompositeRichText* text) { RankText_ = text; }
    void SetIdleAnimationComponent(Platform::Animation* animation) { IdleAnimation_ = animation; }
    void SetParticlesHitTween(TweenField tween) { ParticlesHitTween_ = std::move(tween); }
    void SetOnboardingArrowPosition(Platform::Transform* anchor) { OnboardingArrowPosition_ = anchor; }
    void SetParticleContainer(Platform::Transform* container) { ParticleContainer_ = container; }
    void SetCircularProgress(CircularProgressComponent* ring) { CircularProgress_ = ring; }
    void SetCircularProgressFillSettings(Kivo::Systems::TweenSystem::TweenSettings settings) {
        CircularProgressFillSettings_ = settings;
    }
    void SetClock(Clock* clock) { Clock_ = clock; }
    void SetRewardCountText(Kivo::Core::Tools::CompositeRichText* text) { RewardCountText_ = text; }
    void SetRewardCountTextContainer(Platform::GameObject* badge) { RewardCountTextContainer_ = badge; }
    void SetFinishedText(Platform::GameObject* label) { FinishedText_ = label; }
    void SetInnerVisualImageComponent(Platform::UI::Image* image) { InnerVisualImage_ = image; }
    void SetLevelUpTween(TweenField tween) { LevelUpTween_ = std::move(tween); }
    void SetLevelUpParticles(ParticleEffect* burst) { LevelUpParticles_ = burst; }
    void SetLevelUpParticlesDelay(float delay) { LevelUpParticlesDelay_ = delay; }
    void SetWarningIconObject(Platform::GameObject* icon) { WarningIcon_ = icon; }
    void SetStartTag(Platform::GameObject* tag) { StartTag_ = tag; }
    void SetNormalContainer(Platform::GameObject* normal) { NormalContainer_ = normal; }
    void SetLockedContainer(Platform::GameObject* locked) { LockedContainer_ = locked; }
    void SetRequiredLevelText(Kivo::Core::Tools::CompositeRichText* text) { RequiredLevelText_ = text; }

protected:
    void OnDisable() override;

private:
    void PlayHitBump();
    // Destroys the spawned hit effects still alive and empties the list.
    void DestroySpawnedHitParticles();
    void SpawnHitParticles(int starCount);
    // The effect star i plays where it lands, or none.
    Platform::Ref<ParticleEffect> HitEffectFor(int index) const;
    TweenHandle LaunchStar(const Platform::Prefab& star, Platform::Vector3 spawnPosition, float delay, int index);
    void StarLanded(const Platform::Ref<Platform::GameObject>& star, const Platform::Ref<ParticleEffect>& effect);

    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> Button_;
    Template StarParticleTemplate_;
    Platform::Ref<Platform::Transform> StarSpawnPos_;
    Platform::Ref<Platform::Transform> StarTargetPos_;
    float StarParticleRadius_ = 10;
    float StarSpawnRadius_ = 75;
    Kivo::Systems::TweenSystem::TweenSettings StarMoveSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Default();
    bool UseStaticSpawnDelay_ = false;
    Kivo::Core::Types::Range StarSpawnDelayRange_{0, 0.3f};
    float StaticSpawnDelay_ = 0;
    float StarParticleSpawnDelay_ = 0;
    TweenField StarDuringMovementTween_;
    std::vector<Platform::Ref<ParticleEffect>> StarHitParticles_;
    Kivo::Systems::AudioSystem::Session::SessionSfxData StarSpawnSfx_;
    Kivo::Systems::AudioSystem::Session::SessionSfxData StarHitSfx_;
    std::shared_ptr<Haptic::HapticPatternConfig> StarHaptic_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> RankText_;
    Platform::Ref<Platform::Animation> IdleAnimation_;
    TweenField ParticlesHitTween_;
    Platform::Ref<Platform::Transform> OnboardingArrowPosition_;
    Platform::Ref<Platform::Transform> ParticleContainer_;
    Platform::Ref<CircularProgressComponent> CircularProgress_;
    Kivo::Systems::TweenSystem::TweenSettings CircularProgressFillSettings_ =
        Kivo::Systems::TweenSystem::TweenSettings::Default();
    Platform::Ref<Clock> Clock_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> RewardCountText_;
    Platform::Ref<Platform::GameObject> RewardCountTextContainer_;
    Platform::Ref<Platform::GameObject> FinishedText_;
    Platform::Ref<Platform::UI::Image> InnerVisualImage_;
    TweenField LevelUpTween_;
    Platform::Ref<ParticleEffect> LevelUpParticles_;
    float LevelUpParticlesDelay_ = 0;
    Platform::Ref<Platform::GameObject> WarningIcon_;
    Platform::Ref<Platform::GameObject> StartTag_;
    Platform::Ref<Platform::GameObject> NormalContainer_;
    Platform::Ref<Platform::GameObject> LockedContainer_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> RequiredLevelText_;

    std::optional<Platform::CancellationTokenSource> _circularProgressCts;
    TweenHandle _levelUpTweenHandle;
    TweenHandle _particlesHitTweenHandle;
    Template _hitParticleTemplateOverride;
    // Held by Ref: an effect destroyed elsewhere (a new template, a new burst of stars) reads as
    // gone instead of dangling.
    std::vector<Platform::Ref<ParticleEffect>> _spawnedHitParticles;
};

}  // namespace ZuvodoRazidav::UI::Common
