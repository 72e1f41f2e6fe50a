/*
 * Shows the mushroom count against the cost of one ladder step, either at once from the stored
 * state or as a replay that fills step after step. The replay takes its durations from the fill,
 * runs the count text beside it and starts the icon swap without waiting for it. Completed steps
 * reach the caller through a task chain kept in _rewardGainedChain. Initialize has to run before
 * the other calls, since it prepares the fill and finds the canvas group the icon tweens use.
 */
#include "game/ui/viewcontrollers/mushroom/MushroomEventProgressBar.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/main/Game.h"
#include "game/meta/mushroom/MushroomEvent.h"
#include "game/meta/mushroom/MushroomEventSeasonConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventLooks.h"
#include "game/ui/viewcontrollers/rewards/MultiRewardAnimationHelper.h"
#include "kivo/systems/audiosystem/Extensions.h"
#include "kivo/systems/tweensystem/tweens/Tween01ValueExtensions.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenExtensions.h"
#include "platform/task/OperationCanceledException.h"

namespace ZuvodoRazidav::UI::ViewControllers::Mushroom {

using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Meta::Mushroom::MushroomEvent;
using Meta::Mushroom::MushroomEventRewardItem;
using Meta::Mushroom::MushroomRewardType;
using Rewards::MultiRewardAnimationHelper;
using Rewards::RewardProgressInfo;

namespace {

// The current season's ladder; empty without a season.
const std::vector<MushroomEventRewardItem>& Ladder() {
    // The static empty vector gives the returned reference a target that outlives the call when
    // there is no season.
    static const std::vector<MushroomEventRewardItem> none;
    const Meta::Mushroom::MushroomEventSeasonConfig* season = MushroomEvent::CurrentSeason();
    return season ? season->RewardItems() : none;
}

// Null outside the ladder, so a caller may ask for index + 1 after the last step. The pointer
// leads into the season's own list; copy the step before an await.
const MushroomEventRewardItem* StepAt(int index) {
    const std::vector<MushroomEventRewardItem>& ladder = Ladder();
    return index >= 0 && index < static_cast<int>(ladder.size()) ? &ladder[static_cast<std::size_t>(index)] : nullptr;
}

// Travels with the tween, which may outlast the bar; the Ref lets the callback notice that.
struct CountTextState {
    Platform::Ref<MushroomEventProgressBar> bar;
    int from = 0;
    int to = 0;
    int max = 0;
};

}  // namespace

void MushroomEventProgressBar::Initialize() {
    if (Platform::Transform* icon = RewardTransform_.GetOrNull()) {
        Platform::GameObject* object = icon->GetGameObject();
        // The list screen calls Initialize on each show, so an existing group is reused and one is
        // added only when none is found.
        auto* group = object->GetComponent<Platform::UI::CanvasGroup>();
        _rewardCanvasGroup = group ? group : object->AddComponent<Platform::UI::CanvasGroup>();
    }
    if (Common::MaskedProgressBar* bar = ProgressBar_.GetOrNull()) bar->Initialize(1);
}

void MushroomEventProgressBar::SetFill(float ratio) {
    if (Common::MaskedProgressBar* bar = ProgressBar_.GetOrNull()) bar->Set(ratio, std::nullopt, false);
}

void MushroomEventProgressBar::UpdateView() {
    if (MushroomEvent::IsAllRewardsClaimed()) {
        SetCompleteState(false);
        return;
    }
    const Meta::Mushroom::MushroomEventState& state = Main::Game::PersistentDataHandler()->MushroomEventState.Value();
    // Pending mushrooms count too: with Count 12 and PendingCount 3 the step is looked up for 15.
    const RewardProgressInfo info = MushroomEvent::GetRewardInfo(state.Count + state.PendingCount);
    SetFill(info.GetProgress());
    SetText(info.AchievedCount, info.TotalCount);
    if (const MushroomEventRewardItem* step = StepAt(info.Index)) SetReward(*step);
    SetActive(CompletedText_, false);
}

void MushroomEventProgressBar::SetCompleteState(bool /*isAnimated*/) {
    SetFill(1);
    SetActive(CompletedText_, true);
    SetActive(CountText_, false);
    const std::vector<MushroomEventRewardItem>& ladder = Ladder();
    if (!ladder.empty()) SetReward(ladder.back());
}

// Remembers the shown pair, which TweenCountText compares against, and switches the count text
// back on after SetCompleteState hid it.
void MushroomEventProgressBar::SetText(int count, int max) {
    _shownCount = count;
    _shownMax = max;
    if (auto* text = CountText_.GetOrNull()) {
        text->GetGameObject()->SetActive(true);
        text->SetText(MushroomEventLooks::Count(count, max));
    }
}

std::shared_ptr<Platform::Sprite> MushroomEventProgressBar::SpriteOf(const MushroomEventRewardItem& item) const {
    // A double-time step takes its picture from the season instead of from Reward(); without a
    // season the result is null.
    if (item.RewardType != MushroomRewardType::Double) return MushroomEventLooks::RewardSprite(item.Reward(), false);
    const Meta::Mushroom::MushroomEventSeasonConfig* season = MushroomEvent::CurrentSeason();
    return season ? season->DoubleRewardSpriteLowRes() : nullptr;
}

void MushroomEventProgressBar::SetReward(const MushroomEventRewardItem& item) {
    // The member takes ownership before the image gets the plain pointer; a temporary shared
    // pointer could free the sprite at the end of the statement.
    _rewardSprite = SpriteOf(item);
    if (Platform::UI::Image* image = RewardImage_.GetOrNull()) image->SetSprite(_rewardSprite.get());
    if (auto* text = RewardCountText_.GetOrNull()) text->SetText(MushroomEventLooks::BarReward(item));
}

TweenHandle MushroomEventProgressBar::TweenCountText(float duration, int fromCount, int toCount, int max) {
    const Common::MaskedProgressBar* bar = ProgressBar_.GetOrNull();
    TweenSettings settings = TweenSettings::Linear(duration);
    // The fill's own ease keeps the number in step with the moving edge.
    if (bar) settings = settings.WithEase(bar->TweenEase());
    return Kivo::Systems::TweenSystem::Tweens::Tween01ValueExtensions::Tween01Value(
               CountTextState{Platform::Ref<MushroomEventProgressBar>(this), fromCount, toCount, max}, settings,
               [](float progress, const CountTextState& state) {
                   MushroomEventProgressBar* self = state.bar.GetOrNull();
                   if (!self) return;
                   // The clamp holds the count between from and to even if an ease overshoots.
                   // From 2 to 10 at progress 0.25 gives 2 + 8 * 0.25 = 4.
                   const float t = std::clamp(progress, 0.0f, 1.0f);
                   const float value = static_cast<float>(state.from) + static_cast<float>(state.to - state.from) * t;
                   const int count = MushroomEventLooks::RoundHalfToEven(value);
                   // Written only when it changes: the fill's frames allocate nothing.
                   if (count != self->_shownCount || state.max != self->_shownMax) self->SetText(count, state.max);
               })
        .AddCancellationToken(GetCancellationTokenOnDestroy());
}

// Waits for the earlier callback's task before calling the next one, so step 3 is reported only
// after step 2's handling has ended. The arguments are taken by value because they must live on
// across the awaits.
Platform::Task<> MushroomEventProgressBar::ChainRewardGained(Platform::Task<> previous, RewardGained onRewardGained,
                                                             int rewardIndex) {
    co_await previous;
    co_await onRewardGained(rewardIndex);
}

Platform::Task<> MushroomEventProgressBar::AnimateFromTo(int fromCount, int toCount, RewardGained onRewardGained) {
    const Platform::Ref<MushroomEventProgressBar> self(this);
    const Platform::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    const int lastIndex = static_cast<int>(Ladder().size()) - 1;
    if (lastIndex < 0) co_return;
    const RewardProgressInfo from = MushroomEvent::GetRewardInfo(fromCount);
    const RewardProgressInfo to = MushroomEvent::GetRewardInfo(toCount);
    // Holds a Ref instead of this; with the bar or its fill gone the helper gets an empty result.
    const MultiRewardAnimationHelper helper(from, to, [self](float fromRatio, float toRatio) {
        MushroomEventProgressBar* bar = self.GetOrNull();
        Common::MaskedProgressBar* fill = bar ? bar->ProgressBar_.GetOrNull() : nullptr;
        if (!fill) return MultiRewardAnimationHelper::TweenResult{};
        const Common::MaskedProgressBar::Fill result = fill->SetAndGetDuration(toRatio, fromRatio, true, 1);
        return MultiRewardAnimationHelper::TweenResult{result.handle, result.duration};
    });
    for (int i = 0; i < helper.AnimCount(); ++i) {
        const int index = from.Index + i;
        const MushroomEventRewardItem* found = StepAt(index);
        if (!found) break;
        // A copy, because the pointer into the ladder need not stay valid across the awaits below.
        const MushroomEventRewardItem item = *found;
        if (i == 0) SetReward(item);
        const MultiRewardAnimationHelper::StepAnimation step = helper.PlayForIndex(i, item.MushroomCount);
        step.Handle.AddCancellationToken(destroyed);
        TweenHandle text = TweenCountText(step.Value, step.FromCount, step.ToCount, item.MushroomCount);
        co_await step.Handle;
        if (!self.IsAlive()) co_return;
        // A step left unfinished pays nothing: with a cost of 10 and ToCount 6 the bar simply
        // stays at 6/10.
        if (step.ToCount < item.MushroomCount) continue;
        // A late frame of this tween would write the old step's numbers, and through SetText would
        // bring the count back beside the "completed" label.
        text.Cancel();
        if (onRewardGained) _rewardGainedChain = ChainRewardGained(_rewardGainedChain, onRewardGained, index);
        // The last step returns without awaiting the chain, so its callback may still be running
        // when this task ends.
        if (index == lastIndex) {
            PlayClaimEffects(item);
            SetCompleteState(false);
            co_return;
        }
        SetFill(0);
        const MushroomEventRewardItem* next = StepAt(index + 1);
        if (next) TransitionRewardIcon(item, *next).Forget();
    }
    // Leaves a completed task in the member, so the next replay starts a fresh chain. If no step
    // was completed there is nothing to wait for.
    Platform::Task<> chain = std::exchange(_rewardGainedChain, Platform::Task<>::CompletedTask());
    co_await chain;
}

void MushroomEventProgressBar::SpawnClaimImage(const MushroomEventRewardItem& item) {
    Platform::Transform* spawn = ClaimImageSpawnPoint_.GetOrNull();
    if (!ClaimIconTemplate_.TemplateComponent() || !spawn) return;
    Rewards::RewardClaimImage* image = ClaimIconTemplate_.NewInstance(GetTransform());
    // The position is relative to the spawn point's parent while the image hangs under the bar, so
    // the two agree when the spawn point is a direct child of the bar.
    image->GetTransform()->SetLocalPosition(spawn->LocalPosition());
    image->InitializeImage(SpriteOf(item));
    image->PlayAnimation();
}

void MushroomEventProgressBar::PlayClaimEffects(const MushroomEventRewardItem& claimed) {
    SpawnClaimImage(claimed);
    if (auto* particle = RewardPopParticle_.GetOrNull()) particle->Play();
    if (RewardClaimAudio_ && Main::Game::AudioSession())
        Kivo::Systems::AudioSystem::Extensions::TryPlayInSession(RewardClaimAudio_, Main::Game::AudioSession());
}

// Keeps the handle in _rewardIconTween before awaiting it, which is how a newer transition can
// cancel this one.
Platform::Task<> MushroomEventProgressBar::RunIconTween(const MultiPropertyTweenSettings& settings) {
    _rewardIconTween = Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenExtensions::TweenMulti(
                           RewardTransform_, _rewardCanvasGroup, settings)
                           .AddCancellationToken(GetCancellationTokenOnDestroy());
    co_await _rewardIconTween;
}

// Both steps are taken by value, since the caller forgets the task and its loop moves on.
Platform::Task<> MushroomEventProgressBar::TransitionRewardIcon(MushroomEventRewardItem claimed,
                                                                MushroomEventRewardItem next) {
    const Platform::Ref<MushroomEventProgressBar> self(this);
    // Ends an older transition first, so that it can't put its own reward on the icon later.
    _rewardIconTween.Cancel();
    PlayClaimEffects(claimed);
    if (!RewardTransform_.IsAlive()) co_return;
    try {
        co_await RunIconTween(RewardIconHideTween_);
        if (!self.IsAlive()) co_return;
        SetReward(next);
        // The hide tween may leave the icon faded or inactive, so both are restored before the
        // show tween.
        if (auto* group = _rewardCanvasGroup.GetOrNull()) group->SetAlpha(1);
        SetActive(RewardTransform_, true);
        co_await RunIconTween(RewardIconShowTween_);
    } catch (const Platform::OperationCanceledException&) {
        // A newer transition or the bar's end took over.
    }
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Mushroom
