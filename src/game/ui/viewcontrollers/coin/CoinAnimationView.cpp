/*
 * Runs one coin flight from its burst to its own destruction. PlayCoinAnimation stores the amounts
 * and targets, sets up the burst and subscribes to the attractor; from then on OnParticleDied
 * moves the counter text, and the event marked finished leads through EndPhase to
 * CompleteAndDestroy. The flag _isCompleted tells OnDestroy whether the handle has already
 * completed or must still be cancelled. References to the counter's text and bump target are
 * checked on use, because the counter can disappear during the flight.
 */
#include "game/ui/viewcontrollers/coin/CoinAnimationView.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "game/config/AudioLibrary.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenEditorExtensions.h"
#include "kivo/systems/tweensystem/tweens/LocalPositionTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/vendors/uiparticles/UIParticle.h"

namespace ZuvodoRazidav::UI::ViewControllers::Coin {

namespace {

using Kivo::Systems::TweenSystem::Tweens::ReactiveTween;
using Kivo::Systems::TweenSystem::Tweens::ScaleTweenExtensions;
using SessionSfx = Kivo::Systems::AudioSystem::Session::SessionSfxData;

// Null when there is no game config or it has no audio library; Play then stays silent.
const Config::AudioLibrary* Library() {
    const std::shared_ptr<Config::GameConfig>& config = Main::Game::Config();
    return config ? config->AudioLibrary().get() : nullptr;
}

// In the default audio session, when the library has the sound.
void Play(const SessionSfx& (Config::AudioLibrary::*sound)() const) {
    if (const Config::AudioLibrary* library = Library(); library && (library->*sound)().Exists())
        (library->*sound)().PlayInSession();
}

// Built on the first call and shared afterwards. ShowCoinCount looks up the CanvasGroup and the
// CompositeRichText on the root, so both must stay there.
std::shared_ptr<const Platform::Prefab> CoinCountLabelTemplate() {
    static const auto label = std::make_shared<const Platform::Prefab>(
        "CoinCountText",
        [](Platform::GameObject& root) {
            Common::TemplateParts::RectOf(root)->SetSizeDelta({240, 80});
            root.AddComponent<Platform::UI::CanvasGroup>();
            Common::TemplateParts::Label(root, "Text", "", 56);
            root.AddComponent<Kivo::Core::Tools::CompositeRichText>()->OnValidate();
        },
        Platform::Prefab::Root::UI);
    return label;
}

}  // namespace

std::shared_ptr<const Platform::Prefab> CoinAnimationView::MakeTemplate() {
    static const auto view = std::make_shared<const Platform::Prefab>(
        "CoinAnimationView",
        [](Platform::GameObject& root) {
            auto* view = root.AddComponent<CoinAnimationView>();
            Platform::GameObject* parent = Common::TemplateParts::AnchoredChild(root, "ParticleParent", {0.5f, 0.5f}, {0, 0});
            Platform::GameObject* coins = Common::TemplateParts::AnchoredChild(*parent, "Coins", {0.5f, 0.5f}, {0, 0});
            auto* system = coins->AddComponent<Platform::ParticleSystem>();
            // With play on awake, looping and the emission rate all off, the only coins are those
            // of the burst that PlayCoinAnimation sets.
            system->SetPlayOnAwake(false);
            system->SetLoop(false);
            system->SetRateOverTime(0);
            system->SetStartLifetime(1.5f);
            system->SetStartSpeed(400);
            system->SetStartSize(48);
            system->SetStartColor({1.0f, 0.8f, 0.15f, 1});
            coins->AddComponent<Platform::Vendors::UIParticles::UIParticle>()->SetParticles({system});
            view->CoinsParticleSystem_ = system;
            view->ParticleParent_ = parent->GetTransform();
            view->ParticleAttractor_.DestinationRadius_ = 40;
            view->ParticleAttractor_.MaxSpeed_ = 30;
            view->ParticleAttractor_.LifetimeBeforeAttraction_ = 0.2f;
            view->CoinCountText_ = CoinCountLabelTemplate();
            // The label climbs from 40 to 160 in one second, while its fade and growth are over
            // after 0.3 seconds.
            view->CoinCountStartPosY_ = 40;
            view->CoinCountEndPosY_ = 160;
            view->CoinTextScaleTween_ = TweenSettings::Linear(0.3f);
            view->CoinTextAlphaTween_ = TweenSettings::Linear(0.3f);
            view->CoinTextPositionTween_ = TweenSettings::Linear(1.0f);
            view->HitScaleTweenSettings_ = TweenSettings::Linear(0.2f);
            view->EndDisplayDuration_ = 0.5f;
        },
        Platform::Prefab::Root::UI);
    return view;
}

void CoinAnimationView::Awake() { GetGameObject()->SetActive(false); }

CoinAnimationView::TweenHandle CoinAnimationView::PlayCoinAnimation(
    int startAmount, int increaseCount, Platform::Transform* coinsTarget, Platform::Transform* coinsStartTarget,
    Platform::UI::Text* coinsText, Platform::Transform* hitScaleTarget, bool showCoinCount,
    Platform::CancellationToken cancellationToken) {
    Kivo::Core::Logging::KivoLogger::Method(
        fmt::format("startAmount: {0}, increaseCount: {1}", startAmount, increaseCount));
    auto [completion, handle] = ReactiveTween::New();
    _completion = completion;
    _handle = handle;
    _isCompleted = false;
    _startAmount = startAmount;
    _increaseCount = increaseCount;
    _coinsText = coinsText;
    _hitScaleTarget = hitScaleTarget;
    // The callback holds a Ref because the view may be gone when the token fires, and its own copy
    // of the handle so that cancelling does not depend on the view.
    _cancellation = cancellationToken.Register([self = Platform::Ref<CoinAnimationView>(this), handle]() mutable {
        if (CoinAnimationView* view = self.GetOrNull()) Platform::Destroy(view->GetGameObject());
        handle.Cancel();
    });
    // A token that is already cancelled ends the call before any sound or particle starts.
    if (cancellationToken.IsCancellationRequested()) return handle;

    Play(&Config::AudioLibrary::CoinSpawn);
    // Awake switched the object off, so it must be active again before the burst plays.
    GetGameObject()->SetActive(true);

    // With the default limit of 10, an increase of 3 flies 3 coins and an increase of 250 flies
    // 10. A limit below 1 also ends in the branch below.
    _visualCount = std::min(increaseCount, MaxCoinCount_);
    if (_visualCount < 1) {
        // Nothing would fly, so no event would ever end the animation.
        if (Platform::UI::Text* text = _coinsText.GetOrNull()) text->SetText(std::to_string(startAmount + increaseCount));
        CompleteAndDestroy();
        return handle;
    }
    // With the defaults, 3 coins need 0.3 seconds, which lies within the range, so the interval
    // stays 0.1. If the limit were 20, 20 coins would need 2 seconds; the duration is cut to 1 and
    // the interval shrinks to 0.05, so all coins still fit into the burst.
    const float natural = CoinsParticleInterval_ * static_cast<float>(_visualCount);
    const float duration = std::clamp(natural, ParticleDurationRange_.Min(), ParticleDurationRange_.Max());
    const float interval = Platform::Mathf::Approximately(duration, natural)
                               ? CoinsParticleInterval_
                               : duration / static_cast<float>(_visualCount);
    Platform::ParticleSystem& system = *CoinsParticleSystem_;
    // One particle per cycle and _visualCount cycles, so the coins leave one after another instead
    // of together.
    system.SetBurst({0, 1, _visualCount, interval});
    system.SetDuration(duration);

    // Without a start point the particle parent keeps its own place in the view, and the burst
    // starts there.
    if (coinsStartTarget) ParticleParent_->SetPosition(coinsStartTarget->Position());
    if (showCoinCount) ShowCoinCount(increaseCount);

    system.Play();
    ParticleAttractor_.StartAttracting(&system, coinsTarget);
    // Set before the subscription, so the first arrival counts up from the start amount.
    _runningCount = startAmount;
    ParticleAttractor_.ParticleDied.Add(this, &CoinAnimationView::OnParticleDied);
    return handle;
}

void CoinAnimationView::ShowCoinCount(int increaseCount) {
    using namespace Kivo::Systems::TweenSystem::Tweens;
    Platform::GameObject* label = Platform::Instantiate(CoinCountText_.get(), ParticleParent_.Get());
    Platform::Transform* transform = label->GetTransform();
    // Placed ahead of the coin particles among the parent's children, so that the coins are drawn
    // over the label.
    transform->SetAsFirstSibling();
    if (auto* text = label->GetComponent<Kivo::Core::Tools::CompositeRichText>())
        text->SetText("+" + std::to_string(increaseCount));
    // Scale and alpha begin at the tweens' start values, so the label does not show at full size
    // before the tweens first update.
    transform->SetLocalScale({0, 0, 0});
    Platform::UI::CanvasGroup* group = label->GetComponent<Platform::UI::CanvasGroup>();
    if (group) group->SetAlpha(0);
    // The label is a child of the view's particle parent and goes with it; this token ends the
    // tweens at the same time.
    const Platform::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    if (group) CanvasGroupAlphaTweenEditorExtensions::AlphaTween(group, 0, 1, CoinTextAlphaTween_).AddCancellationToken(destroyed);
    ScaleTweenExtensions::TweenScale(transform, {0, 0, 0}, {1, 1, 1}, CoinTextScaleTween_).AddCancellationToken(destroyed);
    LocalPositionTweenExtensions::TweenPosition(transform, {0, CoinCountStartPosY_, 0}, {0, CoinCountEndPosY_, 0},
                                                CoinTextPositionTween_)
        .AddCancellationToken(destroyed);
}

// Adds each arrival's share to the counter. The division is between integers and drops the
// remainder: from 100 with an increase of 25 and 10 coins, each coin adds 2 and the running count
// ends at 120. The finished event then writes the exact 125. One event can report several coins,
// hence the factor DiedCount.
void CoinAnimationView::OnParticleDied(Utilities::SimpleParticleAttractor::ParticleEvent particleEvent) {
    if (_visualCount >= 1) _runningCount += _increaseCount / _visualCount * particleEvent.DiedCount;
    // The sound depends on the size of the whole burst, not on how many coins this event reports.
    Play(_visualCount <= 1 ? &Config::AudioLibrary::CoinLandSingle : &Config::AudioLibrary::CoinLandMultiple);
    Platform::UI::Text* text = _coinsText.GetOrNull();
    if (text) text->SetText(std::to_string(_runningCount));
    // The bump is tied to the target's destruction, not the view's, so the last one can run to its
    // end scale after the view is gone.
    if (Platform::Transform* target = _hitScaleTarget.GetOrNull())
        ScaleTweenExtensions::TweenScale(target, HitStartScale_, HitEndScale_, HitScaleTweenSettings_)
            .AddCancellationToken(target->GetCancellationTokenOnDestroy());
    if (!particleEvent.IsFinished) return;
    if (text) text->SetText(std::to_string(_startAmount + _increaseCount));
    // Nobody awaits this task, so EndPhase handles the cancellation of its delay itself.
    EndPhase().Forget();
}

Platform::Task<> CoinAnimationView::EndPhase() {
    // The view can be destroyed while the delay runs, so after it the view is reached only through
    // this reference.
    const Platform::Ref<CoinAnimationView> self(this);
    // A duration of 0, the field's default, skips the wait and completes at once.
    if (EndDisplayDuration_ > 0) {
        try {
            co_await Platform::Delay(EndDisplayDuration_, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update,
                                     GetCancellationTokenOnDestroy());
        } catch (const Platform::OperationCanceledException&) {
            // Destroyed during the end display: the destruction has cancelled the handle.
            co_return;
        }
    }
    if (CoinAnimationView* view = self.GetOrNull()) view->CompleteAndDestroy();
}

void CoinAnimationView::CompleteAndDestroy() {
    // Set before completing and destroying, because OnDestroy would otherwise cancel a handle that
    // has completed.
    _isCompleted = true;
    _completion.SetCompleted();
    Platform::Destroy(GetGameObject());
}

void CoinAnimationView::OnDestroy() {
    ParticleAttractor_.Dispose();
    // Drops the registration, so that a later cancellation of the token does not call back for a
    // view that has ended.
    _cancellation.Dispose();
    // Destroyed before its end: whoever waits on the handle must not wait forever.
    if (!_isCompleted) _handle.Cancel();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Coin
