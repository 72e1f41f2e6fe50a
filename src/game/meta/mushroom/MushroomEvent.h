#pragma once
// The seasonal mushroom event, one of the meta events MetaEventAdmin creates once
// (MetaEventAdmin::MushroomEvent() gives the instance to the event's screens). Mushrooms found in
// a level are committed after it succeeds (twice over in double time) and wait as pending; a tap
// on the activator (or the season's end) claims them along the season's reward ladder. A season
// lasts the configured days from its start; at its end the next main-menu visit claims what is
// pending, reports the season, moves to the next season and starts it. The kill switch freezes
// everything: no unlock, commit, claim or rollover, the activator hidden, the mushrooms left out.
// Settings without a usable season (none listed, or a ladder without steps) leave the event idle
// the same way. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/ingame/session/LoadedLevelInfo.h"
#include "game/meta/Reward.h"
#include "game/meta/interfaces/IGameSessionModifier.h"
#include "game/meta/interfaces/IMetaEvent.h"
#include "game/meta/interfaces/IMetaEventActivatorController.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"
#include "game/meta/interfaces/IMetaEventCycleOwner.h"
#include "game/meta/interfaces/IMetaEventGameSessionCallbacks.h"
#include "game/meta/mushroom/MushroomCycleState.h"
#include "game/meta/mushroom/MushroomEventRewardItem.h"
#include "game/meta/mushroom/MushroomEventState.h"
#include "kivo/core/logging/DomainLogger.h"
#include "kivo/core/tools/persistentdata/Persistent.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::InGame::Data {
class LevelData;
}

namespace ZuvodoRazidav::Meta::Mushroom {

class MushroomEventConfig;
class MushroomEventSeasonConfig;

// What a claim granted: the Standard rewards in ladder order, and the claimed steps from
// FromRewardIndex up to, not including, ToRewardIndex.
struct DrainResult {
    std::vector<Reward> AwardedRewards;
    int FromRewardIndex = 0;
    int ToRewardIndex = 0;
};

class MushroomEvent : public Interfaces::IMetaEvent,
                      public Interfaces::IMetaEventCallbacks,
                      public Interfaces::IMetaEventActivatorController,
                      public Interfaces::IGameSessionModifier,
                      public Interfaces::IMetaEventGameSessionCallbacks,
                      public Interfaces::IMetaEventCycleOwner {
public:
    using RewardProgressInfo = MushroomCycleState::RewardProgressInfo;

    static constexpr int IN_GAME_MUSHROOM_COUNT = 3;
    static constexpr std::int64_t SECONDS_PER_DAY = 86400;
    static constexpr int DOUBLE_REWARD_MULTIPLIER = 2;
    static constexpr std::string_view DEV_TAB = "Mushroom";
    static constexpr const char* ClaimReason = "mushroom_event_claim";

    static const Kivo::Core::Logging::DomainLogger& Logger();

    MushroomEvent();

    // GameConfig's mushroom event settings; null when there are none.
    static const MushroomEventConfig* Config();
    // The stored record; throws InvalidOperationException before the stored values exist.
    static Kivo::Core::Tools::PersistentData::Persistent<MushroomEventState>& PersistentData();
    // The season of the stored SeasonIndex; null without settings or a usable season (logged once).
    static const MushroomEventSeasonConfig* CurrentSeason();
    // The kill switch resolved now; on without settings.
    static bool IsDisabled();

    // Seconds until the season's end, never below 0 (0 when never started).
    static std::int64_t RemainingSeconds();
    // Unlocked, started, and the season length has passed since the start.
    static bool IsExpired();
    // Seconds of double time left, never below 0.
    std::int64_t DoubleTimeLeft() const;
    // The claimed mushrooms (pending ones do not count) pay every step of the current season's
    // ladder. False without a season: there is no ladder to have finished.
    static bool IsAllRewardsClaimed();
    // The current season's step in progress for that many mushrooms; all zero without a season.
    static RewardProgressInfo GetRewardInfo(int count);
    // Step index of the current season's ladder; the caller keeps the index in range (outside it,
    // or without a season, throws ArgumentOutOfRangeException).
    static const MushroomEventRewardItem& GetRewardItem(int index);
    // Unlocked, started (a start time of at least 1) and the in-level tutorial not done yet.
    static bool NeedsGameplayOnboarding();
    // Whether the player must go back to the menu after that level for the event's start.
    static bool RequiresOnboarding(const InGame::Session::LoadedLevelInfo& finishedLevelInfo);

    // Unlocks once the current level index reaches the required level (not under the kill switch).
    static void TryUnlock();
    // A new season from now, with nothing claimed or pending, then the ladder screen until hidden.
    static Platform::Task<> StartEvent(bool playIntro);
    static void IncreaseSeasonIndex();
    // Claims the pending mushrooms along the current ladder, granting the steps they complete.
    static DrainResult Drain();
    // The activator's tap: claims and shows what was claimed. Fire-and-forget.
    static void RunTapDrainFlow();
    // Stores that the in-level tutorial is done.
    static void CompleteGameplayOnboarding();

    // The commit after a successful level.
    void UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) override;
    Platform::Task<> MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    // Unlock, then the season's rollover, the commit's animation or the first start.
    Platform::Task<> MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    bool ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& context) override;
    // The config's handle; none without a config.
    const MetaEventSortingHandle* GetSortingHandle() override;

    // The home screen's mushroom activator.
    UI::Common::ActivatorView* GetActivator(UI::ViewControllers::Home::HomeViewController* home) override;
    // Any click of the activator's button runs the tap flow.
    void AddActivatorListener(UI::Common::ActivatorView* activator) override;
    void RefreshActivator(UI::Common::ActivatorView* activator) override;
    // The ring of the activator from the commit's start to its end.
    static Platform::Task<> AnimateActivatorCircularProgress(UI::Common::ActivatorView* activator,
                                                             RewardProgressInfo from, RewardProgressInfo to,
                                                             int startBadge, Platform::CancellationToken cycleToken);

    // Per mushroom item of the level: left out unless the event runs, its ladder is not finished
    // and the kill switch is off; else shown with the season's sprite. None without mushrooms.
    std::shared_ptr<const Modifications> GetGameSessionModifier(InGame::Session::GameSession* session) override;
    // The same for a level, whoever plays it.
    static std::shared_ptr<const Modifications> GetLevelModifications(const InGame::Data::LevelData& level);
    // A flown mushroom arrived at the in-level counter.
    void DidCollect();

    void OnSessionEnded(InGame::Session::GameSession* session, bool returnToMainMenu) override;

    void Admin_NewCycle() override;
    MushroomCycleState& CurrentCycle() const { return *_cycle; }

    // Lets the next settings without a usable season be logged again.
    static void Test_ResetNoSeasonLog() { _noSeasonLogged = false; }

private:
    static const MushroomEventState& State();
    static void Edit(const std::function<void(MushroomEventState&)>& edit);
    static bool IsRunning(const MushroomEventState& state) { return state.IsUnlocked && state.StartUnixTimestamp >= 1; }

    Platform::Task<> RollOverAsync(UI::ViewControllers::Home::HomeViewController& home);
    Platform::Task<> PlayCommitAnimationAsync(UI::ViewControllers::Home::HomeViewController& home);

    std::shared_ptr<MushroomCycleState> _cycle;
    static inline bool _noSeasonLogged = false;
};

}  // namespace ZuvodoRazidav::Meta::Mushroom
