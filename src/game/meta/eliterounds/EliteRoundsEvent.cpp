/*
 * Runs the arena that opens once the player has finished the active level order: rounds from a
 * level queue, a leaderboard against bots and a changed home screen. GetStatus derives one status
 * from the stored state, the level order and the clock, and the menu routine, the activator and
 * the interaction block branch on it. Changes to the arena's state go through edits of the stored
 * EliteRoundsState. IncrementEliteLevel records a finished round and leaves its stars in
 * _pendingStars, which ShowStarAnimation spends on the next menu visit.
 */
#include "game/meta/eliterounds/EliteRoundsEvent.h"

#include <fmt/format.h>

#include <string>

#include "game/analytics/Tracker.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/main/postlevel/UpdateContext.h"
#include "game/meta/eliterounds/EliteRoundsConfig.h"
#include "game/meta/eliterounds/EliteRoundsEnterViewController.h"
#include "game/meta/eliterounds/EliteRoundsLeaderboardFinishViewController.h"
#include "game/meta/eliterounds/EliteRoundsLeaderboardOnboardingViewController.h"
#include "game/meta/eliterounds/EliteRoundsLeaderboardViewController.h"
#include "game/meta/eliterounds/EliteRoundsLevelQueue.h"
#include "game/meta/eliterounds/EliteRoundsRanking.h"
#include "game/meta/eliterounds/EliteRoundsStars.h"
#include "game/meta/eliterounds/EliteRoundsState.h"
#include "game/meta/leaderboardbot/BotSimulation.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/ActivatorView.h"
#include "game/ui/common/PlayButtonComponent.h"
#include "game/ui/viewcontrollers/NewLevelsArrivedViewController.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "game/ui/viewcontrollers/rewards/RewardDisplayViewController.h"
#include "game/utilities/MiscUtilities.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/object/Exceptions.h"
#include "platform/task/DelayAwaiter.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

using Kivo::Core::Tools::TimeTools::TimeProvider;
using Kivo::Systems::UISystem::UIAdmin;
using UI::ViewControllers::NewLevelsArrivedViewController;
using UI::ViewControllers::Home::HomeViewController;

namespace {
// Gives ActiveLevelOrder something lasting to return by reference when no order is stored.
const std::vector<std::string> NoLevels;

// True while the order still holds a level the player has not reached: with 50 levels, index 49
// gives true and 50 gives false. A missing order counts as no new levels.
bool NewLevelsExist(PersistentData::PersistentDataHandler& data) {
    const auto& order = data.ActiveLevelOrder.Value();
    return order && data.CurrentLevelIndex() < static_cast<int>(order->size());
}

// The activator's way of closing a finished board. The handler is fetched again after the wait, as
// the views may have stayed open for long and it may be gone by then.
Platform::Task<> FinishThenTryStart() {
    co_await EliteRoundsEvent::FinishLeaderboardEvent();
    if (PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler())
        data->EliteRoundsState.Edit(
            [](EliteRoundsState& state) { state.TryStartNewLeaderboard(EliteRoundsEvent::Config()); });
}

// Guards against a number cast to Status that names none of its values. The switches call it after
// their last case, and the interaction block calls it before shifting by the value.
void RequireKnown(EliteRoundsEvent::Status status) {
    const int value = static_cast<int>(status);
    if (value < 0 || value > 9)
        throw Platform::ArgumentOutOfRangeException(fmt::format("Unknown arena status {0}", value));
}
}  // namespace

const Kivo::Core::Logging::DomainLogger& EliteRoundsEvent::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("EliteRoundsEvent", Platform::Color{0.95f, 0.7f, 0.2f, 1});
    return logger;
}

EliteRoundsEvent::EliteRoundsEvent() : _cycle(std::make_shared<MetaEventSessionCycle>()) {}

// Falls back to a default-built configuration, so callers need no null check. The fallback is
// static because a reference to it is returned.
const EliteRoundsConfig& EliteRoundsEvent::Config() {
    static const EliteRoundsConfig defaults;
    const auto& config = Main::Game::Config();
    return config && config->EliteRoundsConfig() ? *config->EliteRoundsConfig() : defaults;
}

// For code that cannot work without the stored values. The status queries ask for the handler
// themselves and answer with a plain default instead of throwing.
PersistentData::PersistentDataHandler& EliteRoundsEvent::Data() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) throw Platform::InvalidOperationException("EliteRoundsEvent needs the stored values");
    return *data;
}

const std::vector<std::string>& EliteRoundsEvent::ActiveLevelOrder() {
    const auto& order = Data().ActiveLevelOrder.Value();
    return order ? *order : NoLevels;
}

void EliteRoundsEvent::RefillQueue(EliteRoundsState& state) {
    EliteRoundsLevelQueue::TryPopulateQueue(state, Config(), ActiveLevelOrder());
}

// Meant to be called inside an edit, so that the active flag, the board and the filled queue are
// stored in one step.
void EliteRoundsEvent::EnterArena(EliteRoundsState& state) {
    state.IsActive = true;
    state.TryStartNewLeaderboard(Config());
    RefillQueue(state);
}

void EliteRoundsEvent::ReskinHome() {
    if (HomeViewController* home = UIAdmin::GetVisible<HomeViewController>())
        home->SetEliteArenaVisuals(Config().EliteRoundsPlayButton_, Config().Background_);
}

// ---- The meta event's hooks

void EliteRoundsEvent::Initialize() {
    Logger().Method();
    // Stars left from an earlier run must not be animated for this one.
    _pendingStars = 0;
    try {
        Analytics::Tracker::SetUserProperty("elite_rounds_level_index", std::to_string(RoundNumber()));
    } catch (const std::exception& exception) {
        // An analytics property is never worth the arena's start.
        Logger().Error("The round's analytics property could not be set", &exception);
    }
    // Tops up the queue from the current configuration and level order, either of which may differ
    // from when the queue was stored.
    Data().EliteRoundsState.Edit([](EliteRoundsState& state) { RefillQueue(state); });
}

// Dresses the home screen after it is shown, and enters the arena directly for a player who
// already knows it. Returns false for other screens and when the arena neither runs nor is due to
// start.
bool EliteRoundsEvent::TryModifyPostShow(Kivo::Systems::UISystem::ViewControllerBase* viewController) {
    auto* home = dynamic_cast<HomeViewController*>(viewController);
    if (!home) return false;
    if (NotActiveShouldStart()) {
        // A first entry is not made here: StartEliteRounds leads it through the enter popup.
        if (!Data().EliteRoundsState.Value().OnboardingComplete) return true;
        Data().EliteRoundsState.Edit([](EliteRoundsState& state) {
            // A board paused by EndEliteRounds is resumed first, so EnterArena's attempt to start
            // a new one sees the resumed state.
            state.ResumeLeaderboard();
            EnterArena(state);
        });
        home->SetEliteArenaVisuals(Config().EliteRoundsPlayButton_, Config().Background_);
        return true;
    }
    if (!IsActive()) return false;
    // The arena is still marked active at this point, but the default look is already right when
    // it is about to end.
    if (ShouldEndElite()) home->RestoreDefaultHomeView();
    else home->SetEliteArenaVisuals(Config().EliteRoundsPlayButton_, Config().Background_);
    return true;
}

void EliteRoundsEvent::UpdateStateWithContext(const Main::PostLevel::UpdateContext& /*context*/) {
    // The status already covers the checks for a new board, so the stored value is edited in this
    // one case.
    if (GetStatus() != Status::Active_NoLeaderboard_ShouldStartNewLeaderboard) return;
    Data().EliteRoundsState.Edit([](EliteRoundsState& state) { state.TryStartNewLeaderboard(Config()); });
}

Platform::Task<> EliteRoundsEvent::MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& context,
                                                         int /*executionIndex*/) {
    const EliteRoundsState& state = Data().EliteRoundsState.Value();
    // After an app launch the bots catch up with the time that passed while the game was closed;
    // the player gains 0 points. A paused board is left alone, as its time should not count.
    if (context.IsAppLaunch() && state.LeaderboardIsActive && state.LeaderboardPausedAt == 0) {
        UpdateBots(0);
        SetRankText();
    }
    co_await RunMainMenuRoutine();
}

// Performs the one step that the current status calls for. The status is read once at the start,
// so what changes during a wait is seen by the next run.
Platform::Task<> EliteRoundsEvent::RunMainMenuRoutine() {
    // Held as a checked reference because the home screen can be destroyed during the waits below.
    const Platform::Ref<HomeViewController> home(UIAdmin::GetVisible<HomeViewController>());
    const Status status = GetStatus();
    switch (status) {
        case Status::Inactive:
        case Status::Inactive_ShouldStart:
        case Status::Active_NoLeaderboard:
        case Status::Active_NoLeaderboard_ShouldStartNewLeaderboard:
            co_return;
        case Status::Onboarding: {
            Data().EliteRoundsState.Edit([](EliteRoundsState& state) { state.TryStartNewLeaderboard(Config()); });
            const EliteRoundsState& state = Data().EliteRoundsState.Value();
            // TryStartNewLeaderboard may decline, so the onboarding view waits until a board
            // really runs.
            if (state.LeaderboardIsActive && !state.OnboardingComplete)
                UIAdmin::Show<EliteRoundsLeaderboardOnboardingViewController>();
            co_return;
        }
        case Status::Active_LeaderboardActive:
        case Status::ShouldEnd_LeaderboardActive:
            // With new levels waiting, a running board is still played to its end; the arena is
            // not closed from here until then.
            co_await ShowStarAnimation();
            co_return;
        case Status::Active_LeaderboardFinished:
            co_await FinishLeaderboardEvent();
            // Runs after the finish flow has reset the old board. The start may be refused, for
            // instance while the interval between boards lasts, and is then tried again from later
            // hooks.
            Data().EliteRoundsState.Edit([](EliteRoundsState& state) { state.TryStartNewLeaderboard(Config()); });
            co_return;
        case Status::ShouldEnd_NoLeaderboard:
            // Ending needs the home screen, since it restores that screen's look. Without it the
            // arena stays active and the next run tries again.
            if (home.GetOrNull()) EndEliteRounds();
            co_await UIAdmin::WaitForHidden<NewLevelsArrivedViewController>();
            co_return;
        case Status::ShouldEnd_LeaderboardFinished:
            co_await FinishLeaderboardEvent();
            // The finish flow waits on several views, so the home screen is checked again before
            // the state is reset and the new levels are announced.
            if (HomeViewController* shown = home.GetOrNull()) {
                Data().EliteRoundsState.Edit([](EliteRoundsState& state) { state.ResetOnEnd(); });
                shown->RestoreDefaultHomeView();
                NewLevelsArrivedViewController::ShowNewLevelsView();
                co_await UIAdmin::WaitForHidden<NewLevelsArrivedViewController>();
            }
            co_return;
    }
    // Reached just for a value outside the cases above, as each of them returns.
    RequireKnown(status);
}

Platform::Task<> EliteRoundsEvent::MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& /*context*/,
                                                        int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

bool EliteRoundsEvent::ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& /*context*/) {
    const Status status = GetStatus();
    RequireKnown(status);
    // BlockingStatuses holds one bit per status value: a status of 3 is shifted down by 3 places,
    // and the lowest bit then tells whether it blocks.
    return ((BlockingStatuses >> static_cast<unsigned>(status)) & 1u) != 0;
}

// May be null when no handle is configured. The configuration keeps ownership.
const MetaEventSortingHandle* EliteRoundsEvent::GetSortingHandle() { return Config().SortingHandle().get(); }

UI::Common::ActivatorView* EliteRoundsEvent::GetActivator(HomeViewController* home) {
    return home ? home->EliteRoundsActivatorView() : nullptr;
}

void EliteRoundsEvent::AddActivatorListener(UI::Common::ActivatorView* activator) {
    Kivo::Core::EngineUIReplacements::SimpleButton* button = activator ? activator->Button() : nullptr;
    if (!button) return;
    button->Clicked.Add([] {
        // The status is read at the press, not when the listener is added, so a board that ran out
        // while the menu was open leads to its finish flow.
        if (GetStatus() == Status::Active_LeaderboardFinished) FinishThenTryStart().Forget();
        else ShowEventView();
    });
}

// Shows the activator while a board exists and hides it otherwise.
void EliteRoundsEvent::RefreshActivator(UI::Common::ActivatorView* activator) {
    if (!activator) return;
    const Status status = GetStatus();
    switch (status) {
        case Status::Active_LeaderboardActive:
        case Status::Active_LeaderboardFinished:
        case Status::ShouldEnd_LeaderboardActive:
        case Status::ShouldEnd_LeaderboardFinished:
            activator->SetVisible(true);
            activator->SetRankText(GetCurrentRank());
            // With stars pending the idle animation is left as it is, because ShowStarAnimation
            // switches it off and turns it on again when the particles are done.
            if (_pendingStars <= 0) activator->SetIdleAnimation(true);
            return;
        case Status::Active_NoLeaderboard:
        case Status::Active_NoLeaderboard_ShouldStartNewLeaderboard:
        case Status::ShouldEnd_NoLeaderboard:
        case Status::Inactive:
        case Status::Inactive_ShouldStart:
            activator->SetVisible(false);
            return;
        case Status::Onboarding: {
            // The first board may not exist yet during onboarding, so a refresh tries to start it
            // and shows the activator if that worked.
            Data().EliteRoundsState.Edit([](EliteRoundsState& state) { state.TryStartNewLeaderboard(Config()); });
            const bool running = Data().EliteRoundsState.Value().LeaderboardIsActive;
            activator->SetVisible(running);
            if (running) activator->SetRankText(GetCurrentRank());
            return;
        }
    }
    RequireKnown(status);
}

void EliteRoundsEvent::Admin_NewCycle() {
    RenewCycle(_cycle);
    // Stars that were not shown in the old cycle are dropped; their points are already in the
    // stored progress.
    _pendingStars = 0;
}

// ---- Queries

bool EliteRoundsEvent::IsActive() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    return data && data->EliteRoundsState.Value().IsActive;
}

bool EliteRoundsEvent::IsActiveAndLeaderboardActive() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) return false;
    const EliteRoundsState& state = data->EliteRoundsState.Value();
    return state.IsActive && state.LeaderboardIsActive;
}

// The arena is due when it is not active and the order is used up: with 50 levels, index 50 or
// above. A missing or empty order does not count as finished, so it cannot open the arena.
bool EliteRoundsEvent::NotActiveShouldStart() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data || data->EliteRoundsState.Value().IsActive) return false;
    const auto& order = data->ActiveLevelOrder.Value();
    return order && !order->empty() && data->CurrentLevelIndex() >= static_cast<int>(order->size());
}

// Decides whether the arena gives way to new levels. GetStatus reports its ShouldEnd values from
// the new levels alone; this adds the exit setting and the round in progress.
bool EliteRoundsEvent::ShouldEndElite() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) return false;
    const EliteRoundsState& state = data->EliteRoundsState.Value();
    if (!state.IsActive || !NewLevelsExist(*data)) return false;
    // With this setting on, new levels end the arena even during a running board, which
    // EndEliteRounds then pauses.
    if (Config().DirectlyExit().Resolve()) return true;
    const auto& save = data->EliteRounds_CurrentLevelSave.Value();
    // Otherwise the board must be over and the saved round must have no collected items, so a
    // round already begun is not taken away.
    return !state.LeaderboardIsActive && (!save || save->CollectedLevelItemIds.empty());
}

int EliteRoundsEvent::RoundNumber() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    // The stored index starts at zero and rounds are shown from one: index 0 is round 1, also
    // without stored values.
    return (data ? data->EliteRoundsLevelIndex.Value() : 0) + 1;
}

// The order of the checks sets the priority: an inactive arena first, then new levels, then
// onboarding, then the board. New levels therefore outrank an unfinished onboarding.
EliteRoundsEvent::Status EliteRoundsEvent::GetStatus() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) return Status::Inactive;
    const EliteRoundsState& state = data->EliteRoundsState.Value();
    if (!state.IsActive) return NotActiveShouldStart() ? Status::Inactive_ShouldStart : Status::Inactive;
    const std::int64_t now = TimeProvider::Now_UnixTimestampUtc();
    // The end second counts as ended, the same boundary as in CalculateStarsIfLeaderboardActive.
    // Without a running board this value is not used.
    const bool ended = now >= state.LeaderboardEndTimestamp;
    if (NewLevelsExist(*data)) {
        if (!state.LeaderboardIsActive) return Status::ShouldEnd_NoLeaderboard;
        return ended ? Status::ShouldEnd_LeaderboardFinished : Status::ShouldEnd_LeaderboardActive;
    }
    if (!state.OnboardingComplete) return Status::Onboarding;
    if (state.LeaderboardIsActive) return ended ? Status::Active_LeaderboardFinished : Status::Active_LeaderboardActive;
    std::int64_t nextEnd = 0;
    return state.CanStartNewLeaderboard(Config(), nextEnd) ? Status::Active_NoLeaderboard_ShouldStartNewLeaderboard
                                                           : Status::Active_NoLeaderboard;
}

// ---- Rounds, stars and the board

int EliteRoundsEvent::CalculateStarsIfLeaderboardActive(float elapsedSeconds, const std::string& levelName, int itemCount) {
    const EliteRoundsState& state = Data().EliteRoundsState.Value();
    // Rounds finished without a running board earn nothing, and a pending play time override is
    // kept for a later round.
    if (!state.LeaderboardIsActive || TimeProvider::Now_UnixTimestampUtc() >= state.LeaderboardEndTimestamp) return 0;
    // A negative override means none, so 0 is a usable time. It is cleared on use and affects a
    // single round.
    if (_devPlayTimeOverride >= 0) {
        elapsedSeconds = _devPlayTimeOverride;
        _devPlayTimeOverride = -1;
    }
    return EliteRoundsStars::CalculateStars(Config(), elapsedSeconds, levelName, itemCount);
}

std::pair<float, float> EliteRoundsEvent::GetStarThresholdTimes(std::string_view levelId, int itemCount) {
    return EliteRoundsStars::GetStarThresholdTimes(Config(), levelId, itemCount);
}

// Books a finished round: the index goes up, the played level leaves the queue, the stars join the
// player's progress and the queue is refilled.
void EliteRoundsEvent::IncrementEliteLevel(int stars) {
    PersistentData::PersistentDataHandler& data = Data();
    // Logged before the index changes, so the number is that of the round just finished.
    Logger().Info(fmt::format("Elite round incremented to: {0} | Stars earned: {1}", RoundNumber(), stars));
    data.EliteRoundsLevelIndex.SetValue(data.EliteRoundsLevelIndex.Value() + 1);
    data.EliteRoundsState.Edit(stars, [](EliteRoundsState& state, int earned) {
        // An empty queue is logged but does not stop the round from counting, and the refill below
        // still runs.
        if (state.LevelQueue.empty()) Logger().Error("Level queue is empty when trying to increment elite round!");
        else state.LevelQueue.erase(state.LevelQueue.begin());
        if (state.LeaderboardIsActive) state.LeaderboardProgress += earned;
        RefillQueue(state);
    });
    // Made after the edit above has ended, because UpdateBots edits the same stored value. A round
    // without stars leaves the bots as they are until another update.
    if (data.EliteRoundsState.Value().LeaderboardIsActive && stars > 0) UpdateBots(stars);
    // Replaces the earlier count instead of adding to it, so the animation shows the latest
    // round's stars.
    _pendingStars = stars;
}

// Moves the bots to where they should be at this time. The increment tells the simulation what the
// player just gained; 0 updates them for time alone.
void EliteRoundsEvent::UpdateBots(int playerPointIncrement) {
    PersistentData::PersistentDataHandler& data = Data();
    const LeaderboardBot::BotLeaderboardConfig* bots = Config().BotLeaderboardConfig_.get();
    // Without a longest hour the bots' hours cannot be scaled: as for a context that is not valid.
    if (!data.EliteRoundsState.Value().LeaderboardContext.IsValid() || !bots || bots->MaxDurationHours_ < 1) {
        Logger().Error("LeaderboardContext is not valid, cannot update bots.");
        return;
    }
    data.EliteRoundsState.Edit(playerPointIncrement, [bots](EliteRoundsState& state, int increment) {
        const double now = static_cast<double>(TimeProvider::Now_UnixTimestampUtc());
        // Hours into the board: a fraction of 0.25 with 48 total hours gives 12.
        const float hours = state.LeaderboardContext.GetTimeFraction(now) * state.LeaderboardContext.TotalHours;
        // The context is moved into the simulation, and the first part of its result takes its
        // place.
        state.LeaderboardContext = LeaderboardBot::BotSimulation::UpdateContext(std::move(state.LeaderboardContext), *bots,
                                                                                static_cast<float>(increment), hours)
                                       .first;
    });
}

namespace {
// Shared by the rank and the list, so both follow the same order. Empty without stored values.
std::vector<EliteRoundsRanking::Entry> SortedEntries() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) return {};
    return EliteRoundsRanking::BuildSortedLeaderboardEntries(
        data->EliteRoundsState.Value(), Utilities::MiscUtilities::GetLocalizedPlayerName(data->PlayerName.Value()),
        data->PlayerProfilePicIndex.Value());
}
}  // namespace

int EliteRoundsEvent::GetCurrentRank() {
    // The configured initial maximum rank goes along as the second argument, next to the sorted
    // entries.
    return EliteRoundsRanking::RankOfPlayer(SortedEntries(), Config().LeaderboardInitialMaxRank_);
}

std::vector<LeaderboardBot::LeaderboardEntryData> EliteRoundsEvent::GetSortedLeaderboardData() {
    return EliteRoundsRanking::ToEntryData(SortedEntries());
}

// ---- Flows

void EliteRoundsEvent::StartEliteRounds() {
    Logger().Method();
    // A player who knows the arena goes straight in; the popup and its two actions are for the
    // first entry.
    if (Data().EliteRoundsState.Value().OnboardingComplete) {
        Data().EliteRoundsState.Edit([](EliteRoundsState& state) { EnterArena(state); });
        ReskinHome();
        return;
    }
    EliteRoundsEnterViewController::Data data;
    // Runs at the press of the enter button, so the state is stored and the home screen reskinned
    // while the popup still covers it.
    data.OnShowAction = [] {
        Data().EliteRoundsState.Edit([](EliteRoundsState& state) { EnterArena(state); });
        ReskinHome();
    };
    // Runs after the popup's animation. A home screen that has gone by then means there is nothing
    // to bring in, and the arena's state is already stored.
    data.OnHideAction = [] {
        HomeViewController* home = UIAdmin::GetVisible<HomeViewController>();
        if (!home) return;
        home->AnimateEnterScreenViews(true);
        if (UI::Common::PlayButtonComponent* play = home->PlayButton()) play->AnimateCrown();
        const auto& config = Main::Game::Config();
        const auto& session = Main::Game::AudioSession();
        // The popup stopped the menu music when it was shown, so it is started anew here.
        if (config && config->AudioLibrary() && session)
            if (const auto& music = config->AudioLibrary()->MainMenuBackgroundMusic()) session->NewMusic(music, true);
        home->InitializeComingSoonActivatorView();
        // The leaderboard onboarding makes sense just when EnterArena managed to start a board.
        if (!Data().EliteRoundsState.Value().LeaderboardIsActive) return;
        SetRankText();
        UIAdmin::Show<EliteRoundsLeaderboardOnboardingViewController>();
    };
    UIAdmin::Show<EliteRoundsEnterViewController>(std::move(data));
}

void EliteRoundsEvent::EndEliteRounds() {
    Logger().Method();
    // Resolved once before the edit and passed in, so the whole edit works with a single answer.
    const bool pause = Config().DirectlyExit().Resolve();
    Data().EliteRoundsState.Edit(pause, [](EliteRoundsState& state, bool directlyExit) {
        // A running board is kept with the time of its pause, for ResumeLeaderboard at the next
        // entry. Without the direct exit no pause is recorded.
        if (directlyExit && state.LeaderboardIsActive) state.LeaderboardPausedAt = TimeProvider::Now_UnixTimestampUtc();
        state.IsActive = false;
        state.LeaderboardCompletedThisPhase = false;
    });
    if (HomeViewController* home = UIAdmin::GetVisible<HomeViewController>()) home->RestoreDefaultHomeView();
    // Comes after the default look is back, so the announcement opens over the normal home screen.
    NewLevelsArrivedViewController::ShowNewLevelsView();
}

// Settles a board that has run out: final bot scores, the player's rank, the result view, the
// reset, then the waits. It does not start the next board; the callers do that or end the arena.
Platform::Task<> EliteRoundsEvent::FinishLeaderboardEvent() {
    const EliteRoundsConfig& config = Config();
    Logger().Method(fmt::format("Leaderboard finished - Next leaderboard can start after {0}h interval",
                                config.LeaderboardIntervalHours_));
    // Brings the bots to their final scores first, since both the rank and the list are taken from
    // them.
    UpdateBots(0);
    const int rank = GetCurrentRank();
    Analytics::Tracker::EliteRoundsRankEvent(rank, Data().EliteRoundsState.Value().LeaderboardCount);
    EliteRoundsLeaderboardFinishViewController::Data data;
    // The results are copied into the view's data before ResetLeaderboard clears the board they
    // come from.
    data.SortedLeaderboardData = GetSortedLeaderboardData();
    data.PlayerEntryView = config.LeaderboardConfig_ ? config.LeaderboardConfig_->PlayerEntryView() : nullptr;
    data.CurrentRank = rank;
    data.Rewards = config.LeaderboardRewards();
    UIAdmin::Show<EliteRoundsLeaderboardFinishViewController>(std::move(data));
    // Reset at once rather than after the waits, so a game closed while the view is open does not
    // finish the same board twice.
    Data().EliteRoundsState.Edit([](EliteRoundsState& state) { state.ResetLeaderboard(); });
    // Two waits in turn, because claiming can open the reward display after the finish view. The
    // closing delay then separates it from what the caller shows next.
    co_await UIAdmin::WaitForHidden<EliteRoundsLeaderboardFinishViewController>();
    co_await UIAdmin::WaitForHidden<UI::ViewControllers::Rewards::RewardDisplayViewController>();
    co_await Platform::Delay(CLAIM_DELAY);
}

Platform::Task<> EliteRoundsEvent::ShowStarAnimation() {
    if (_pendingStars <= 0) co_return;
    HomeViewController* home = UIAdmin::GetVisible<HomeViewController>();
    UI::Common::ActivatorView* activator = home ? home->EliteRoundsActivatorView() : nullptr;
    // Leaves _pendingStars untouched, so the stars can still be shown on a later menu visit.
    if (!activator) co_return;
    SetRankText();
    activator->SetIdleAnimation(false);
    const int stars = _pendingStars;
    // Cleared before the wait, so a second call meanwhile returns at once and does not repeat the
    // animation.
    _pendingStars = 0;
    const Platform::CancellationToken lifetime = activator->GetCancellationTokenOnDestroy();
    // The completion callback can run after the activator is destroyed, so it goes through this
    // checked reference.
    const Platform::Ref<UI::Common::ActivatorView> kept(activator);
    activator->ShowStarParticles(stars).AddCancellationToken(lifetime).AddOnComplete([kept] {
        if (UI::Common::ActivatorView* shown = kept.GetOrNull()) shown->SetIdleAnimation(true);
    });
    // Waits for the configured time, 0.5 seconds by default, and not for the particles, which may
    // still be flying when the menu goes on.
    co_await Platform::Delay(Config().PostStarProceedDelay_, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update,
                             lifetime);
}

void EliteRoundsEvent::SetRankText() {
    HomeViewController* home = UIAdmin::GetVisible<HomeViewController>();
    if (UI::Common::ActivatorView* activator = home ? home->EliteRoundsActivatorView() : nullptr)
        activator->SetRankText(GetCurrentRank());
}

// Opens the board as it stands. The view gets a copy of the entries, so later bot updates do not
// change an open view's data.
void EliteRoundsEvent::ShowEventView() {
    const EliteRoundsConfig& config = Config();
    EliteRoundsLeaderboardViewController::Data data;
    data.SortedLeaderboardData = GetSortedLeaderboardData();
    data.PlayerEntryView = config.LeaderboardConfig_ ? config.LeaderboardConfig_->PlayerEntryView() : nullptr;
    data.Rewards = config.LeaderboardRewards();
    UIAdmin::Show<EliteRoundsLeaderboardViewController>(std::move(data));
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
