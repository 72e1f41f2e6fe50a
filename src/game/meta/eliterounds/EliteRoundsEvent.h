#pragma once
// The arena: the queries and the round advance that the shell and the level session ask (static),
// and the meta event that MetaEventAdmin creates once. Built so far: the status queries, plain
// reads of the stored arena state, the level index and the active level order at the moment of
// the call; the event's hooks answer as for an arena that is not running: nothing recorded,
// routines that end at once, no blocking, its activator shown only while a leaderboard runs, and
// the home screen's arena look left to the home screen. Stars, the leaderboard's bots and the
// arena's flows come with the arena itself, so no round earns stars yet and advancing a round
// moves the stored round index on. Main thread.

#include <memory>
#include <string>

#include "game/meta/MetaEventSessionCycle.h"
#include "game/meta/interfaces/IMetaEvent.h"
#include "game/meta/interfaces/IMetaEventActivatorController.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"
#include "game/meta/interfaces/IMetaEventCycleOwner.h"
#include "kivo/systems/uisystem/IViewControllerModifier.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsEvent : public Interfaces::IMetaEvent,
                         public Kivo::Systems::UISystem::IViewControllerModifier,
                         public Interfaces::IMetaEventCallbacks,
                         public Interfaces::IMetaEventActivatorController,
                         public Interfaces::IMetaEventCycleOwner {
public:
    EliteRoundsEvent();

    // The home screen at its first shows: done (true) once the arena is active or should start;
    // else asked again at the next show.
    bool TryModifyPostShow(Kivo::Systems::UISystem::ViewControllerBase* viewController) override;

    void UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) override;
    Platform::Task<> MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    Platform::Task<> MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    bool ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& context) override;
    // The arena config's handle; none without a config.
    const MetaEventSortingHandle* GetSortingHandle() override;

    // The home screen's arena activator.
    UI::Common::ActivatorView* GetActivator(UI::ViewControllers::Home::HomeViewController* home) override;
    void AddActivatorListener(UI::Common::ActivatorView* activator) override;
    // Visible exactly while a leaderboard runs.
    void RefreshActivator(UI::Common::ActivatorView* activator) override;

    void Admin_NewCycle() override;
    const MetaEventSessionCycle& CurrentCycle() const { return *_cycle; }

    // The stored arena state's IsActive.
    static bool IsActive();
    // Active with its weekly leaderboard running (the end time is not tested).
    static bool IsActiveAndLeaderboardActive();
    // Not active, and the stored level index is at or past the end of a non-empty active level
    // order (an empty or missing order has no last level to have finished).
    static bool NotActiveShouldStart();
    // Active, new levels exist (the level index is below the active order's length) and either
    // the arena's DirectlyExit resolves true, or no leaderboard runs and the saved arena level has
    // no collected item. Without an arena config only the remote parameter can set DirectlyExit.
    static bool ShouldEndElite();
    // The play button's action once every level is finished. Built so far: it traces; the
    // arena's entry comes with the meta events.
    static void StartEliteRounds();
    // The stored arena round index plus one.
    static int RoundNumber();
    // 0 unless the weekly leaderboard runs.
    static int CalculateStarsIfLeaderboardActive(float elapsedSeconds, const std::string& levelName, int itemCount);
    // The next round (the stars go to the leaderboard, which does not run yet).
    static void IncrementEliteLevel(int stars);

private:
    std::shared_ptr<MetaEventSessionCycle> _cycle;
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
