#pragma once
// The arena: the queries and the round advance that the shell and the level session ask (static),
// and the meta event that MetaEventAdmin creates once. Its status is recomputed from the stored
// values at every question; its main-menu routines start and finish weekly leaderboards, fly the
// last round's stars into the activator, and end the arena when new levels arrive. "Now" is the
// game clock (TimeProvider). Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/meta/MetaEventSessionCycle.h"
#include "game/meta/interfaces/IMetaEvent.h"
#include "game/meta/interfaces/IMetaEventActivatorController.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"
#include "game/meta/interfaces/IMetaEventCycleOwner.h"
#include "game/meta/leaderboardbot/LeaderboardEntryData.h"
#include "kivo/core/logging/DomainLogger.h"
#include "kivo/systems/uisystem/IViewControllerModifier.h"

namespace ZuvodoRazidav::PersistentData {
class PersistentDataHandler;
}

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsConfig;
struct EliteRoundsState;

class EliteRoundsEvent : public Interfaces::IMetaEvent,
                         public Kivo::Systems::UISystem::IViewControllerModifier,
                         public Interfaces::IMetaEventCallbacks,
                         public Interfaces::IMetaEventActivatorController,
                         public Interfaces::IMetaEventCycleOwner {
public:
    enum class Status {
        Inactive = 0,
        Inactive_ShouldStart = 1,
        Onboarding = 2,
        Active_NoLeaderboard = 3,
        Active_LeaderboardActive = 4,
        Active_LeaderboardFinished = 5,
        Active_NoLeaderboard_ShouldStartNewLeaderboard = 6,
        ShouldEnd_NoLeaderboard = 7,
        ShouldEnd_LeaderboardActive = 8,
        ShouldEnd_LeaderboardFinished = 9,
    };
    // The statuses after which the main menu waits for the arena's routines, as bits over the
    // status values.
    static constexpr unsigned BlockingStatuses = 740;
    static constexpr float CLAIM_DELAY = 0.5f;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    EliteRoundsEvent();

    // The analytics round property and a full queue.
    void Initialize() override;
    // The home screen at its first shows: done (true) once the arena is active or should start;
    // else asked again at the next show. Puts a returning player back into the arena.
    bool TryModifyPostShow(Kivo::Systems::UISystem::ViewControllerBase* viewController) override;

    // Starts a leaderboard when one is due; nothing else.
    void UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) override;
    Platform::Task<> MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    Platform::Task<> MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    // Whether the status is among BlockingStatuses; ArgumentOutOfRangeException for an unknown one.
    bool ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& context) override;
    // The arena config's handle; none without a config.
    const MetaEventSortingHandle* GetSortingHandle() override;

    // The home screen's arena activator.
    UI::Common::ActivatorView* GetActivator(UI::ViewControllers::Home::HomeViewController* home) override;
    // A tap opens the leaderboard screen, or finishes a leaderboard past its end.
    void AddActivatorListener(UI::Common::ActivatorView* activator) override;
    void RefreshActivator(UI::Common::ActivatorView* activator) override;

    // The pending stars are dropped.
    void Admin_NewCycle() override;
    const MetaEventSessionCycle& CurrentCycle() const { return *_cycle; }

    // ---- Queries of the stored state at the moment of the call
    static bool IsActive();
    // Active with its weekly leaderboard running (the end time is not tested).
    static bool IsActiveAndLeaderboardActive();
    // Not active, and the stored level index is at or past the end of a non-empty active level
    // order (an empty or missing order has no last level to have finished).
    static bool NotActiveShouldStart();
    // Active, new levels exist and either DirectlyExit resolves true, or no leaderboard runs and
    // the saved arena level has no collected item.
    static bool ShouldEndElite();
    // The stored arena round index plus one.
    static int RoundNumber();
    // Allocates nothing.
    static Status GetStatus();

    // ---- Rounds, stars and the board
    // 0 without a running leaderboard or past its end; else the round's stars (the developer's
    // play time once, when set).
    static int CalculateStarsIfLeaderboardActive(float elapsedSeconds, const std::string& levelName, int itemCount);
    static std::pair<float, float> GetStarThresholdTimes(std::string_view levelId, int itemCount);
    // The next round; the stars go to a running leaderboard and its bots, and wait for their
    // flight on the home screen.
    static void IncrementEliteLevel(int stars);
    // Advances the bots to the current hour with the player's increment.
    static void UpdateBots(int playerPointIncrement);
    // One-based; LeaderboardInitialMaxRank when the player is not on the board.
    static int GetCurrentRank();
    static std::vector<LeaderboardBot::LeaderboardEntryData> GetSortedLeaderboardData();
    static int PendingStars() { return _pendingStars; }

    // ---- Flows
    // The play button's action once every level is finished.
    static void StartEliteRounds();
    // New levels have arrived: the arena ends and the home screen goes back to normal play.
    static void EndEliteRounds();
    // Results, prize and reset of a leaderboard past its end.
    static Platform::Task<> FinishLeaderboardEvent();
    // The pending stars fly into the activator.
    static Platform::Task<> ShowStarAnimation();
    static void SetRankText();
    static void ShowEventView();

    // ---- Developer actions
    static std::string Dev_WinWithDuration();
    static void SetDev_WinWithDuration(std::string_view text);
    static std::string Dev_SetStar();
    static void SetDev_SetStar(std::string_view text);
    static void Dev_LogQueue();
    static void Dev_LogLeaderboard();
    static void Dev_ResetQueueAndLog();
    static void Dev_FinishLeaderboard();
    static void Dev_StartEliteRounds();
    static void Dev_ExitEliteRounds();

    // The leaderboard's status report of the developer panel.
    static std::string LeaderboardStatusReport();
    // "0 seconds" below a second, else "1d 2h 3m 4s" with the parts that are not zero.
    static std::string FormatDuration(std::int64_t seconds);

    static const EliteRoundsConfig& Config();

private:
    static PersistentData::PersistentDataHandler& Data();
    static const std::vector<std::string>& ActiveLevelOrder();
    static void RefillQueue(EliteRoundsState& state);
    static void EnterArena(EliteRoundsState& state);
    static void ReskinHome();
    static Platform::Task<> RunMainMenuRoutine();
    static void ForceFinishLeaderboard(EliteRoundsState& state);

    std::shared_ptr<MetaEventSessionCycle> _cycle;
    static inline int _pendingStars = 0;
    static inline float _devPlayTimeOverride = -1;
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
