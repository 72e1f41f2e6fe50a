#pragma once
// The daily tasks, one of the meta events MetaEventAdmin creates once. Built so far: the event's
// hooks answer as with its kill switch on: nothing recorded, routines that end at once, no
// blocking, its home-screen activator hidden, sessions heard and left alone. The tasks, their
// rewards and screens come with the event. Main thread.

#include "game/meta/interfaces/IMetaEvent.h"
#include "game/meta/interfaces/IMetaEventActivatorController.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"
#include "game/meta/interfaces/IMetaEventGameSessionCallbacks.h"

namespace ZuvodoRazidav::Meta::DailyTask {

class DailyTaskEvent : public Interfaces::IMetaEvent,
                       public Interfaces::IMetaEventCallbacks,
                       public Interfaces::IMetaEventActivatorController,
                       public Interfaces::IMetaEventGameSessionCallbacks {
public:
    void UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) override;
    Platform::Task<> MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    Platform::Task<> MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    bool ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& context) override;
    // The config's handle; none without a config.
    const MetaEventSortingHandle* GetSortingHandle() override;

    // The home screen's daily-task activator.
    UI::Common::ActivatorView* GetActivator(UI::ViewControllers::Home::HomeViewController* home) override;
    void AddActivatorListener(UI::Common::ActivatorView* activator) override;
    // Hidden.
    void RefreshActivator(UI::Common::ActivatorView* activator) override;

    void OnSessionStarted(InGame::Session::GameSession* session) override;
    void OnSessionEnded(InGame::Session::GameSession* session, bool returnToMainMenu) override;
};

}  // namespace ZuvodoRazidav::Meta::DailyTask
