/*
 * Runs a timed race of stages against bots, working out the current phase from stored state,
 * settings and the clock whenever GetStatus is asked. UpdateStateWithContext commits a finished
 * level's points first; MainMenuRoutine_Late later reads the status and plays the matching views,
 * claims and stage changes. The cycle object carries what is still to be shown between those two
 * steps. Coroutines read State() again after a wait, since time and stored values may have moved
 * on. While the kill switch is on, the operations that claim, advance, reset, replay or end leave
 * the stored race untouched.
 */
#include "game/meta/cityrush/CityRushEvent.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "game/analytics/Tracker.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/main/postlevel/UpdateContext.h"
#include "game/meta/cityrush/CityRushBotHandler.h"
#include "game/meta/cityrush/CityRushEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/ActivatorView.h"
#include "game/ui/viewcontrollers/cityrush/CityRushEventRewardDisplayViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushFailViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushMatchmakingViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushOnboardingViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushStartViewController.h"
#include "game/ui/viewcontrollers/cityrush/CityRushViewController.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/object/Exceptions.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/YieldAwaiter.h"

namespace ZuvodoRazidav::Meta::CityRush {

using Kivo::Core::Tools::TimeTools::TimeProvider;
using Kivo::Systems::UISystem::UIAdmin;
using UI::ViewControllers::CityRush::CityRushEventRewardDisplayViewController;
using UI::ViewControllers::CityRush::CityRushFailViewController;
using UI::ViewControllers::CityRush::CityRushMatchmakingViewController;
using UI::ViewControllers::CityRush::CityRushOnboardingViewController;
using UI::ViewControllers::CityRush::CityRushStartViewController;
using UI::ViewControllers::CityRush::CityRushViewController;
using UI::ViewControllers::Home::HomeViewController;

namespace {

constexpr std::int64_t SecondsPerHour = 3600;

// Throws instead of returning null, so callers can use the reference directly. Code that may run
// before the handler exists has to test Main::Game::PersistentDataHandler() itself, as Initialize
// does.
PersistentData::PersistentDataHandler& Data() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) throw Platform::InvalidOperationException("CityRushEvent needs the stored values");
    return *data;
}

Platform::DelayAwaiter Wait(float seconds, const Platform::CancellationToken& token) {
    return Platform::Delay(seconds, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
}

}  // namespace

std::string_view CityRushEvent::StatusName(Status status) {
    switch (status) {
        case Status::Disabled: return "Disabled";
        case Status::Locked: return "Locked";
        case Status::Inactive: return "Inactive";
        case Status::Onboarding: return "Onboarding";
        case Status::Matchmaking: return "Matchmaking";
        case Status::Active_Racing: return "Active_Racing";
        case Status::Active_StageComplete: return "Active_StageComplete";
        case Status::Active_StageFailed: return "Active_StageFailed";
        case Status::Active_AllComplete: return "Active_AllComplete";
        case Status::EventEnded: return "EventEnded";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Unknown";
}

const Kivo::Core::Logging::DomainLogger& CityRushEvent::Logger() {
    // Built on the first call and shared by all later ones, so it does not depend on the order in
    // which static objects are initialized.
    static const Kivo::Core::Logging::DomainLogger logger("CityRushEvent", Platform::Color{0.96f, 0.26f, 0.21f, 1});
    return logger;
}

CityRushEvent::CityRushEvent() : _cycle(std::make_shared<CityRushCycleState>()) {}

CityRushEvent::~CityRushEvent() {
    // The button's Clicked event holds this object as its target, so the handler has to be taken
    // off before the object goes away. GetOrNull covers an activator that is no longer there.
    if (auto* activator = _boundActivator.GetOrNull())
        if (auto* button = activator->Button()) button->Clicked.Remove(this, &CityRushEvent::HandleActivatorClick);
}

// Throws when the settings are absent. IsKillSwitchOn reports true in that same case, so testing
// the switch first, as GetStatus does, keeps the later calls to this method from throwing.
const CityRushEventConfig& CityRushEvent::Config() {
    const auto& config = Main::Game::Config();
    if (!config || !config->CityRushEventConfig())
        throw Platform::InvalidOperationException("CityRushEvent needs the race's settings");
    return *config->CityRushEventConfig();
}

bool CityRushEvent::IsKillSwitchOn() {
    const auto& config = Main::Game::Config();
    // Without settings the race has no stages: as switched off.
    return !config || !config->CityRushEventConfig() || config->CityRushEventConfig()->IsDisabled().Resolve();
}

const CityRushEventState& CityRushEvent::State() { return Data().CityRushEventState.Value(); }

void CityRushEvent::EditState(const std::function<void(CityRushEventState&)>& edit) {
    Data().CityRushEventState.Edit(edit);
}

// Guard for the top of an operation: true means the caller must return at once, and the message
// has then been logged. With the switch off nothing is logged.
bool CityRushEvent::Frozen(std::string_view message) {
    if (!IsKillSwitchOn()) return false;
    Logger().Info(std::string(message));
    return true;
}

// --- Status, rules and race data ---

bool CityRushEvent::IsEventUnlocked() { return Data().CurrentLevelIndex() >= Config().RequiredLevel().Resolve(); }

bool CityRushEvent::RequiresOnboarding(const InGame::Session::LoadedLevelInfo& finishedLevel) {
    if (IsKillSwitchOn()) return false;
    if (State().ActivatorOnboardingComplete) return false;
    // An elite level qualifies whatever its index; the comparison below applies to the other
    // levels.
    if (finishedLevel.IsElite) return true;
    // The level after the finished one is compared with the requirement. With a required level of
    // 20, finishing index 19 gives 20 >= 20 and asks for onboarding, while index 18 gives 19 and
    // does not.
    return finishedLevel.LevelIndex() + 1 >= Config().RequiredLevel().Resolve();
}

// The order of the tests decides the phase. Matchmaking is tested before the end of the event, so
// an active race still waiting for opponents reports Matchmaking even after its time is up;
// BeginStage handles that case. Completed stages also win over an expired event, which lets
// HandleAllStagesCompleteAsync close it as cleared.
CityRushEvent::Status CityRushEvent::GetStatus() const {
    if (IsKillSwitchOn()) return Status::Disabled;
    if (!IsEventUnlocked()) return Status::Locked;
    const CityRushEventState& state = State();
    if (!state.IsActive()) return state.ActivatorOnboardingComplete ? Status::Inactive : Status::Onboarding;
    if (!state.MatchmakingComplete) return Status::Matchmaking;
    if (state.HasCompletedAllStages()) return Status::Active_AllComplete;
    if (state.HasPassedEventEndTime()) return Status::EventEnded;
    const CityRushEventConfig& config = Config();
    // Reaching the goal outranks a finished bot or an expired stage. With a goal of 10, progress
    // 10 never counts as failed here, while progress 8 fails as soon as one bot has finished or
    // the stage time has run out.
    if (state.PlayerProgress < state.GetStageGoal(config))
        return CityRushBotHandler::AnyBotFinished(state) || state.HasPassedCurrentStageEndTime(config)
                   ? Status::Active_StageFailed
                   : Status::Active_Racing;
    // A claimed chest means the win has already been handled, so the stage is not reported as
    // complete a second time before AdvanceStage moves on.
    return state.IsCurrentChestClaimed() ? Status::Active_Racing : Status::Active_StageComplete;
}

// Rank is one plus the number of bots strictly ahead, so ties go to the player. With progress 5
// and capped bot values 7, 5 and 3, only the 7 counts and the rank is 2. Each bot is measured by
// its capped progress, which takes the leader and the stage goal into account.
int CityRushEvent::GetPlayerRank(const CityRushEventState& state) {
    if (state.Bots.empty()) return 1;
    const auto [leaderIndex, leader] = CityRushBotHandler::FindLeader(state.Bots);
    const int goal = state.GetStageGoal(Config());
    int ahead = 0;
    for (std::size_t i = 0; i < state.Bots.size(); ++i)
        if (CityRushBotHandler::GetCappedBotProgress(state.Bots[i], static_cast<int>(i) == leaderIndex, *leader,
                                                     state.StageStartTimestamp, goal) > state.PlayerProgress)
            ++ahead;
    return 1 + ahead;
}

CityRushRaceData CityRushEvent::BuildRaceData(CityRushResultState resultState) const {
    const CityRushEventState& state = State();
    const CityRushEventConfig& config = Config();
    CityRushRaceData data;
    // AdvanceStage can push the index to StageCount, one past the last stage. The clamp keeps the
    // view on a real stage: with a StageCount of 3, index 3 is shown as 2.
    data.CurrentStageIndex = std::min(state.CurrentStageIndex, StageCount - 1);
    data.StageGoal = state.GetStageGoal(config);
    data.PlayerProgress = state.PlayerProgress;
    // The value from the last time the race was shown, which gives the view a starting point next
    // to the current progress. It has to be read before MarkRendered overwrites it.
    data.PreviousPlayerProgress = state.LastShownPlayerProgress;
    data.TimeLeft = state.GetStageTimeLeft(config);
    data.Racers = CityRushBotHandler::BuildBotRacerData(state, data.StageGoal, state.PlayerProgress >= data.StageGoal);
    data.ResultState = resultState;
    return data;
}

void CityRushEvent::MarkRendered(const std::vector<CityRushRacerData>& racers, int playerProgress) {
    CityRushBotHandler::MarkBotsRendered(racers);
    EditState([playerProgress](CityRushEventState& state) { state.LastShownPlayerProgress = playerProgress; });
}

// The order matters. The race data is built while the stored last-shown values are still the old
// ones, then those values are moved forward, and only then is the data moved into the view. With 3
// last shown and 5 now, the view receives 3 and 5, and the next opening starts from 5. Clearing
// the pending points first means a star not yet played will not be played after the race view has
// shown the progress.
void CityRushEvent::OpenRaceView(CityRushResultState resultState) {
    _cycle->ClearPendingProgressDisplay();
    CityRushRaceData data = BuildRaceData(resultState);
    MarkRendered(data.Racers, State().PlayerProgress);
    UIAdmin::Show<CityRushViewController>(std::move(data));
}

// --- The meta event's hooks ---

void CityRushEvent::Initialize() {
    // State() would throw without stored values, so there is nothing to repair yet.
    if (!Main::Game::PersistentDataHandler()) return;
    const CityRushEventState& state = State();
    const bool chestsBroken = state.StageChestClaimed.size() != static_cast<std::size_t>(StageCount);
    // An empty bot list is left alone. Otherwise each bot needs a last-shown entry at its own
    // index.
    const bool progressBroken = !state.Bots.empty() && state.LastShownBotProgress.size() != state.Bots.size();
    if (chestsBroken || progressBroken) {
        EditState([chestsBroken, progressBroken](CityRushEventState& stored) {
            // A chest list of the wrong length is replaced whole with unclaimed flags, not padded.
            if (chestsBroken) stored.StageChestClaimed.assign(StageCount, false);
            if (progressBroken) stored.LastShownBotProgress.assign(stored.Bots.size(), 0);
        });
        Logger().Info("NormalizePersistentState: arrays normalized after legacy/migrated save load.");
    }
    // An active race without opponents is waiting at the start view. Clearing the latch lets
    // MainMenuRoutine_Late open that view again on this app launch.
    if (State().IsActive() && !State().MatchmakingComplete)
        EditState([](CityRushEventState& stored) { stored.StartViewForceConsumed = false; });
    if (IsKillSwitchOn()) Logger().Info("Kill-switch freeze: Initialize \u2014 skipped initialization.");
}

void CityRushEvent::UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) {
    if (IsKillSwitchOn()) {
        // The handler is tested first because State() throws without it. The message is logged
        // only when an active race is being held back.
        if (Main::Game::PersistentDataHandler() && State().IsActive())
            Logger().Info("Kill-switch freeze: UpdateStateWithContext \u2014 skipped commit no-op.");
        return;
    }
    // Points count only while racing. A level finished after the stage was won, lost or timed out
    // adds nothing, and neither does a menu visit that did not follow a session.
    if (!context.IsPostGameSession() || GetStatus() != Status::Active_Racing) return;
    ProcessPostGameSession();
}

void CityRushEvent::ProcessPostGameSession() {
    const CityRushEventState& state = State();
    if (state.HasCompletedAllStages() || state.PlayerProgress >= state.GetStageGoal(Config())) return;
    const int points = Config().PointsPerLevelCompletion();
    // The rank has to be taken before the points are stored. RefreshActivator shows this older
    // rank while the star is pending, so the rank changes together with the animation and not
    // ahead of it.
    _cycle->CaptureRankSnapshot(GetPlayerRank(state));
    _cycle->RegisterProgressCommit(points);
    EditState([points](CityRushEventState& stored) { stored.PlayerProgress += points; });
}

Platform::Task<> CityRushEvent::MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& /*context*/,
                                                      int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

// Blocks interaction for the phases in which MainMenuRoutine_Late can open views by itself after a
// level. Plain racing plays only the star particles, so the menu stays usable.
bool CityRushEvent::ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& /*context*/) {
    switch (GetStatus()) {
        case Status::Onboarding:
        case Status::Active_StageComplete:
        case Status::Active_StageFailed:
        case Status::Active_AllComplete:
        case Status::EventEnded: return true;
        default: return false;
    }
}

const MetaEventSortingHandle* CityRushEvent::GetSortingHandle() {
    const auto& config = Main::Game::Config();
    // Returns null without settings instead of going through Config(), which would throw.
    return config && config->CityRushEventConfig() ? config->CityRushEventConfig()->SortingHandle().get() : nullptr;
}

void CityRushEvent::OnSessionEnded(InGame::Session::GameSession* /*session*/, bool returnToMainMenu) {
    if (returnToMainMenu) {
        Logger().Info("OnSessionEnded: menu-return mode \u2014 deferring to MainMenuRoutine_Late star branch.");
        return;
    }
    Logger().Info("OnSessionEnded: continuous-play mode \u2014 consumed pending star animation so no batched burst "
                  "fires on eventual menu return.");
    // Drop before clear: DropPendingStar does nothing unless the pending points are above zero, so
    // clearing them first would leave the rank snapshot set and the star unconsumed.
    _cycle->DropPendingStar();
    _cycle->ClearPendingProgressDisplay();
}

void CityRushEvent::Admin_NewCycle() { RenewCycle(_cycle); }

// --- State operations ---

void CityRushEvent::StartEvent() {
    const CityRushEventConfig& config = Config();
    // The next instance number is worked out before the edit and written back after ResetOnEnd, so
    // the reset cannot disturb the count. TrackEventCompleted relies on this number growing with
    // each event.
    const int instance = State().EventInstanceIndex + 1;
    const std::int64_t now = TimeProvider::Now_UnixTimestampUtc();
    // Widened before multiplying so that the product is computed in 64 bits. An event of 48 hours
    // gives 172800 seconds.
    const std::int64_t duration = static_cast<std::int64_t>(config.EventDurationHours()) * SecondsPerHour;
    EditState([instance, now, duration](CityRushEventState& state) {
        state.ResetOnEnd();
        state.EventInstanceIndex = instance;
        state.EventStartTimestamp = now;
        state.EventEndTimestamp = now + duration;
    });
    Logger().Info(fmt::format("CityRush event started. Instance: {0}, ", instance) +
                  fmt::format("Duration: {0}h, Stages: {1}", config.EventDurationHours(), config.Stages().size()));
    Analytics::Tracker::CityRushEventStarted(instance);
}

// Marks the chest claimed, registers it for the popup and grants the rewards. The grant happens
// here and not in ShowRewardClaim, so the player has the rewards even if the popup is never shown.
// An unknown stage or one without chest rewards returns early, with no claimed flag set.
void CityRushEvent::ClaimStageReward(int stageIndex) {
    if (Frozen("Kill-switch freeze: ClaimStageReward \u2014 skipped grant.")) return;
    const CityRushStageConfig* stage = Config().Stage(stageIndex);
    if (!stage || stage->ChestRewards.empty()) return;
    std::vector<Reward> rewards = stage->ChestRewards;
    const std::vector<PersistentData::PersistentDataHandler::EventParam> parameters{{"stage_index", stageIndex}};
    EditState([stageIndex](CityRushEventState& state) {
        // Pads a short list before it is indexed; existing flags are kept and the new ones start
        // unclaimed.
        if (state.StageChestClaimed.size() < static_cast<std::size_t>(StageCount))
            state.StageChestClaimed.resize(static_cast<std::size_t>(StageCount), false);
        state.StageChestClaimed[static_cast<std::size_t>(stageIndex)] = true;
    });
    // The registration receives its own copy, because the same rewards are still needed for the
    // grant and the log line.
    _cycle->RegisterStageReward(stageIndex, rewards);
    Data().AddRewards(rewards, ClaimReason, true, &parameters);
    Logger().Info(fmt::format("Stage {0} chest claimed: {1} reward(s) granted (willBeAnimated=true).", stageIndex,
                              rewards.size()));
}

// Moves to the next stage with no progress and no opponents, which makes an active race report
// Matchmaking until BeginStage finishes. The index may become StageCount, the sign that no stage
// is left, so callers check HasCompletedAllStages afterwards. The try count starts over because it
// belongs to a single stage.
void CityRushEvent::AdvanceStage() {
    if (Frozen("Kill-switch freeze: AdvanceStage \u2014 skipped stage transition.")) return;
    EditState([](CityRushEventState& state) {
        state.PlayerProgress = 0;
        state.LastShownPlayerProgress = 0;
        state.MatchmakingComplete = false;
        state.CurrentStageIndex += 1;
        state.CurrentStageTryCount = 0;
    });
    Logger().Info(fmt::format("Advanced to stage {0}", State().CurrentStageIndex));
}

// Prepares another attempt at the same stage. Unlike AdvanceStage it keeps the try count, so
// BeginStage raises it from 1 to 2 and HandleStageFailedAsync can tell the second failure from the
// first.
void CityRushEvent::ResetStage() {
    if (Frozen("Kill-switch freeze: ResetStage \u2014 skipped reset.")) return;
    EditState([](CityRushEventState& state) {
        state.PlayerProgress = 0;
        state.LastShownPlayerProgress = 0;
        state.MatchmakingComplete = false;
    });
    Logger().Info(fmt::format("Reset stage {0}", State().CurrentStageIndex));
}

// Puts a player who has cleared everything back on the last stage while event time remains. The
// chest flag is lifted so that the stage can be won and claimed again.
void CityRushEvent::ReplayLastStage() {
    if (Frozen("Kill-switch freeze: ReplayLastStage \u2014 skipped rewind.")) return;
    EditState([](CityRushEventState& state) {
        state.PlayerProgress = 0;
        state.LastShownPlayerProgress = 0;
        state.CurrentStageIndex = StageCount - 1;
        state.MatchmakingComplete = false;
        if (state.StageChestClaimed.size() < static_cast<std::size_t>(StageCount))
            state.StageChestClaimed.resize(static_cast<std::size_t>(StageCount), false);
        state.StageChestClaimed[StageCount - 1] = false;
        state.CurrentStageTryCount = 0;
        // The tracking marks go back to -1 because the replay uses the same stage index and try
        // counts as before. Left as they were, they would make a replayed result look already
        // reported.
        state.LastTrackedCompletedStageIndex = -1;
        state.LastTrackedFailedStageIndex = -1;
        state.LastTrackedFailedTryCount = -1;
    });
    Logger().Info("Replaying last stage");
}

void CityRushEvent::EndEvent() {
    if (Frozen("Kill-switch freeze: EndEvent \u2014 skipped reset.")) return;
    EditState([](CityRushEventState& state) { state.ResetOnEnd(); });
}

void CityRushEvent::MarkActivatorOnboardingComplete() {
    if (Frozen("Kill-switch freeze: MarkActivatorOnboardingComplete \u2014 skipped latch.")) return;
    EditState([](CityRushEventState& state) { state.ActivatorOnboardingComplete = true; });
}

void CityRushEvent::MarkInfoOnboardingComplete() {
    if (Frozen("Kill-switch freeze: MarkInfoOnboardingComplete \u2014 skipped latch.")) return;
    EditState([](CityRushEventState& state) { state.InfoOnboardingComplete = true; });
}

// --- Starting a stage ---

void CityRushEvent::ShowStartViewFor(int stage, std::int64_t eventTimeLeft, int stageGoal, bool animateCompletion,
                                     std::function<void()> onContinue) {
    CityRushStartViewController::Data data;
    data.EventTimeLeft = eventTimeLeft;
    data.Stage = stage;
    data.OnContinue = std::move(onContinue);
    data.StageGoal = stageGoal;
    data.AnimateCompletion = animateCompletion;
    UIAdmin::Show<CityRushStartViewController>(std::move(data));
}

// Opens the start view whether or not an event is running. Without one it previews stage 0 with
// the full configured duration, since no end time exists until StartEvent sets it.
void CityRushEvent::ShowStartView() {
    if (Frozen("Kill-switch freeze: ShowStartView \u2014 skipped open.")) return;
    const CityRushEventState& state = State();
    const bool active = state.IsActive();
    const int stage = active ? state.CurrentStageIndex : 0;
    const std::int64_t timeLeft = active ? state.EventTimeLeft()
                                         : static_cast<std::int64_t>(Config().EventDurationHours()) * SecondsPerHour;
    ShowStartViewFor(stage, timeLeft, state.GetStageGoal(Config()), false, [this, stage] {
        // The event is checked again when the player continues, not when the view opens, because
        // it may have ended in between. An inactive event is then started afresh from stage 0.
        if (State().IsActive())
            BeginStage(stage, false).Forget();
        else
            BeginStage(0, true).Forget();
    });
}

void CityRushEvent::ShowStartViewForCurrentStage(bool animateCompletion) {
    const CityRushEventState& state = State();
    const int stage = state.CurrentStageIndex;
    ShowStartViewFor(stage, state.EventTimeLeft(), state.GetStageGoal(Config()), animateCompletion,
                     [this, stage] { BeginStage(stage, false).Forget(); });
}

// Takes a stage from the start view through matchmaking to the open race. The stage clock, the
// matchmaking flag and the try count are stored together, only after the matchmaking view is
// hidden. If the routine stops during that wait, the status stays Matchmaking and the attempt is
// not counted.
Platform::Task<> CityRushEvent::BeginStage(int stageIndex, bool isFirstStageOfEvent) {
    // Own reference to the cycle, so the object behind the token stays alive while this coroutine
    // is suspended, whatever happens to _cycle.
    const std::shared_ptr<CityRushCycleState> cycle = _cycle;
    const Platform::CancellationToken cycleToken = cycle->Token();
    if (isFirstStageOfEvent) {
        // A new event has just received its end time, so only the later stages need the check for
        // an expired event.
        StartEvent();
    } else if (State().HasPassedEventEndTime()) {
        co_await FinalizeEventEndedAsync(cycleToken);
        co_return;
    }
    const int nextTryCount = State().CurrentStageTryCount + 1;
    CityRushBotHandler::InitializeBotsForStage(stageIndex);
    UIAdmin::Show<CityRushMatchmakingViewController>();
    co_await UIAdmin::WaitForHidden<CityRushMatchmakingViewController>(cycleToken);
    // Read after the wait, so time spent in the matchmaking view is not taken from the stage.
    const std::int64_t now = TimeProvider::Now_UnixTimestampUtc();
    EditState([now, nextTryCount](CityRushEventState& state) {
        state.StageStartTimestamp = now;
        state.MatchmakingComplete = true;
        state.CurrentStageTryCount = nextTryCount;
    });
    co_await Platform::NextFrame(cycleToken);
    OpenRaceView(CityRushResultState::Racing);
    co_await UIAdmin::WaitForHidden<CityRushViewController>(cycleToken);
}

// --- The late main-menu routine ---

Platform::Task<> CityRushEvent::MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& context,
                                                     int /*executionIndex*/) {
    const std::shared_ptr<CityRushCycleState> cycle = _cycle;
    const Platform::CancellationToken cycleToken = cycle->Token();
    // Taken once for the whole routine: every branch below acts on the phase found on entry, and
    // the handlers read the state again where they need newer values.
    const Status status = GetStatus();
    if (status == Status::Disabled || status == Status::Locked) co_return;
    // The stored flag ends onboarding for good, while the cycle's flag only stops the view from
    // opening twice in the same cycle. If the player leaves without completing it, a later cycle
    // shows it again.
    if (!State().ActivatorOnboardingComplete && !cycle->OnboardingShown) {
        cycle->MarkOnboardingShown();
        UIAdmin::Show<CityRushOnboardingViewController>();
        co_await UIAdmin::WaitForHidden<CityRushOnboardingViewController>(cycleToken);
        co_return;
    }
    if (context.IsAppLaunch() && (status == Status::Inactive || status == Status::Matchmaking) &&
        !State().StartViewForceConsumed) {
        // Latched before the view opens, so it is forced on the player once and not on each
        // launch. Initialize lifts the latch for an active race still waiting for matchmaking.
        EditState([](CityRushEventState& state) { state.StartViewForceConsumed = true; });
        ShowStartView();
        co_await UIAdmin::WaitForHidden<CityRushStartViewController>(cycleToken);
        co_return;
    }
    switch (status) {
        case Status::Active_Racing: co_await HandleActiveRacingAsync(context); break;
        case Status::Active_StageComplete: co_await HandleStageCompleteAsync(cycleToken); break;
        case Status::Active_StageFailed: co_await HandleStageFailedAsync(cycleToken); break;
        case Status::Active_AllComplete: co_await HandleAllStagesCompleteAsync(); break;
        case Status::EventEnded: co_await HandleEventEndedAsync(cycleToken); break;
        // The phases without a handler, among them Inactive and Matchmaking outside an app launch,
        // wait for the player to tap the activator.
        default: break;
    }
}

Platform::Task<> CityRushEvent::HandleActiveRacingAsync(const Main::PostLevel::UpdateContext& context) {
    if (context.IsPostGameSession()) co_await ShowStarAnimation();
}

Platform::Task<> CityRushEvent::ShowStarAnimation() {
    const std::shared_ptr<CityRushCycleState> cycle = _cycle;
    const Platform::CancellationToken cycleToken = cycle->Token();
    int points = 0;
    if (cycle->TryConsumeStarAnimation(points)) {
        // The points are already consumed at this point, so without a visible home view the
        // particles are skipped and not kept for later. The particles run on their own, while the
        // wait below sets how long the routine pauses.
        if (HomeViewController* home = UIAdmin::GetVisible<HomeViewController>())
            if (UI::Common::ActivatorView* activator = GetActivator(home))
                activator->ShowStarParticles(points).AddCancellationToken(cycleToken).Forget();
    }
    // Waits even when no star was pending, so callers always get the same pause before the next
    // view.
    co_await Wait(Config().PostCommitProceedDelay(), cycleToken);
}

Platform::Task<> CityRushEvent::HandleStageCompleteAsync(Platform::CancellationToken cycleToken) {
    const std::shared_ptr<CityRushCycleState> cycle = _cycle;
    // Kept in a local because AdvanceStage changes the stored index, while the tracking and the
    // claim concern the stage just won.
    const int stageIndex = State().CurrentStageIndex;
    // Reports each win once, even if the menu is reached again before the stage advances. With 0
    // tracked, winning stage 1 is reported and stores 1; a second pass finds 1 < 1 false.
    if (State().LastTrackedCompletedStageIndex < stageIndex) {
        const CityRushEventState& state = State();
        Analytics::Tracker::CityRushStageEnded(true, state.PlayerProgress, GetPlayerRank(state), stageIndex,
                                               state.GetStageTimeLeft(Config()), state.CurrentStageTryCount);
        EditState([stageIndex](CityRushEventState& stored) { stored.LastTrackedCompletedStageIndex = stageIndex; });
    }
    co_await ShowStarAnimation();
    OpenRaceView(CityRushResultState::Won);
    co_await UIAdmin::WaitForHidden<CityRushViewController>(cycleToken);
    const CityRushEventState& state = State();
    // The claim comes before AdvanceStage, while the won stage is still the current one, and is
    // skipped if the chest was taken earlier.
    if (stageIndex < static_cast<int>(state.StageChestClaimed.size()) &&
        !state.StageChestClaimed[static_cast<std::size_t>(stageIndex)])
        ClaimStageReward(stageIndex);
    AdvanceStage();
    // Remembered separately because ReplayLastStage moves the index back, after which the index
    // alone no longer shows that all stages were cleared. FinalizeEventEndedAsync reports this
    // flag.
    if (State().HasCompletedAllStages() && !State().EverClearedAllStagesThisCycle)
        EditState([](CityRushEventState& stored) { stored.EverClearedAllStagesThisCycle = true; });
    bool didReplay = false;
    if (State().HasCompletedAllStages() && !State().HasPassedEventEndTime()) {
        ReplayLastStage();
        didReplay = true;
    }
    // The popup comes after the state changes, so an interruption here can lose the display but
    // not the stage progress or the rewards.
    if (cycle->HasPendingStageReward()) co_await ShowRewardClaim();
    if (State().HasPassedEventEndTime()) {
        co_await FinalizeEventEndedAsync(cycleToken);
        co_return;
    }
    if (State().HasCompletedAllStages()) co_return;
    // Completion is animated only when there is a new stage to move to; a replay returns to the
    // last one.
    ShowStartViewForCurrentStage(!didReplay);
    co_await UIAdmin::WaitForHidden<CityRushStartViewController>(cycleToken);
}

Platform::Task<> CityRushEvent::HandleStageFailedAsync(Platform::CancellationToken cycleToken) {
    {
        const CityRushEventState& state = State();
        // A failure is identified by stage and try count together. Failing stage 1 on try 1 and
        // again on try 2 gives two reports, while returning to the menu after the same failure
        // gives none.
        if (state.LastTrackedFailedStageIndex != state.CurrentStageIndex ||
            state.CurrentStageTryCount != state.LastTrackedFailedTryCount) {
            Analytics::Tracker::CityRushStageEnded(false, state.PlayerProgress, GetPlayerRank(state),
                                                   state.CurrentStageIndex, state.GetStageTimeLeft(Config()),
                                                   state.CurrentStageTryCount);
            EditState([](CityRushEventState& stored) {
                stored.LastTrackedFailedStageIndex = stored.CurrentStageIndex;
                stored.LastTrackedFailedTryCount = stored.CurrentStageTryCount;
            });
        }
    }
    OpenRaceView(CityRushResultState::Lost);
    co_await UIAdmin::WaitForHidden<CityRushViewController>(cycleToken);
    UIAdmin::Show<CityRushFailViewController>();
    co_await UIAdmin::WaitForHidden<CityRushFailViewController>(cycleToken);
    // The event can run out while the two views are open, in which case it is closed instead of
    // offering another try.
    if (State().IsActive() && TimeProvider::Now_UnixTimestampUtc() >= State().EventEndTimestamp) {
        co_await FinalizeEventEndedAsync(cycleToken);
        co_return;
    }
    ResetStage();
    co_await Wait(Config().PostFailDelaySeconds(), cycleToken);
    ShowStartViewForCurrentStage(false);
    co_await UIAdmin::WaitForHidden<CityRushStartViewController>(cycleToken);
}

// The event ran out before the stage was won, so the race is shown as lost. No stage result is
// tracked here; FinalizeEventEndedAsync reports the event as a whole.
Platform::Task<> CityRushEvent::HandleEventEndedAsync(Platform::CancellationToken cycleToken) {
    OpenRaceView(CityRushResultState::Lost);
    co_await UIAdmin::WaitForHidden<CityRushViewController>(cycleToken);
    UIAdmin::Show<CityRushFailViewController>();
    co_await UIAdmin::WaitForHidden<CityRushFailViewController>(cycleToken);
    co_await FinalizeEventEndedAsync(cycleToken);
}

void CityRushEvent::TrackEventCompleted(bool clearedAllStages) {
    const CityRushEventState& state = State();
    // One report per event instance. With instance 4 and 3 last tracked, the report goes out and 4
    // is stored, and any later call for instance 4 returns here.
    if (state.LastTrackedCompletedEventInstance >= state.EventInstanceIndex) return;
    const int instance = state.EventInstanceIndex;
    Analytics::Tracker::CityRushEventCompleted(instance, std::min(state.CurrentStageIndex, StageCount - 1),
                                               clearedAllStages);
    EditState([instance](CityRushEventState& stored) { stored.LastTrackedCompletedEventInstance = instance; });
}

void CityRushEvent::RefreshVisibleHomeActivator() {
    if (HomeViewController* home = UIAdmin::GetVisible<HomeViewController>()) RefreshActivator(GetActivator(home));
}

// Closes an expired event and offers the next one. Tracking must come before EndEvent, since it
// reads the instance, the stage and the cleared flag from the state that EndEvent resets.
Platform::Task<> CityRushEvent::FinalizeEventEndedAsync(Platform::CancellationToken cycleToken) {
    TrackEventCompleted(State().EverClearedAllStagesThisCycle);
    EndEvent();
    // Redrawn at once so that the home screen does not keep showing the ended race during the
    // delay.
    RefreshVisibleHomeActivator();
    co_await Wait(Config().PostFailDelaySeconds(), cycleToken);
    // The start view is opened right below, so the next app launch should not force it open again.
    // This has to follow EndEvent, whose reset could otherwise overwrite the latch.
    EditState([](CityRushEventState& state) { state.StartViewForceConsumed = true; });
    ShowStartView();
    co_await UIAdmin::WaitForHidden<CityRushStartViewController>(cycleToken);
}

// Handles a stored race that is already past its last stage. With time left it returns to the last
// stage; otherwise it is tracked as cleared and ended, here without opening the start view for
// another event.
Platform::Task<> CityRushEvent::HandleAllStagesCompleteAsync() {
    if (_cycle->HasPendingStageReward()) co_await ShowRewardClaim();
    if (State().HasPassedEventEndTime()) {
        TrackEventCompleted(true);
        EndEvent();
        RefreshVisibleHomeActivator();
    } else {
        ReplayLastStage();
    }
}

Platform::Task<> CityRushEvent::ShowRewardClaim() {
    const std::shared_ptr<CityRushCycleState> cycle = _cycle;
    int stageIndex = 0;
    std::vector<Reward> rewards;
    // Consuming marks the chest as shown before the popup opens, so a second call in the same
    // cycle finds nothing to show.
    if (!cycle->TryConsumeStageReward(stageIndex, rewards)) co_return;
    const CityRushStageConfig* stage = Config().Stage(stageIndex);
    // The stage may no longer be found in the settings, in which case the popup gets a null
    // template but still receives the rewards.
    CityRushEventRewardDisplayViewController::Data data{std::move(rewards), stage ? stage->ChestTemplate : nullptr};
    UIAdmin::Show<CityRushEventRewardDisplayViewController>(std::move(data));
    co_await UIAdmin::WaitForHidden<CityRushEventRewardDisplayViewController>(cycle->Token());
}

// --- The activator ---

UI::Common::ActivatorView* CityRushEvent::GetActivator(UI::ViewControllers::Home::HomeViewController* home) {
    return home ? home->CityRushEventActivatorView() : nullptr;
}

// Binds the click handler to one activator at a time. The previous activator's button is released
// first, so a replaced home view cannot keep calling this event. Passing null only unbinds.
void CityRushEvent::AddActivatorListener(UI::Common::ActivatorView* activator) {
    if (auto* bound = _boundActivator.GetOrNull(); bound && bound != activator)
        if (auto* button = bound->Button()) button->Clicked.Remove(this, &CityRushEvent::HandleActivatorClick);
    _boundActivator = activator;
    if (!activator) return;
    if (auto* button = activator->Button()) {
        // Removing before adding keeps a single handler when the same activator is bound
        // repeatedly; otherwise one tap would run the click code several times.
        button->Clicked.Remove(this, &CityRushEvent::HandleActivatorClick);
        button->Clicked.Add(this, &CityRushEvent::HandleActivatorClick);
    }
}

void CityRushEvent::RefreshActivator(UI::Common::ActivatorView* activator) {
    if (!activator) return;
    if (IsKillSwitchOn()) {
        activator->SetVisible(false);
        return;
    }
    // The view is reused between refreshes, so a lock left from an earlier Locked status is lifted
    // before the status is applied. Each case likewise sets the elements it depends on.
    activator->SetLocked(false, 0);
    const Status status = GetStatus();
    switch (status) {
        case Status::Disabled: activator->SetVisible(false); return;
        case Status::Locked:
            activator->SetVisible(true);
            // The requirement is compared with a level index, and the label shows one more than
            // that: a required level of 20 is displayed as 21.
            activator->SetLocked(true, Config().RequiredLevel().Resolve() + 1);
            return;
        case Status::Inactive:
        case Status::Onboarding:
        case Status::Matchmaking:
            activator->SetVisible(true);
            activator->SetStartTagVisible(true);
            activator->SetWarningIcon(true);
            activator->SetRankTextVisible(false);
            activator->InitializeClock(0);
            return;
        case Status::Active_Racing:
        case Status::Active_StageComplete: {
            activator->SetVisible(true);
            activator->InitializeClock(static_cast<long>(State().EventTimeLeft()));
            activator->SetStartTagVisible(false);
            activator->SetWarningIcon(false);
            activator->SetRankTextVisible(true);
            // Both parts are needed. The snapshot alone may outlive its points, since OpenRaceView
            // clears the points but not the rank, and then the live rank has to be shown.
            const bool snapshot = _cycle->HasPendingStarAnimation() && _cycle->PreCommitRank.has_value();
            activator->SetRankText(snapshot ? *_cycle->PreCommitRank : GetPlayerRank(State()));
            return;
        }
        case Status::Active_StageFailed:
            activator->SetVisible(true);
            activator->InitializeClock(static_cast<long>(State().EventTimeLeft()));
            activator->SetStartTagVisible(false);
            activator->SetWarningIcon(false);
            activator->SetRankTextVisible(false);
            return;
        case Status::Active_AllComplete:
            activator->SetVisible(true);
            activator->SetStartTagVisible(false);
            activator->SetWarningIcon(false);
            activator->SetRankTextVisible(false);
            activator->InitializeClock(0);
            return;
        case Status::EventEnded:
            activator->SetVisible(true);
            activator->SetWarningIcon(true);
            activator->SetStartTagVisible(false);
            activator->SetRankTextVisible(false);
            activator->InitializeClock(0);
            return;
    }
}

// Opens the view that fits the current phase. A tap on a won or lost stage only displays the
// result; claiming, advancing and resetting stay with MainMenuRoutine_Late. The visibility checks
// stop repeated taps from opening the same view twice.
void CityRushEvent::HandleActivatorClick() {
    if (Frozen("Kill-switch freeze: activator click \u2014 no-op.")) return;
    const Status status = GetStatus();
    switch (status) {
        case Status::Inactive:
        case Status::Onboarding:
        case Status::Matchmaking:
            if (UIAdmin::IsVisible<CityRushStartViewController>()) return;
            Logger().Info("Opening CityRush start view from activator.");
            ShowStartView();
            return;
        case Status::Active_Racing:
        case Status::Active_StageComplete:
        case Status::Active_StageFailed: {
            if (UIAdmin::IsVisible<CityRushViewController>()) return;
            Logger().Info(fmt::format("Opening CityRush race view from activator (status: {0}).", StatusName(status)));
            const CityRushResultState result = status == Status::Active_Racing ? CityRushResultState::Racing
                                               : status == Status::Active_StageComplete ? CityRushResultState::Won
                                                                                         : CityRushResultState::Lost;
            OpenRaceView(result);
            return;
        }
        case Status::EventEnded:
            if (UIAdmin::IsVisible<CityRushViewController>()) return;
            Logger().Info("Opening CityRush race view (event ended) from activator.");
            OpenRaceView(CityRushResultState::Lost);
            return;
        // Locked and fully completed races do not react to a tap; Disabled has already returned at
        // the kill-switch check.
        default: return;
    }
}

}  // namespace ZuvodoRazidav::Meta::CityRush
