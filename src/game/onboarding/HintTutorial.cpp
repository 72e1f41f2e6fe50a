/*
 * Supplies what the shared skill tutorial flow asks of the hint: when it applies, where its
 * progress is kept, which popup to show and which button to point at. Nothing here runs on its
 * own; the flow in the base class calls these overrides.
 */
#include "game/onboarding/HintTutorial.h"

#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "game/ui/viewcontrollers/tutorial/HintTutorialViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"

namespace ZuvodoRazidav::Onboarding {

using Kivo::Systems::UISystem::UIAdmin;
using UI::ViewControllers::Tutorial::HintTutorialViewController;

bool HintTutorial::ShouldRun(int levelIndex) const { return levelIndex == LevelIndex_ && !IsUnlocked(); }

// Repeats the ShouldRun test, so further collects no longer count once the hint is unlocked. With
// a threshold of 3, a count of 2 is not ready and 3 is.
bool HintTutorial::IsReady(int levelIndex, int collectedItemCount) const {
    return ShouldRun(levelIndex) && collectedItemCount >= UnlockThreshold_;
}

std::shared_ptr<HintTutorial> HintTutorial::FromJson(const nlohmann::json& json) {
    auto tutorial = std::make_shared<HintTutorial>();
    tutorial->ReadSkillTutorial(json, "_HintInfoTemplate");
    return tutorial;
}

SkillTutorial::StoredState& HintTutorial::State(PersistentData::PersistentDataHandler& data) const {
    return data.HintState;
}

Platform::Task<> HintTutorial::ShowClaimPopup(const Platform::CancellationToken& token) const {
    UIAdmin::Show<HintTutorialViewController>();
    return UIAdmin::WaitForHidden<HintTutorialViewController>(token);
}

SkillTutorial::Targets HintTutorial::RefreshAndFind(GameplayScreen& gameplay) const {
    gameplay.RefreshHintButton();
    Platform::Transform* area = gameplay.HintButtonTransform();
    // Without an area the object is null as well, so the caller must expect null targets.
    return {gameplay.HintButton(), area, area ? area->GetGameObject() : nullptr};
}

}  // namespace ZuvodoRazidav::Onboarding
