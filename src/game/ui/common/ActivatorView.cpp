/*
 * Drives the button's parts through plain setters and three animated flows: the ring fill, the
 * level-up celebration and the star burst. A fill that ends at 1 starts the celebration, and a
 * landing star starts the hit bump. The celebration has priority over the bump: it cancels one in
 * progress and blocks new ones while it runs. Assigned parts are held by Ref and looked up at the
 * moment of use, because callbacks run frames later, when a part may be gone. Completion callbacks
 * that capture this are tied to the destruction token.
 */
#include "game/ui/common/ActivatorView.h"

#include <algorithm>
#include <string>

#include "game/haptic/HapticPatternConfigExtensions.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/pointdistribution/PointDistributionUtility.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/core/utilities/lists/ListUtilities.h"
#include "kivo/systems/localization/LocalizedTextHandlerExtensions.h"
#include "kivo/systems/tweensystem/helpers/TweenExtensions.h"
#include "kivo/systems/tweensystem/helpers/TweensAwaiter.h"
#include "kivo/systems/tweensystem/tweens/DelayTween.h"
#include "kivo/systems/tweensystem/tweens/LocalPositionTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/Tween01ValueExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/math/Mathf.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::UI::Common {

namespace {

using Kivo::Core::Utilities::AsyncUtilities;
using Kivo::Systems::TweenSystem::TweenExtensions;
using Kivo::Systems::TweenSystem::Tweens::Tween01ValueExtensions;
namespace Tweens = Kivo::Systems::TweenSystem::Tweens;

// What each frame of a ring fill needs.
struct RingFill {
    // A Ref, because the ring can be destroyed while the fill runs; the frame callback then does
    // nothing.
    Platform::Ref<CircularProgressComponent> ring;
    // Both ends are kept as given and the interpolated value is clamped: from 0.5 to 1.5 the ring
    // is full at t = 0.5 and stays full.
    float from = 0;
    float to = 0;
};

// NaN gives 0 as well, because NaN > 0 is false.
float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; }

// The field may be unset, or its target destroyed; both are ruled out before CreateTween is called
// on it.
bool HasTarget(const ActivatorView::TweenField& tween) { return tween && tween->Transform.IsAlive(); }

// The spawn sound after the star's delay, unless the view goes first.
Platform::Task<> PlaySoundAfter(Kivo::Systems::AudioSystem::Session::SessionSfxData sfx, float delay,
                                Platform::CancellationToken token) {
    // Cancellation arrives as an exception out of the delay. It ends here without playing the
    // sound, since the caller forgets the task and nobody else would handle it.
    try {
        co_await Platform::Delay(delay, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
        sfx.PlayInSession();
    } catch (const Platform::OperationCanceledException&) {
    }
}

}  // namespace

void ActivatorView::SetVisible(bool visible) {
    Platform::GameObject* object = GetGameObject();
    if (object->ActiveSelf() == visible) return;
    // Switched before the home screen arranges its activators, so that pass runs with the new
    // state in place.
    object->SetActive(visible);
    if (auto* home = Kivo::Systems::UISystem::UIAdmin::GetVisible<ViewControllers::Home::HomeViewController>())
        home->ArrangeActivators();
}

void ActivatorView::SetLocked(bool locked, int requiredLevel) {
    // Both containers are set on every call, so exactly one look is requested whatever was shown
    // before.
    SetActive(NormalContainer_, !locked);
    SetActive(LockedContainer_, locked);
    if (locked && RequiredLevelText_.IsAlive())
        Kivo::Systems::Localization::LocalizedTextHandlerExtensions::SetLocalizedText(
            RequiredLevelText_.GetOrNull(), "play", {{"number", requiredLevel}});
}

// Meant for when no fill is running: a running one isn't cancelled here and writes its own ratio
// on its next frame.
void ActivatorView::InitializeProgress(float ratio) {
    if (auto* ring = CircularProgress_.GetOrNull()) ring->SetRatio(Clamp01(ratio));
}

std::pair<ActivatorView::TweenHandle, float> ActivatorView::CircularProgressTween(float fromRatio, float toRatio) {
    CircularProgressComponent* ring = CircularProgress_.GetOrNull();
    if (!ring) {
        Kivo::Core::Logging::KivoLogger::Error(
            "Shouldn't call CircularProgressTween when _CircularProgress is null. Check HasCircularProgress before.",
            GetGameObject());
        return {TweenHandle(), 0.0f};
    }
    // Must come before the new fill starts: the older fill would otherwise keep writing the same
    // ring, and its completion would restart the idle animation in the middle of this one.
    AsyncUtilities::CancelDisposeNew(_circularProgressCts);
    SetIdleAnimation(false);
    // Decided on the unclamped target: 1 celebrates, 0.8 does not, and 1.2 fills the ring without
    // celebrating.
    const bool isLevelUp = Platform::Mathf::Approximately(toRatio, 1.0f);
    // Set right away so the ring doesn't show its former ratio until the first tween frame.
    ring->SetRatio(Clamp01(fromRatio));
    const Kivo::Systems::TweenSystem::TweenSettings settings = CircularProgressFillSettings_.WithDelay(0);
    TweenHandle handle = Tween01ValueExtensions::Tween01Value(
        RingFill{CircularProgress_, fromRatio, toRatio}, settings, [](float t, const RingFill& fill) {
            // Clamping t keeps an overshooting ease from passing the target: from 0.2 to 0.7, t =
            // 0.5 gives 0.45, while t = 1.1 stays at 0.7 instead of reaching 0.75.
            if (auto* target = fill.ring.GetOrNull()) target->SetRatio(Clamp01(fill.from + (fill.to - fill.from) * Clamp01(t)));
        });
    // Two tokens, because either a newer fill or the destruction of the view has to stop this one.
    handle.AddCancellationToken(AsyncUtilities::SafeToken(_circularProgressCts));
    handle.AddCancellationToken(GetCancellationTokenOnDestroy());
    // Never after a cancel: a newer fill or the view's destruction cancels this one first.
    handle.AddOnComplete([this, isLevelUp] {
        if (isLevelUp) PlayLevelUpAnimation();
        SetIdleAnimation(true);
    });
    return {handle, CircularProgressFillSettings_.Duration()};
}

void ActivatorView::PlayLevelUpAnimation() {
    if (!HasTarget(LevelUpTween_) || _levelUpTweenHandle.IsActive()) return;
    // Stopped first so the bump and the celebration don't animate together.
    _particlesHitTweenHandle.Cancel();
    const Platform::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    _levelUpTweenHandle = TweenExtensions::RunTyped(LevelUpTween_->CreateTween()).AddCancellationToken(destroyed);
    if (!LevelUpParticles_.IsSet()) return;
    // The burst waits on its own delay tween, which captures only the particles' Ref. Without
    // particles the celebration tween still plays.
    Tweens::DelayTween::New(LevelUpParticlesDelay_)
        .AddOnComplete([burst = LevelUpParticles_] {
            if (auto* particles = burst.GetOrNull()) particles->Play();
        })
        .AddCancellationToken(destroyed);
}

// Stars can land faster than a bump lasts, so each landing restarts it instead of letting bumps
// overlap.
void ActivatorView::PlayHitBump() {
    if (!HasTarget(ParticlesHitTween_) || _levelUpTweenHandle.IsActive()) return;
    _particlesHitTweenHandle.Cancel();
    _particlesHitTweenHandle = TweenExtensions::RunTyped(ParticlesHitTween_->CreateTween())
                                   .AddCancellationToken(GetCancellationTokenOnDestroy());
}

void ActivatorView::DestroySpawnedHitParticles() {
    // Some entries may already be destroyed, hence the lookup for each one before its object is
    // destroyed.
    for (const Platform::Ref<ParticleEffect>& effect : _spawnedHitParticles)
        if (ParticleEffect* alive = effect.GetOrNull()) Platform::Destroy(alive->GetGameObject());
    _spawnedHitParticles.clear();
}

void ActivatorView::SetHitParticleTemplate(Template hitParticleTemplate) {
    // The old effects go before the template changes, so the list doesn't mix effects of two
    // templates.
    DestroySpawnedHitParticles();
    _hitParticleTemplateOverride = std::move(hitParticleTemplate);
}

// Needs a template override and a live particle container; ShowStarParticles checks both before
// calling.
void ActivatorView::SpawnHitParticles(int starCount) {
    DestroySpawnedHitParticles();
    for (int i = 0; i < starCount; ++i) {
        Platform::GameObject* instance =
            Platform::Instantiate(_hitParticleTemplateOverride.get(), ParticleContainer_.GetOrNull());
        if (auto* effect = instance->GetComponent<ParticleEffect>()) {
            // Kept silent until its star lands; StarLanded plays it.
            effect->Stop();
            _spawnedHitParticles.emplace_back(effect);
        } else {
            // A template without the effect component leaves nothing behind in the scene or the
            // list, and HitEffectFor then falls back to the designed effects.
            Platform::Destroy(instance);
        }
    }
}

// Spawned effects take precedence over designed ones at the same index. With 2 spawned and 5
// designed, star 1 gets spawned effect 1, star 3 designed effect 3, and star 6 none.
Platform::Ref<ActivatorView::ParticleEffect> ActivatorView::HitEffectFor(int index) const {
    const auto at = static_cast<std::size_t>(index);
    if (at < _spawnedHitParticles.size()) return _spawnedHitParticles[at];
    if (at < StarHitParticles_.size()) return StarHitParticles_[at];
    return {};
}

ActivatorView::TweenHandle ActivatorView::ShowStarParticles(int starCount, Template customTemplate) {
    // Both end points are dereferenced further on, so a missing one ends the call here.
    if (!StarParticleTemplate_ || !StarSpawnPos_.IsAlive() || !StarTargetPos_.IsAlive()) return {};
    const Template star = customTemplate ? std::move(customTemplate) : StarParticleTemplate_;
    // Has to precede the launches, because each star picks its effect by index as it starts. Stars
    // of an earlier burst still in flight lose their spawned effects here and land without them.
    if (_hitParticleTemplateOverride && ParticleContainer_.IsAlive()) SpawnHitParticles(starCount);

    Kivo::Core::Tools::PooledList<Platform::Vector2> offsets;
    // A single star needs no spreading and starts exactly at the spawn point.
    if (starCount > 1)
        offsets = Kivo::Core::Tools::PointDistribution::PointDistributionUtility::GeneratePoints(
            StarSpawnRadius_, StarParticleRadius_, starCount);
    Kivo::Systems::TweenSystem::Helpers::TweensAwaiter awaiter;
    try {
        for (int i = 0; i < starCount; ++i) {
            Platform::Vector3 position = StarSpawnPos_->Position();
            if (offsets.Exists() && offsets.Count() > 0) {
                // The index wraps when there are fewer points than stars: with 3 points, star 3
                // reuses point 0 and star 4 point 1.
                const Platform::Vector2 offset = Kivo::Core::Utilities::TypeUtilities::ListUtilities::GetValueModded(offsets, i);
                position = position + Platform::Vector3(offset.x, offset.y, 0);
            }
            // With a base of 0.5 and a static step of 0.1, star 3 waits 0.8 seconds. In random
            // mode each star draws its own extra delay, so stars may land out of index order.
            const float delay = StarParticleSpawnDelay_ +
                                (UseStaticSpawnDelay_ ? StaticSpawnDelay_ * float(i) : StarSpawnDelayRange_.RandomValue());
            awaiter.Add(LaunchStar(*star, position, delay, i));
        }
    } catch (...) {
        // The pooled list is given back on the failure path too, before the exception goes on to
        // the caller.
        offsets.Dispose();
        throw;
    }
    offsets.Dispose();
    return awaiter.FinishAddingAndGetHandle();
}

ActivatorView::TweenHandle ActivatorView::LaunchStar(const Platform::Prefab& star, Platform::Vector3 spawnPosition,
                                                     float delay, int index) {
    Platform::GameObject* instance = Platform::Instantiate(&star, StarSpawnPos_.GetOrNull());
    Platform::Transform* transform = instance->GetTransform();
    // Position and rotation are set explicitly because the star is created under the spawn point,
    // whose rotation it would otherwise follow.
    transform->SetPosition(spawnPosition);
    transform->SetRotation(Platform::Quaternion::Identity());
    const Platform::CancellationToken destroyed = GetCancellationTokenOnDestroy();

    if (StarDuringMovementTween_) {
        // This tween, the spawn sound and the move below share one delay, so they start together.
        auto during = StarDuringMovementTween_->CreateTweenWithTarget(instance, {}, delay);
        during->SetStart();
        TweenExtensions::RunTyped(during).AddCancellationToken(destroyed);
    }
    if (StarSpawnSfx_.Exists()) PlaySoundAfter(StarSpawnSfx_, delay, destroyed).Forget();

    // Chosen at launch, not at landing: StarLanded erases used effects, so after star 0 lands, the
    // effect of star 1 would sit at index 0.
    const Platform::Ref<ParticleEffect> effect = HitEffectFor(index);
    const Platform::Ref<Platform::GameObject> starRef(instance);
    // The target is read once, at launch; a star in flight doesn't follow an activator that moves.
    return Tweens::LocalPositionTweenExtensions::TweenPosition(transform, StarTargetPos_->Position(),
                                                               StarMoveSettings_.WithDelay(delay),
                                                               Tweens::AxisMask::XYZ, false)
        .AddCancellationToken(destroyed)
        .AddOnComplete([this, starRef, effect] { StarLanded(starRef, effect); });
}

void ActivatorView::StarLanded(const Platform::Ref<Platform::GameObject>& star,
                               const Platform::Ref<ParticleEffect>& effect) {
    // An effect destroyed while the star flew (a new template, a new burst) is skipped.
    if (ParticleEffect* alive = effect.GetOrNull()) alive->Play();
    if (StarHitSfx_.Exists()) StarHitSfx_.PlayInSession();
    if (StarHaptic_) Haptic::HapticPatternConfigExtensions::TryPlay(StarHaptic_);
    PlayHitBump();
    if (Platform::GameObject* landed = star.GetOrNull()) Platform::Destroy(landed);
    // A used effect leaves the list so that the next burst or template change doesn't destroy it
    // while it plays. A designed effect isn't in the list, so nothing is erased for it.
    if (effect.IsAlive()) std::erase(_spawnedHitParticles, effect);
}

void ActivatorView::SetRankText(int rank) {
    if (auto* text = RankText_.GetOrNull()) text->SetText(std::to_string(rank));
}

void ActivatorView::SetRankTextVisible(bool visible) {
    SetActive(RankText_, visible);
}

void ActivatorView::SetRewardCount(int count) {
    auto* text = RewardCountText_.GetOrNull();
    Platform::GameObject* badge = RewardCountTextContainer_.GetOrNull();
    // Checked before either is touched, so a half-equipped badge stays as it was.
    if (!text || !badge) return;
    text->SetText(std::to_string(count));
    badge->SetActive(count > 0);
}

void ActivatorView::InitializeClock(long timeLeft) {
    // A float holds whole seconds exactly up to 16,777,216, about 194 days; longer times are
    // rounded.
    if (auto* clock = Clock_.GetOrNull()) clock->StartTimer(static_cast<float>(timeLeft), nullptr, ClockMode::Countdown);
}

// Plays the first state by its name. An animation without states is left alone, since front()
// needs a non-empty list.
void ActivatorView::SetIdleAnimation(bool play) {
    Platform::Animation* animation = IdleAnimation_.GetOrNull();
    if (!animation) return;
    if (!play)
        animation->Stop();
    else if (!animation->States().empty())
        animation->Play(animation->States().front().name);
}

void ActivatorView::SetInnerVisualImage(const Platform::Sprite* sprite) {
    Platform::UI::Image* image = InnerVisualImage_.GetOrNull();
    if (Kivo::Core::Logging::KivoAssert::IsTrue(image != nullptr, "Inner visual image is null", true, this).IsFailed())
        return;
    image->SetSprite(sprite);
}

void ActivatorView::SetStartTagVisible(bool visible) { SetActive(StartTag_, visible); }
void ActivatorView::SetWarningIcon(bool visible) { SetActive(WarningIcon_, visible); }
void ActivatorView::ShowFinishedText(bool visible) { SetActive(FinishedText_, visible); }

// Goes through the real fill, so it cancels one in progress and celebrates at 1.
void ActivatorView::Test_CircularProgressFillSettings(float fromRatio, float toRatio) {
    CircularProgressTween(fromRatio, toRatio);
}

void ActivatorView::Test_ShowStarParticles(int starCount) { ShowStarParticles(starCount); }

void ActivatorView::OnDisable() {
    // Nothing here restarts the clock on enable; InitializeClock has to be called again with the
    // time left.
    if (Clock* clock = Clock_.GetOrNull()) clock->Stop();
}

}  // namespace ZuvodoRazidav::UI::Common
