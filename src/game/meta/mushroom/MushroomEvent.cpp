/*
 * Runs the mushroom event from unlock through its seasons. After a level, UpdateStateWithContext
 * adds the finds to the stored PendingCount and registers the commit in _cycle; Drain later pays
 * the ladder steps they reach and moves them into Count. The late main-menu hook unlocks the
 * event, then either rolls an expired season over or plays the registered commit and starts a
 * first run. Stored values are read through State and changed through Edit, while _cycle carries
 * only what the next menu visit should animate.
 */
#include "game/meta/mushroom/MushroomEvent.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "game/analytics/Tracker.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/main/postlevel/UpdateContext.h"
#include "game/meta/mushroom/MushroomEventActivator.h"
#include "game/meta/mushroom/MushroomEventConfig.h"
#include "game/meta/mushroom/MushroomEventHelpers.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/session/GameSession.h"
#include "game/ui/common/ActivatorView.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventOnboardingViewController.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventRewardDisplayViewController.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventRewardListViewController.h"
#include "game/utilities/CloudSyncAdmin.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/pool/PooledList.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/object/Exceptions.h"
#include "platform/task/DelayAwaiter.h"

namespace ZuvodoRazidav::Meta::Mushroom {

using Kivo::Core::Tools::TimeTools::TimeProvider;
using Kivo::Systems::UISystem::UIAdmin;
using UI::ViewControllers::Home::HomeViewController;
using UI::ViewControllers::Mushroom::MushroomEventRewardDisplayViewController;
using UI::ViewControllers::Mushroom::MushroomEventRewardListViewController;
using UI::ViewControllers::Mushroom::Onboarding::MushroomEventOnboardingViewController;

namespace {

std::int64_t Now() { return TimeProvider::Now_UnixTimestampUtc(); }

const char* RewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::Coin: return "Coin";
        case RewardType::Skill: return "Skill";
    }
    return "Unknown";
}

int LadderLength(const MushroomEventSeasonConfig& season) { return static_cast<int>(season.RewardItems().size()); }

// Asks for the mushrooms consumed before the step one past the last, which is the total for the
// whole ladder.
int LadderCapacity(const MushroomEventSeasonConfig& season) {
    return MushroomEventConfig::GetMushroomsConsumedBeforeReward(season, LadderLength(season));
}

}  // namespace

const Kivo::Core::Logging::DomainLogger& MushroomEvent::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("MushroomEvent", Platform::Color{0.2f, 0.7f, 0.3f, 1});
    return logger;
}

// The cycle exists from construction, so the hooks can use it before the first Admin_NewCycle.
MushroomEvent::MushroomEvent() : _cycle(std::make_shared<MushroomCycleState>()) {}

// --- Settings and stored record ---

const MushroomEventConfig* MushroomEvent::Config() {
    const auto& gameConfig = Main::Game::Config();
    return gameConfig ? gameConfig->MushroomEventConfig().get() : nullptr;
}

Kivo::Core::Tools::PersistentData::Persistent<MushroomEventState>& MushroomEvent::PersistentData() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    // State and Edit both pass through here and so throw as well without a data handler. Queries
    // that may run that early, such as CurrentSeason and NeedsGameplayOnboarding, test the handler
    // first.
    if (!data) throw Platform::InvalidOperationException("MushroomEvent needs the stored values");
    return data->MushroomEventState;
}

const MushroomEventState& MushroomEvent::State() { return PersistentData().Value(); }

void MushroomEvent::Edit(const std::function<void(MushroomEventState&)>& edit) { PersistentData().Edit(edit); }

// Null when the config, the stored values or a usable season is missing, so every caller has to
// test it or run behind a caller that did. The error is logged once per event object, because this
// is called from many queries and would flood the log.
const MushroomEventSeasonConfig* MushroomEvent::CurrentSeason() {
    const MushroomEventConfig* config = Config();
    if (!config || !Main::Game::PersistentDataHandler()) return nullptr;
    const MushroomEventSeasonConfig* season = config->GetSeason(State().SeasonIndex);
    if (!season && !_noSeasonLogged) {
        _noSeasonLogged = true;
        Logger().Error(fmt::format("No usable season (seasons={0}, SeasonIndex={1}): a season list or ladder is empty; "
                                   "the event stays idle.",
                                   config->Seasons().size(), State().SeasonIndex));
    }
    return season;
}

bool MushroomEvent::IsDisabled() {
    const MushroomEventConfig* config = Config();
    // A missing config counts as disabled. Code that has passed this check may therefore
    // dereference Config(), as TryUnlock and RequiresOnboarding do.
    return !config || config->IsDisabled().Resolve();
}

// --- Queries ---

std::int64_t MushroomEvent::RemainingSeconds() {
    const MushroomEventConfig* config = Config();
    const MushroomEventState& state = State();
    if (!config || state.StartUnixTimestamp == 0) return 0;
    // A start at 1000 with a duration of 600 leaves 100 seconds at 1500, and 0 instead of -100 at
    // 1700.
    return std::max<std::int64_t>(0, state.StartUnixTimestamp + config->EventDurationSeconds() - Now());
}

bool MushroomEvent::IsExpired() {
    const MushroomEventConfig* config = Config();
    const MushroomEventState& state = State();
    // The end is inclusive: a start at 1000 with a duration of 600 is expired from 1600 on, the
    // same second at which RemainingSeconds reaches 0. An event that was never started has
    // timestamp 0 and does not expire.
    return config && state.IsUnlocked && state.StartUnixTimestamp > 0 &&
           Now() - state.StartUnixTimestamp >= config->EventDurationSeconds();
}

std::int64_t MushroomEvent::DoubleTimeLeft() const {
    return std::max<std::int64_t>(0, State().DoubleExpireUnixTimestamp - Now());
}

bool MushroomEvent::IsAllRewardsClaimed() {
    const MushroomEventSeasonConfig* season = CurrentSeason();
    if (!season) return false;
    // Looks at Count alone. Pending mushrooms that would finish the ladder do not make this true
    // until Drain has moved them.
    return MushroomEventConfig::CountClaimedRewards(*season, State().Count) >= LadderLength(*season);
}

MushroomEvent::RewardProgressInfo MushroomEvent::GetRewardInfo(int count) {
    const MushroomEventSeasonConfig* season = CurrentSeason();
    return season ? MushroomEventConfig::GetRewardProgressInfo(*season, count) : RewardProgressInfo();
}

const MushroomEventRewardItem& MushroomEvent::GetRewardItem(int index) {
    const MushroomEventSeasonConfig* season = CurrentSeason();
    // Unlike GetRewardInfo, which falls back to an empty result, a bad index or a missing season
    // throws, because there is no item a reference could be bound to.
    if (!season || index < 0 || index >= LadderLength(*season))
        throw Platform::ArgumentOutOfRangeException(fmt::format("No ladder step {0} in the current season.", index));
    return season->RewardItems()[static_cast<std::size_t>(index)];
}

bool MushroomEvent::NeedsGameplayOnboarding() {
    if (!Main::Game::PersistentDataHandler()) return false;
    const MushroomEventState& state = State();
    return IsRunning(state) && !state.GameplayOnboardingComplete;
}

bool MushroomEvent::RequiresOnboarding(const InGame::Session::LoadedLevelInfo& finishedLevelInfo) {
    if (IsDisabled()) return false;
    // LevelIndex is the index of the level just finished, so adding one gives the index the player
    // moves on to. With a required level of 10, finishing index 9 gives 10 >= 10 and counts as
    // reached, in line with TryUnlock's test of the current index. Elite levels skip the
    // comparison.
    const bool levelReached =
        finishedLevelInfo.IsElite || finishedLevelInfo.LevelIndex() + 1 >= Config()->RequiredLevel().Resolve();
    const MushroomEventState& state = State();
    return levelReached && (!state.IsUnlocked || state.StartUnixTimestamp < 1);
}

// --- State changes ---

void MushroomEvent::TryUnlock() {
    // IsDisabled has to come first, since it also covers the missing config that the next check
    // dereferences.
    if (IsDisabled() || State().IsUnlocked) return;
    if (Main::Game::PersistentDataHandler()->CurrentLevelIndex() < Config()->RequiredLevel().Resolve()) return;
    Edit([](MushroomEventState& state) { state.IsUnlocked = true; });
    Logger().Info("Mushroom event unlocked.");
}

// Starts a fresh run of whatever season is current. Both counts are zeroed, so undrained mushrooms
// are lost unless Drain ran before, as it does in RollOverAsync. SeasonIndex and the doubling's
// expiry are not touched, so doubling time still left carries over. The task ends when the reward
// list is closed.
Platform::Task<> MushroomEvent::StartEvent(bool playIntro) {
    const std::int64_t now = Now();
    Edit([now](MushroomEventState& state) {
        state.StartUnixTimestamp = now;
        state.Count = 0;
        state.PendingCount = 0;
    });
    Logger().Info(fmt::format("Mushroom event started (playIntro={0}).", playIntro ? "True" : "False"));
    UIAdmin::Show<MushroomEventRewardListViewController>(
        MushroomEventRewardListViewController::Data{playIntro, std::pair<int, int>{0, 0}});
    co_await UIAdmin::WaitForHidden<MushroomEventRewardListViewController>();
}

void MushroomEvent::IncreaseSeasonIndex() {
    // The index simply grows; turning it into a season is left to the config's GetSeason.
    Edit([](MushroomEventState& state) { state.SeasonIndex += 1; });
}

// Pays every ladder step lying between Count and Count plus PendingCount, then moves the pending
// mushrooms into Count. The result gives the steps as a half-open range: from 1 to 3 means steps 1
// and 2 were paid. An empty result means the event is disabled, nothing is pending or no season is
// usable; in these cases nothing stored changes.
DrainResult MushroomEvent::Drain() {
    if (IsDisabled()) {
        Logger().Info("Drain: kill-switch active (Config.IsDisabled) \u2014 no-op.");
        return {};
    }
    // A copy, because the edits in the loop change the stored record while the range and the log
    // must describe the state before them.
    const MushroomEventState state = State();
    if (state.PendingCount < 1) return {};
    const MushroomEventSeasonConfig* season = CurrentSeason();
    if (!season) return {};
    const int seasonIndex = state.SeasonIndex;
    const int from = MushroomEventConfig::CountClaimedRewards(*season, state.Count);
    const int to = MushroomEventConfig::CountClaimedRewards(*season, state.Count + state.PendingCount);
    Logger().Info(fmt::format("Drain start: fromIndex={0} toIndex={1} Count={2} PendingCount={3}.", from, to,
                              state.Count, state.PendingCount));
    const std::int64_t now = Now();
    DrainResult result{{}, from, to};
    for (int i = from; i < to; ++i) {
        const MushroomEventRewardItem& step = season->RewardItems()[static_cast<std::size_t>(i)];
        if (step.RewardType == MushroomRewardType::Double) {
            // Widened to 64 bits before multiplying, so that a long duration in minutes cannot
            // overflow an int.
            const std::int64_t added = static_cast<std::int64_t>(step.DoubleDurationMinutes) * 60;
            Edit([now, added](MushroomEventState& stored) {
                // Time is added to what is left, or counted from now if the doubling has run out.
                // At now = 1000 a step of 10 minutes turns an expiry of 1600 into 2200, and an
                // expiry of 400 into 1600. As the stored value is read in each edit, two such
                // steps in one drain add up.
                stored.DoubleExpireUnixTimestamp = std::max(now, stored.DoubleExpireUnixTimestamp) + added;
            });
            Logger().Info(fmt::format("Drain award: index={0} type=Double durationMinutes={1} newExpiry={2}.", i,
                                      step.DoubleDurationMinutes, State().DoubleExpireUnixTimestamp));
            // Double steps stay out of AwardedRewards, so that list can be shorter than the range
            // of steps paid.
            continue;
        }
        result.AwardedRewards.push_back(step.Reward());
        const std::vector<PersistentData::PersistentDataHandler::EventParam> parameters{{"season_index", seasonIndex},
                                                                                        {"reward_index", i}};
        Main::Game::PersistentDataHandler()->AddReward(step.Reward(), ClaimReason, true, &parameters);
        Logger().Info(fmt::format("Drain award: index={0} type=Standard reward={1}:{2}.", i,
                                  RewardTypeName(step.Reward().Type), step.Reward().Value));
    }
    // Runs after the loop, once for all steps. Zeroing PendingCount makes a further Drain return
    // early, so the same mushrooms do not pay twice.
    Edit([](MushroomEventState& stored) {
        stored.Count += stored.PendingCount;
        stored.PendingCount = 0;
    });
    Logger().Info(fmt::format("Drain end: awardedCount={0} Count={1} PendingCount={2}.", result.AwardedRewards.size(),
                              State().Count, State().PendingCount));
    // Synced last, when the rewards and the moved counts are both stored.
    Utilities::CloudSyncAdmin::Sync();
    return result;
}

// A click handler cannot wait for the flow, so the task is started and let go.
void MushroomEvent::RunTapDrainFlow() { MushroomEventActivator::RunTapDrainFlow().Forget(); }

void MushroomEvent::CompleteGameplayOnboarding() {
    if (!Main::Game::PersistentDataHandler()) return;
    Edit([](MushroomEventState& state) { state.GameplayOnboardingComplete = true; });
}

// --- The meta event's hooks ---

void MushroomEvent::UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) {
    if (!context.IsPostGameSession()) return;
    // A copy of the state before the commit; the doubling check and the starting progress below
    // both refer to it.
    const MushroomEventState before = State();
    if (IsDisabled()) {
        // While disabled the finds are dropped and not kept for later; the log line appears only
        // if the event would otherwise have counted them.
        if (before.IsActive()) Logger().Info("Kill-switch freeze: Config.IsDisabled is true \u2014 skipped commit no-op.");
        return;
    }
    if (!before.IsActive()) return;
    const Main::PostLevel::GameSessionResult& result = context.SessionResult;
    if (!result.CollectedLevelItemIds) return;
    if (!result.LevelData) {
        Logger().Error(fmt::format("Commit skipped: sessionResult.LevelData is null (collectedIdsCount={0}).",
                                   result.CollectedLevelItemIds->size()));
        return;
    }
    if (result.LevelData->Items().empty()) return;
    const MushroomEventSeasonConfig* season = CurrentSeason();
    if (!season) return;
    const int found = MushroomEventHelpers::CountCollectedMushroomsInLevel(result.CollectedLevelItemIds.get(),
                                                                           &result.LevelData->Items());
    // Leaving here or at an earlier check registers no commit, so the menu has nothing to animate.
    if (found < 1) return;
    // Doubling is judged when the session is committed, not when each mushroom was tapped, and it
    // is already off in the second of expiry.
    const int multiplier = Now() < before.DoubleExpireUnixTimestamp ? DOUBLE_REWARD_MULTIPLIER : 1;
    const int delta = found * multiplier;
    // Includes mushrooms still pending from earlier levels, so the animation starts where the last
    // commit ended even if the player has not drained since.
    const int total = before.Count + before.PendingCount;
    const RewardProgressInfo fromInfo = MushroomEventConfig::GetRewardProgressInfo(*season, total);
    const int fromClaimed = MushroomEventConfig::CountClaimedRewards(*season, total);
    Edit([delta](MushroomEventState& state) { state.PendingCount += delta; });
    // Takes the count before doubling, which becomes the number of flying particles; the end of
    // the progress is worked out later from the stored counts.
    _cycle->RegisterCommit(found, fromInfo, fromClaimed);
    Logger().Info(fmt::format("Commit: rawCount={0} multiplier={1}, PendingCount+={2} (new PendingCount={3}).", found,
                              multiplier, delta, State().PendingCount));
    Logger().Info(fmt::format("Cycle registered: rawPickupCount={0} fromInfo=(index={1} {2}/{3}) fromClaimed={4}.", found,
                              fromInfo.Index, fromInfo.AchievedCount, fromInfo.TotalCount, fromClaimed));
}

Platform::Task<> MushroomEvent::MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& /*context*/,
                                                      int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> MushroomEvent::MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& /*context*/,
                                                     int /*executionIndex*/) {
    // Comes before the check for the home screen, so the unlock is stored even when that screen is
    // not showing.
    TryUnlock();
    HomeViewController* home = UIAdmin::GetVisible<HomeViewController>();
    if (!home) co_return;
    if (IsDisabled()) {
        Logger().Info("MainMenuRoutine_Late: Config.IsDisabled \u2014 routine skipped.");
        co_return;
    }
    // RollOverAsync and PlayCommitAnimationAsync dereference CurrentSeason without a test and rely
    // on this one.
    if (!CurrentSeason()) co_return;
    // An expired season is settled before anything else. The rollover pays the pending mushrooms
    // itself, so the commit animation is skipped.
    if (IsExpired()) {
        co_await RollOverAsync(*home);
        co_return;
    }
    co_await PlayCommitAnimationAsync(*home);
    const MushroomEventState& state = State();
    // Covers the first run only; later runs are started by the rollover.
    if (!state.IsUnlockedButNeverStarted()) co_return;
    if (!state.OnboardingComplete) {
        UIAdmin::Show<MushroomEventOnboardingViewController>();
        co_await UIAdmin::WaitForHidden<MushroomEventOnboardingViewController>();
    }
    co_await StartEvent(true);
}

// Settles the expired season and starts the next one. The order matters: Drain needs the old
// season to still be current, the completion report needs the old index and the final Count, and
// StartEvent zeroes the counts.
Platform::Task<> MushroomEvent::RollOverAsync(HomeViewController& home) {
    const int oldSeasonIndex = State().SeasonIndex;
    const MushroomEventSeasonConfig& season = *CurrentSeason();
    const int capacity = LadderCapacity(season);
    if (const int pending = State().PendingCount; pending > capacity)
        Logger().Info(fmt::format("Expiry overflow: pickups beyond ladder's last entry lost. PendingCount={0}, "
                                  "ladderCapacity={1}, overflow={2}.",
                                  pending, capacity, pending - capacity));
    const DrainResult result = Drain();
    // Tests the range and not AwardedRewards, so a drain that paid only Double steps is shown as
    // well.
    if (result.FromRewardIndex < result.ToRewardIndex) {
        if (UI::Common::ActivatorView* activator = GetActivator(&home)) activator->SetVisible(false);
        MushroomEventRewardDisplayViewController::Data data;
        // Keeps the index inside the ladder whatever upper end the drain reports.
        const int end = std::min(result.ToRewardIndex, LadderLength(season));
        for (int i = result.FromRewardIndex; i < end; ++i)
            data.AwardedItems.push_back(season.RewardItems()[static_cast<std::size_t>(i)]);
        UIAdmin::Show<MushroomEventRewardDisplayViewController>(std::move(data));
        co_await UIAdmin::WaitForHidden<MushroomEventRewardDisplayViewController>();
    }
    // Read after the drain, so it includes the mushrooms that were pending at expiry.
    const int count = State().Count;
    Analytics::Tracker::MushroomEventCompleteEvent(oldSeasonIndex, MushroomEventConfig::CountClaimedRewards(season, count),
                                                   count);
    IncreaseSeasonIndex();
    Logger().Info(fmt::format("Rollover: SeasonIndex {0} \u2192 {1}, rewardsAwardedOnExpiry={2}.", oldSeasonIndex,
                              State().SeasonIndex, result.AwardedRewards.size()));
    co_await StartEvent(true);
}

Platform::Task<> MushroomEvent::PlayCommitAnimationAsync(HomeViewController& home) {
    // Holds its own share of the cycle, because _cycle can be renewed while this routine is
    // suspended.
    const std::shared_ptr<MushroomCycleState> cycle = _cycle;
    int rawPickupCount = 0;
    RewardProgressInfo fromInfo;
    int fromClaimed = 0;
    // The commit is used up here, before the activator is looked up, so a missing activator does
    // not bring the animation back on a later visit.
    if (!cycle->TryConsumeCommitAnimation(rawPickupCount, fromInfo, fromClaimed)) co_return;
    const Platform::CancellationToken token = cycle->Token();
    const MushroomEventSeasonConfig& season = *CurrentSeason();
    const MushroomEventState& state = State();
    const RewardProgressInfo toInfo = MushroomEventConfig::GetRewardProgressInfo(season, state.Count + state.PendingCount);
    // The steps that were already reached but not yet drained before this commit. If the earlier
    // total covered 3 steps and Count alone covers 1, the badge starts at 2.
    const int startBadge = fromClaimed - MushroomEventConfig::CountClaimedRewards(season, state.Count);
    Logger().Info(std::string("Activator animation: ") +
                  fmt::format("from=(index={0} {1}/{2}) \u2192 ", fromInfo.Index, fromInfo.AchievedCount, fromInfo.TotalCount) +
                  fmt::format("to=(index={0} {1}/{2}), ", toInfo.Index, toInfo.AchievedCount, toInfo.TotalCount) +
                  fmt::format("particles={0}, startBadge={1}.", rawPickupCount, startBadge));
    UI::Common::ActivatorView* activator = GetActivator(&home);
    if (!activator) co_return;
    activator->SetVisible(true);
    activator->SetInnerVisualImage(season.ActivatorSprite().get());
    activator->SetHitParticleTemplate(season.ActivatorHitParticleTemplate());
    activator->InitializeClock(static_cast<long>(RemainingSeconds()));
    // Sets the circle back to the progress before the commit; otherwise it would show the new
    // state before the animation has run.
    activator->InitializeProgress(fromInfo.GetProgress());
    activator->SetIdleAnimation(false);
    // Runs alongside the particles below and is not awaited; the cycle's token is what stops it
    // early.
    AnimateActivatorCircularProgress(activator, fromInfo, toInfo, startBadge, token).Forget();
    // The view may be destroyed while particles are still flying, so the completion callback goes
    // through a Ref and tests it.
    Platform::Ref<UI::Common::ActivatorView> alive = activator;
    activator->ShowStarParticles(rawPickupCount, season.ActivatorParticleTemplate())
        .AddCancellationToken(token)
        .AddOnComplete([alive] {
            if (UI::Common::ActivatorView* live = alive.GetOrNull()) live->SetIdleAnimation(true);
        })
        .Forget();
    // Waits a configured time and not for the animations themselves, so the menu's routine can go
    // on while they are still playing.
    co_await Platform::Delay(Config()->PostCommitProceedDelay(), Platform::DelayType::DeltaTime,
                             Platform::Loop::Phase::Update, token);
}

// Blocks input for the two cases in which the late routine opens screens by itself, a rollover and
// a first start. A plain commit animation does not block.
bool MushroomEvent::ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& /*context*/) {
    if (IsDisabled()) return false;
    if (IsExpired()) return true;
    return State().IsUnlockedButNeverStarted();
}

const MetaEventSortingHandle* MushroomEvent::GetSortingHandle() {
    const MushroomEventConfig* config = Config();
    return config ? config->SortingHandle().get() : nullptr;
}

UI::Common::ActivatorView* MushroomEvent::GetActivator(HomeViewController* home) {
    return home ? home->MushroomEventActivatorView() : nullptr;
}

void MushroomEvent::AddActivatorListener(UI::Common::ActivatorView* activator) {
    if (!activator || !activator->Button()) return;
    // A plain function is registered, so no event object has to outlive the button.
    activator->Button()->Clicked.Add(&MushroomEvent::RunTapDrainFlow);
}

void MushroomEvent::RefreshActivator(UI::Common::ActivatorView* activator) {
    if (activator) MushroomEventActivator::Refresh(*activator, *_cycle);
}

Platform::Task<> MushroomEvent::AnimateActivatorCircularProgress(UI::Common::ActivatorView* activator,
                                                                 RewardProgressInfo from, RewardProgressInfo to,
                                                                 int startBadge, Platform::CancellationToken cycleToken) {
    return MushroomEventActivator::AnimateCircularProgress(activator, from, to, startBadge, std::move(cycleToken));
}

// --- The level's side ---

std::shared_ptr<const MushroomEvent::Modifications> MushroomEvent::GetGameSessionModifier(
    InGame::Session::GameSession* session) {
    const auto& level = session ? session->LevelData() : nullptr;
    return level ? GetLevelModifications(*level) : nullptr;
}

// Builds one entry per mushroom, keyed by item id, saying whether it is left out and which sprite
// it wears. Levels without mushrooms give null. An idle, finished or disabled event still gives
// entries, since they are what keeps the mushrooms out of the level.
std::shared_ptr<const MushroomEvent::Modifications> MushroomEvent::GetLevelModifications(const InGame::Data::LevelData& level) {
    const Kivo::Core::Tools::PooledList<const InGame::Data::LevelItemData*> mushrooms =
        Kivo::Core::Tools::PooledList<const InGame::Data::LevelItemData*>::New();
    for (const InGame::Data::LevelItemData& item : level.Items())
        if (MushroomEventHelpers::IsMushroom(item)) mushrooms.Add(&item);
    if (mushrooms.Count() == 0) {
        // The list comes from a pool, so both ways out of the method have to dispose it.
        mushrooms.Dispose();
        return nullptr;
    }
    auto modifications = std::make_shared<Modifications>();
    const MushroomEventSeasonConfig* season = CurrentSeason();
    const std::shared_ptr<const Platform::Sprite> sprite = season ? season->SeasonSprite() : nullptr;
    for (const InGame::Data::LevelItemData* item : *mushrooms.InnerList()) {
        // Read afresh per item; without a season every mushroom is left out.
        const bool shown = season && IsRunning(State()) && !IsAllRewardsClaimed() && !IsDisabled();
        // Should two items share an id, the later one's entry replaces the earlier one's.
        modifications->insert_or_assign(item->Id(), InGame::Session::LevelItemModification(!shown, nullptr, sprite));
    }
    mushrooms.Dispose();
    return modifications;
}

// Called when a flying copy lands. The conditions are tested again because the event may have
// ended during the flight. Only the screen is told; the stored count changes later, in
// UpdateStateWithContext.
void MushroomEvent::DidCollect() {
    if (IsDisabled() || !IsRunning(State()) || IsAllRewardsClaimed()) return;
    if (auto* screen = UIAdmin::GetVisible<UI::ViewControllers::Gameplay::GameplayViewController>())
        screen->OnMushroomCollected();
}

void MushroomEvent::OnSessionEnded(InGame::Session::GameSession* /*session*/, bool returnToMainMenu) {
    if (returnToMainMenu) {
        Logger().Info("OnSessionEnded: menu-return mode \u2014 deferring to MLR_Late commit-animation branch.");
        return;
    }
    Logger().Info("OnSessionEnded: continuous-play mode \u2014 consumed pending commit so no batched animation fires on "
                  "eventual menu return.");
    // Drops only the animation. The mushrooms themselves stay in PendingCount and are paid by the
    // next Drain.
    _cycle->ConsumePending();
}

// An animation still running keeps the old cycle alive through its own shared pointer.
void MushroomEvent::Admin_NewCycle() { RenewCycle(_cycle); }

}  // namespace ZuvodoRazidav::Meta::Mushroom
