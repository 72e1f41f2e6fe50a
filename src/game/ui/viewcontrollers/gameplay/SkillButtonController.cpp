/*
 * Moves the screen's button list into the controller, which holds it for its lifetime. Destruction
 * runs Dispose again even after an explicit call, so Dispose must tolerate repeats.
 */
#include "game/ui/viewcontrollers/gameplay/SkillButtonController.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

SkillButtonController::SkillButtonController(std::vector<Platform::Ref<SkillButton>> buttons)
    : _buttons(std::move(buttons)) {}

SkillButtonController::~SkillButtonController() { Dispose(); }

void SkillButtonController::InitializeButtons() {}

void SkillButtonController::RefreshVisibility(InGame::Skill::SkillType) {}

void SkillButtonController::Dispose() {}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
