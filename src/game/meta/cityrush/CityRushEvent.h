#pragma once
// The race, one of the meta events MetaEventAdmin creates once (MetaEventAdmin::CityRushEvent()
// gives the instance to the race's screens). Built so far: the event's hooks answer as with its
// kill switch on: nothing recorded, routines that end at once, no blocking, its home-screen
// activator hidden, no return to the menu for an onboarding, and a session cycle renewed at every
// level start. The stages, rivals and screens come with the race. Main thread.

#include <memory>

#include "game/ingame/session/LoadedLevelInfo.h"
#include "game/meta/MetaEventSessionCycle.h"
#include "game/meta/interfaces/IMetaEvent.h"
#include "game/meta/interfaces/IMetaEventActivatorController.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"
#include "game/meta/interfaces/IMetaEventCycleOwner.h"
#include "game/meta/interfaces/IMetaEventGameSessionCallbacks.h"

namespace ZuvodoRazidav::Meta::CityRush {

class CityRushEvent : public Interfaces::IMetaEvent,
                      public Interfaces::IMetaEventCallbacks,
                      public Interfaces::IMetaEventActivatorController,
                      public Interfaces::IMetaEventGameSessionCallbacks,
                      public Interfaces::IMetaEventCycleOwner {
public:
    CityRushEvent();

    // Whether the player must go back to the menu after that level for the race's start: never yet.
    static bool RequiresOnboarding(const InGame::Session::LoadedLevelInfo& finishedLevel);

    void UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) override;
    Platform::Task<> MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    Platform::Task<> MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    bool ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& context) override;
    // The config's handle; none without a config.
    const MetaEventSortingHandle* GetSortingHandle() override;

    // The home screen's race activator.
    UI::Common::ActivatorView* GetActivator(UI::ViewControllers::Home::HomeViewController* home) override;
    void AddActivatorListener(UI::Common::ActivatorView* activator) override;
    // Hidden.
    void RefreshActivator(UI::Common::ActivatorView* activator) override;

    void OnSessionEnded(InGame::Session::GameSession* session, bool returnToMainMenu) override;

    void Admin_NewCycle() override;
    const MetaEventSessionCycle& CurrentCycle() const { return *_cycle; }

private:
    std::shared_ptr<MetaEventSessionCycle> _cycle;
};

}  // namespace ZuvodoRazidav::Meta::CityRush
