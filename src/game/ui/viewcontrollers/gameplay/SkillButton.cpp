#include "game/ui/viewcontrollers/gameplay/SkillButton.h"

#include "game/ingame/skill/SkillEffect.h"
#include "game/ui/viewcontrollers/gameplay/SkillButtonBadge.h"
#include "game/ui/viewcontrollers/gameplay/SkillCountdownView.h"
#include "kivo/systems/uisystem/ViewControllerBase.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

SkillButton* SkillButton::Build(Platform::GameObject& root, InGame::Skill::SkillType) {
    return root.AddComponent<SkillButton>();
}

void SkillButton::Initialize(StoredState& persistent) {
    _persistentSkillState = &persistent;
    _initialized = true;
}

void SkillButton::SetInteractable(bool) {}

void SkillButton::SetButtonVisible(bool) {}

void SkillButton::BounceAnimation() {}

void SkillButton::RefreshView() {}

bool SkillButton::IsUnlocked() const { return _persistentSkillState && _persistentSkillState->Value().IsUnlocked; }

void SkillButton::OnDestroy() {}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
