/*
 * Paints the home screen button from the stored record and runs the sequences that follow a tap or
 * a finished level. Badge and ring are worked out afresh from mushroom counts through
 * MushroomEventConfig's ladder arithmetic, so nothing is kept here between calls. While a commit
 * waits for its animation, Refresh paints the older picture held by the cycle state, and
 * AnimateCircularProgress moves on from the progress and badge its caller passes. Both coroutines
 * outlive the call that started them, so what they need after a wait is looked up or checked
 * again.
 */
#include "game/meta/mushroom/MushroomEventActivator.h"

#include <fmt/format.h>

#include <vector>

#include "game/main/Game.h"
#include "game/meta/mushroom/MushroomEvent.h"
#include "game/meta/mushroom/MushroomEventConfig.h"
#include "game/meta/mushroom/MushroomEventSeasonConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventRewardDisplayViewController.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventRewardListViewController.h"
#include "game/ui/viewcontrollers/rewards/MultiRewardAnimationHelper.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/scene/GameObject.h"
#include "platform/task/DelayAwaiter.h"

namespace ZuvodoRazidav::Meta::Mushroom {

using Kivo::Systems::UISystem::UIAdmin;
using UI::Common::ActivatorView;
using UI::ViewControllers::Mushroom::MushroomEventRewardDisplayViewController;
using UI::ViewControllers::Mushroom::MushroomEventRewardListViewController;
using UI::ViewControllers::Rewards::MultiRewardAnimationHelper;
using UI::ViewControllers::Rewards::RewardProgressInfo;

namespace {

// fmt prints a bool in lower case; the log line below uses capitalised words.
const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

void MushroomEventActivator::Refresh(ActivatorView& activator, const MushroomCycleState& cycle) {
    const MushroomEventConfig* config = MushroomEvent::Config();
    if (!config || MushroomEvent::IsDisabled()) {
        activator.SetVisible(false);
        return;
    }
    // Cleared before the level test, so a button locked by an earlier refresh opens once the level
    // is reached.
    activator.SetLocked(false, 0);
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    const int requiredLevel = config->RequiredLevel().Resolve();
    // With a required level of 3, level index 2 still gets the preview and SetLocked receives 4;
    // index 3 passes.
    if (data->CurrentLevelIndex() < requiredLevel) {
        MushroomEvent::Logger().Info(fmt::format("RefreshActivator: locked-preview (CurrentLevelIndex={0} RequiredLevel={1}).",
                                                 data->CurrentLevelIndex(), requiredLevel));
        activator.SetVisible(true);
        activator.SetLocked(true, requiredLevel + 1);
        return;
    }
    const MushroomEventState state = data->MushroomEventState.Value();
    const MushroomEventSeasonConfig* season = config->GetSeason(state.SeasonIndex);
    if (!season) {
        activator.SetVisible(false);
        return;
    }
    // The badge is the difference between two step counts: steps paid by claimed mushrooms alone,
    // and steps paid with the pending ones added. On a ladder of 5, 10 and 10 with 5 claimed and
    // 12 pending, these are 1 and 2, so the badge shows 1.
    const int claimed = MushroomEventConfig::CountClaimedRewards(*season, state.Count);
    int claimable = MushroomEventConfig::CountClaimedRewards(*season, state.Count + state.PendingCount);
    RewardProgressInfo progress;
    const bool hasPendingCommit = cycle.HasPendingCommitAnimation();
    // The record already includes the new mushrooms at this point. Painting it now would show the
    // end of the animation before it has played, so steps and progress both come from the cycle's
    // starting values.
    if (hasPendingCommit) {
        claimable = cycle.FromClaimedRewards;
        progress = cycle.FromInfo;
    } else {
        progress = MushroomEventConfig::GetRewardProgressInfo(*season, state.Count + state.PendingCount);
    }
    const int badge = claimable - claimed;
    const bool allClaimed = MushroomEvent::IsAllRewardsClaimed();
    const bool expired = MushroomEvent::IsExpired();
    // allClaimed leaves pending mushrooms out, so a ladder that only the pending ones complete
    // keeps the button visible and can still be claimed by a tap.
    const bool visible = state.IsActive() && !allClaimed && !expired;
    MushroomEvent::Logger().Info(fmt::format(
        "RefreshActivator: Count={0} PendingCount={1} badge={2} visible={3} hasPendingCommit={4} (IsUnlocked={5} "
        "IsActive={6} AllClaimed={7} Expired={8}).",
        state.Count, state.PendingCount, badge, BoolText(visible), BoolText(hasPendingCommit), BoolText(state.IsUnlocked),
        BoolText(state.IsActive()), BoolText(allClaimed), BoolText(expired)));
    if (!visible) {
        activator.SetVisible(false);
        return;
    }
    activator.SetVisible(true);
    activator.SetInnerVisualImage(season->ActivatorSprite().get());
    activator.SetHitParticleTemplate(season->ActivatorHitParticleTemplate());
    activator.InitializeClock(static_cast<long>(MushroomEvent::RemainingSeconds()));
    activator.InitializeProgress(progress.GetProgress());
    activator.SetRewardCount(badge);
    activator.SetIdleAnimation(true);
}

Platform::Task<> MushroomEventActivator::RunTapDrainFlow() {
    // Claiming comes first because the ladder screen needs the claimed range to replay it.
    const DrainResult result = MushroomEvent::Drain();
    UI::ViewControllers::Mushroom::MushroomEventRewardListViewData list;
    list.PlayIntro = false;
    list.JustClaimedRange = {result.FromRewardIndex, result.ToRewardIndex};
    UIAdmin::Show<MushroomEventRewardListViewController>(list);
    co_await UIAdmin::WaitForHidden<MushroomEventRewardListViewController>();
    // Equal bounds mean the claim completed no step: the player has seen the ladder, and there is
    // no reward to pop up.
    if (result.FromRewardIndex >= result.ToRewardIndex) co_return;
    const MushroomEventSeasonConfig* season = MushroomEvent::CurrentSeason();
    if (!season) co_return;
    MushroomEventRewardDisplayViewController::Data display;
    // The popup is filled from the ladder steps rather than from AwardedRewards, which holds the
    // Standard rewards only. The range's end is exclusive, so from 1 to 3 shows steps 1 and 2.
    const std::vector<MushroomEventRewardItem>& ladder = season->RewardItems();
    for (int i = result.FromRewardIndex; i < result.ToRewardIndex && i < static_cast<int>(ladder.size()); ++i)
        display.AwardedItems.push_back(ladder[static_cast<std::size_t>(i)]);
    UIAdmin::Show<MushroomEventRewardDisplayViewController>(display);
}

Platform::Task<> MushroomEventActivator::AnimateCircularProgress(ActivatorView* activator, RewardProgressInfo from,
                                                                 RewardProgressInfo to, int startBadge,
                                                                 Platform::CancellationToken cycleToken) {
    if (!activator) co_return;
    // The button can be destroyed during any wait below. The raw pointer is used only up to the
    // first wait; after that, access goes through this reference and is checked each time.
    const Platform::Ref<ActivatorView> view(activator);
    const Platform::CancellationToken destroyed = activator->GetCancellationTokenOnDestroy();
    const MushroomEventSeasonConfig* season = MushroomEvent::CurrentSeason();
    if (!season) co_return;
    // A copy: a rollover while the ring runs keeps the steps it started with.
    const std::vector<MushroomEventRewardItem> ladder = season->RewardItems();
    // The helper calls this for each stretch of the ring; an empty result stands in when the
    // button is gone.
    const MultiRewardAnimationHelper helper(from, to, [view](float fromRatio, float toRatio) {
        ActivatorView* alive = view.GetOrNull();
        if (!alive) return MultiRewardAnimationHelper::TweenResult{};
        const auto [handle, duration] = alive->CircularProgressTween(fromRatio, toRatio);
        return MultiRewardAnimationHelper::TweenResult{handle, duration};
    });
    int badge = startBadge;
    activator->SetRewardCount(badge);
    co_await Platform::Delay(RING_START_DELAY, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, cycleToken);
    for (int i = 0; i < helper.AnimCount(); ++i) {
        // Animation i belongs to ladder step from.Index + i; an index outside the copied ladder
        // ends the loop.
        const int k = from.Index + i;
        if (k < 0 || k >= static_cast<int>(ladder.size())) break;
        const int requirement = ladder[static_cast<std::size_t>(k)].MushroomCount;
        const MultiRewardAnimationHelper::StepAnimation step = helper.PlayForIndex(i, requirement);
        // Both tokens are attached to the tween, so it is tied to the button's life as well as to
        // the cycle.
        co_await step.Handle.AddCancellationToken(destroyed).AddCancellationToken(cycleToken);
        ActivatorView* alive = view.GetOrNull();
        if (!alive) co_return;
        // Only a step filled to its full requirement raises the badge: ending at 5 of 5 adds one,
        // ending at 4 of 10 adds none.
        if (step.ToCount == requirement) alive->SetRewardCount(++badge);
        // The ring is emptied between steps so that the next one fills from zero; after the last
        // it stays where it stopped.
        if (i < helper.AnimCount() - 1) alive->InitializeProgress(0);
    }
}

}  // namespace ZuvodoRazidav::Meta::Mushroom
