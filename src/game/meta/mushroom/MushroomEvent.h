#pragma once
// The seasonal mushroom event: the static queries that the in-level mushroom tutorial asks of the
// stored state and the current season's ladder, and the meta event that MetaEventAdmin creates
// once (MetaEventAdmin::MushroomEvent() gives the instance to the event's screens). Built so far:
// the event's hooks answer as with its kill switch on: nothing recorded, routines that end at
// once, no blocking, its home-screen activator hidden, no item changed, no return to the menu for
// an onboarding, and a session cycle renewed at every level start. The ladder flows and screens
// come with the event. Main thread.

#include <memory>

#include "game/ingame/session/LoadedLevelInfo.h"
#include "game/meta/MetaEventSessionCycle.h"
#include "game/meta/interfaces/IGameSessionModifier.h"
#include "game/meta/interfaces/IMetaEvent.h"
#include "game/meta/interfaces/IMetaEventActivatorController.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"
#include "game/meta/interfaces/IMetaEventCycleOwner.h"
#include "game/meta/interfaces/IMetaEventGameSessionCallbacks.h"

namespace ZuvodoRazidav::Meta::Mushroom {

class MushroomEventConfig;
class MushroomEventSeasonConfig;

class MushroomEvent : public Interfaces::IMetaEvent,
                      public Interfaces::IMetaEventCallbacks,
                      public Interfaces::IMetaEventActivatorController,
                      public Interfaces::IGameSessionModifier,
                      public Interfaces::IMetaEventGameSessionCallbacks,
                      public Interfaces::IMetaEventCycleOwner {
public:
    MushroomEvent();

    // GameConfig's mushroom event settings; null when there are none.
    static const MushroomEventConfig* Config();
    // The season of the stored SeasonIndex; null without settings or seasons.
    static const MushroomEventSeasonConfig* CurrentSeason();

    // Unlocked, started (a start time of at least 1) and the in-level tutorial not done yet.
    static bool NeedsGameplayOnboarding();
    // Stores that the in-level tutorial is done.
    static void CompleteGameplayOnboarding();
    // The claimed mushrooms (pending ones do not count) pay every step of the current season's
    // ladder. False without a season: there is no ladder to have finished.
    static bool IsAllRewardsClaimed();
    // Whether the player must go back to the menu after that level for the event's start: never yet.
    static bool RequiresOnboarding(const InGame::Session::LoadedLevelInfo& finishedLevelInfo);

    void UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) override;
    Platform::Task<> MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    Platform::Task<> MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    bool ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& context) override;
    // The config's handle; none without a config.
    const MetaEventSortingHandle* GetSortingHandle() override;

    // The home screen's mushroom activator.
    UI::Common::ActivatorView* GetActivator(UI::ViewControllers::Home::HomeViewController* home) override;
    void AddActivatorListener(UI::Common::ActivatorView* activator) override;
    // Hidden.
    void RefreshActivator(UI::Common::ActivatorView* activator) override;

    // No item changed.
    std::shared_ptr<const Modifications> GetGameSessionModifier(InGame::Session::GameSession* session) override;

    void OnSessionEnded(InGame::Session::GameSession* session, bool returnToMainMenu) override;

    void Admin_NewCycle() override;
    const MetaEventSessionCycle& CurrentCycle() const { return *_cycle; }

private:
    std::shared_ptr<MetaEventSessionCycle> _cycle;
};

}  // namespace ZuvodoRazidav::Meta::Mushroom
