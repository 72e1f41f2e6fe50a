/*
 * Supplies the compass-specific parts of a skill tutorial: when it applies, which stored state it
 * uses, which popup it shows and which button it points at. ShouldRun decides whether the level
 * qualifies at all, and IsReady adds the collected-item condition on top of it.
 */
#include "game/onboarding/CompassTutorial.h"

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "game/ui/viewcontrollers/tutorial/CompassTutorialViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"

namespace ZuvodoRazidav::Onboarding {

using Kivo::Systems::UISystem::UIAdmin;
using UI::ViewControllers::Tutorial::CompassTutorialViewController;

namespace {
bool CompassDisabled() {
    const auto& config = Main::Game::Config();
    // A missing game or economy config counts as not disabled, so the tutorial can still run
    // without one.
    return config && config->EconomyConfig() && config->EconomyConfig()->CompassDisabled().Resolve();
}
}  // namespace

bool CompassTutorial::ShouldRun(int levelIndex) const {
    return levelIndex >= LevelIndex_ && !CompassDisabled() && !IsUnlocked();
}

// With LevelIndex_ 5 and UnlockThreshold_ 3, level 5 is ready at 3 items but not at 2, while level
// 6 is ready at any count.
bool CompassTutorial::IsReady(int levelIndex, int collectedItemCount) const {
    return ShouldRun(levelIndex) && (levelIndex > LevelIndex_ || collectedItemCount >= UnlockThreshold_);
}

std::shared_ptr<CompassTutorial> CompassTutorial::FromJson(const nlohmann::json& json) {
    auto tutorial = std::make_shared<CompassTutorial>();
    tutorial->ReadSkillTutorial(json, "_CompassInfoTemplate");
    return tutorial;
}

// Returns a reference into the data handler, so changes made through it reach the stored field
// itself; it must not outlive the handler.
SkillTutorial::StoredState& CompassTutorial::State(PersistentData::PersistentDataHandler& data) const {
    return data.CompassState;
}

// Not a coroutine: the popup is shown during the call itself, and the returned task covers just
// the wait for its closing.
Platform::Task<> CompassTutorial::ShowClaimPopup(const Platform::CancellationToken& token) const {
    UIAdmin::Show<CompassTutorialViewController>();
    return UIAdmin::WaitForHidden<CompassTutorialViewController>(token);
}

SkillTutorial::Targets CompassTutorial::RefreshAndFind(GameplayScreen& gameplay) const {
    // Refreshed before the lookup, so the button and icon are taken in their current state.
    // Without a button the targets come back empty.
    gameplay.RefreshCompassButton();
    UI::ViewControllers::Gameplay::SkillButton* button = gameplay.CompassButton();
    if (!button) return {};
    return {button, button->SkillIcon(), button->GetGameObject()};
}

}  // namespace ZuvodoRazidav::Onboarding
