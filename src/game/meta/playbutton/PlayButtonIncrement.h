#pragma once
// Counts the home play button's level number up after a level that returned to the menu because
// of the economy setting: each new home screen first shows the finished level's number, and the
// early main-menu routine animates it to the next one. Returns to the menu for other reasons (the
// arena, an onboarding) do not arm it. Main thread.

#include "game/meta/interfaces/IMetaEvent.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"
#include "kivo/systems/uisystem/IViewControllerModifier.h"

namespace ZuvodoRazidav::Meta::PlayButton {

class PlayButtonIncrement : public Interfaces::IMetaEvent,
                            public Kivo::Systems::UISystem::IViewControllerModifier,
                            public Interfaces::IMetaEventCallbacks {
public:
    // Any screen but the home screen: false (asked again). The home screen: its play button reads
    // the level text one back while armed, the current one otherwise; true.
    bool TryModifyPostShow(Kivo::Systems::UISystem::ViewControllerBase* viewController) override;

    // Post-game: armed when the economy sends the player back to the menu after that level.
    // App launch: disarmed.
    void UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) override;
    // Armed: disarms, then awaits the visible home screen's number change to the current text.
    // Otherwise ends at once.
    Platform::Task<> MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    Platform::Task<> MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    bool ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& context) override;
    // The config's handle; none without a config.
    const MetaEventSortingHandle* GetSortingHandle() override;

    bool ShouldRun() const { return _shouldRun; }

private:
    Platform::Task<> AnimateToCurrentLevel();

    bool _shouldRun = false;
};

}  // namespace ZuvodoRazidav::Meta::PlayButton
