/*
 * Carries one flag from the end of a level to the home screen. UpdateStateWithContext sets it,
 * TryModifyPostShow reads it to choose the button's text without clearing it, and
 * MainMenuRoutine_Early clears it and starts the animation. The update therefore has to come
 * before the home screen is shown, and the early routine after that, for the number to be seen
 * changing.
 */
#include "game/meta/playbutton/PlayButtonIncrement.h"

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/main/postlevel/UpdateContext.h"
#include "game/meta/playbutton/PlayButtonIncrementConfig.h"
#include "game/ui/common/PlayButtonComponent.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"

namespace ZuvodoRazidav::Meta::PlayButton {

using UI::Common::PlayButtonComponent;
using UI::ViewControllers::Home::HomeViewController;

bool PlayButtonIncrement::TryModifyPostShow(Kivo::Systems::UISystem::ViewControllerBase* viewController) {
    auto* home = dynamic_cast<HomeViewController*>(viewController);
    if (!home) return false;
    // The argument is an offset from the current level: at level 12 an armed button first reads
    // the text for 11, and the animation then brings in the one for 12.
    if (PlayButtonComponent* button = home->PlayButton())
        button->SetPlayButtonText(PlayButtonComponent::GetLevelText(_shouldRun ? -1 : 0));
    return true;
}

void PlayButtonIncrement::UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) {
    if (context.IsAppLaunch()) {
        _shouldRun = false;
        return;
    }
    const auto& config = Main::Game::Config();
    const auto& levelInfo = context.SessionResult.LoadedLevelInfo;
    // Missing level info, config or economy settings give false, which also clears an arming left
    // from an earlier level.
    _shouldRun = levelInfo && config && config->EconomyConfig() && config->EconomyConfig()->IsReturnToMenuEnabled(*levelInfo);
}

Platform::Task<> PlayButtonIncrement::MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& /*context*/,
                                                            int /*executionIndex*/) {
    if (!_shouldRun) return Platform::Task<>::CompletedTask();
    // Cleared before the animation starts, so a second run ends at once and a home screen shown
    // meanwhile reads the current text.
    _shouldRun = false;
    return AnimateToCurrentLevel();
}

Platform::Task<> PlayButtonIncrement::AnimateToCurrentLevel() {
    // Without a visible home screen or its button, the task ends with nothing awaited.
    HomeViewController* home = Kivo::Systems::UISystem::UIAdmin::GetVisible<HomeViewController>();
    PlayButtonComponent* button = home ? home->PlayButton() : nullptr;
    // The animation ends when the button goes with its home screen.
    if (button) co_await button->PlayButtonAnimation(PlayButtonComponent::GetLevelText(0));
}

Platform::Task<> PlayButtonIncrement::MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& /*context*/,
                                                           int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

bool PlayButtonIncrement::ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& /*context*/) {
    return false;
}

const MetaEventSortingHandle* PlayButtonIncrement::GetSortingHandle() {
    const auto& config = Main::Game::Config();
    return config && config->PlayButtonIncrementConfig() ? config->PlayButtonIncrementConfig()->SortingHandle().get()
                                                         : nullptr;
}

}  // namespace ZuvodoRazidav::Meta::PlayButton
