#pragma once
// The race, one of the meta events MetaEventAdmin creates once (MetaEventAdmin::CityRushEvent()
// gives the instance to the race's screens): a timed instance of three stages against simulated
// rivals. Levels completed while a stage runs add points; the main menu's late routine shows what
// happened (won, lost, all stages complete, instance over) with the chest claims and analytics,
// and the home-screen activator shows the race's state and opens its screens. Statuses are
// derived from the stored record and the clock whenever they are read; nothing runs in the
// background. The kill switch freezes the race: status Disabled, activator hidden, routines and
// state operations no-ops. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/ingame/session/LoadedLevelInfo.h"
#include "game/meta/cityrush/CityRushCycleState.h"
#include "game/meta/cityrush/CityRushEventState.h"
#include "game/meta/cityrush/CityRushRaceData.h"
#include "game/meta/interfaces/IMetaEvent.h"
#include "game/ui/common/ActivatorView.h"
#include "game/meta/interfaces/IMetaEventActivatorController.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"
#include "game/meta/interfaces/IMetaEventCycleOwner.h"
#include "game/meta/interfaces/IMetaEventGameSessionCallbacks.h"
#include "kivo/core/logging/DomainLogger.h"
#include "platform/object/Ref.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::Meta::CityRush {

class CityRushEventConfig;

class CityRushEvent : public Interfaces::IMetaEvent,
                      public Interfaces::IMetaEventCallbacks,
                      public Interfaces::IMetaEventActivatorController,
                      public Interfaces::IMetaEventGameSessionCallbacks,
                      public Interfaces::IMetaEventCycleOwner {
public:
    static constexpr int StageCount = CityRushEventState::StageCount;
    static constexpr const char* ClaimReason = "city_rush_stage_claim";

    enum class Status {
        Disabled = 0,
        Locked = 1,
        Inactive = 2,
        Onboarding = 3,
        Matchmaking = 4,
        Active_Racing = 5,
        Active_StageComplete = 6,
        Active_StageFailed = 7,
        Active_AllComplete = 8,
        EventEnded = 9,
    };
    static std::string_view StatusName(Status status);

    static const Kivo::Core::Logging::DomainLogger& Logger();

    CityRushEvent();
    ~CityRushEvent() override;

    // Repairs the stored arrays and re-arms the start screen of an instance waiting for its
    // matchmaking.
    void Initialize() override;

    static bool IsEventUnlocked();
    // Whether the player must go back to the menu after that level for the race's onboarding.
    static bool RequiresOnboarding(const InGame::Session::LoadedLevelInfo& finishedLevel);

    // After a level while racing: the level's points (the rank before them kept for the star).
    void UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) override;
    Platform::Task<> MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    Platform::Task<> MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    bool ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& context) override;
    // The config's handle; none without a config.
    const MetaEventSortingHandle* GetSortingHandle() override;

    UI::Common::ActivatorView* GetActivator(UI::ViewControllers::Home::HomeViewController* home) override;
    void AddActivatorListener(UI::Common::ActivatorView* activator) override;
    void RefreshActivator(UI::Common::ActivatorView* activator) override;
    void HandleActivatorClick();

    void OnSessionEnded(InGame::Session::GameSession* session, bool returnToMainMenu) override;

    void Admin_NewCycle() override;
    CityRushCycleState& CurrentCycle() const { return *_cycle; }

    Status GetStatus() const;
    // 1 plus the rivals strictly ahead of the player (capped progress); 1 without rivals.
    static int GetPlayerRank(const CityRushEventState& state);
    CityRushRaceData BuildRaceData(CityRushResultState resultState) const;
    static void MarkRendered(const std::vector<CityRushRacerData>& racers, int playerProgress);

    // State operations: each but StartEvent is a no-op under the kill switch.
    void StartEvent();
    void ClaimStageReward(int stageIndex);
    void AdvanceStage();
    void ResetStage();
    void ReplayLastStage();
    void EndEvent();
    void MarkActivatorOnboardingComplete();
    void MarkInfoOnboardingComplete();

    // The start screen of the current (or a new) instance; its Continue begins the stage.
    void ShowStartView();
    Platform::Task<> BeginStage(int stageIndex, bool isFirstStageOfEvent);
    Platform::Task<> BeginRace() { return BeginStage(0, true); }
    Platform::Task<> BeginNextStage(int stageIndex) { return BeginStage(stageIndex, false); }

private:
    static const CityRushEventConfig& Config();
    static bool IsKillSwitchOn();
    static const CityRushEventState& State();
    static void EditState(const std::function<void(CityRushEventState&)>& edit);
    // Logs the freeze and answers true under the kill switch.
    static bool Frozen(std::string_view message);

    void ProcessPostGameSession();
    // Clears the pending progress, stores what the screen will show, shows it.
    void OpenRaceView(CityRushResultState resultState);
    void ShowStartViewFor(int stage, std::int64_t eventTimeLeft, int stageGoal, bool animateCompletion,
                          std::function<void()> onContinue);
    void ShowStartViewForCurrentStage(bool animateCompletion);
    void RefreshVisibleHomeActivator();

    Platform::Task<> HandleActiveRacingAsync(const Main::PostLevel::UpdateContext& context);
    Platform::Task<> ShowStarAnimation();
    Platform::Task<> HandleStageCompleteAsync(Platform::CancellationToken cycleToken);
    Platform::Task<> HandleStageFailedAsync(Platform::CancellationToken cycleToken);
    Platform::Task<> HandleEventEndedAsync(Platform::CancellationToken cycleToken);
    Platform::Task<> FinalizeEventEndedAsync(Platform::CancellationToken cycleToken);
    Platform::Task<> HandleAllStagesCompleteAsync();
    Platform::Task<> ShowRewardClaim();
    void TrackEventCompleted(bool clearedAllStages);

    std::shared_ptr<CityRushCycleState> _cycle;
    Platform::Ref<UI::Common::ActivatorView> _boundActivator;
};

}  // namespace ZuvodoRazidav::Meta::CityRush
