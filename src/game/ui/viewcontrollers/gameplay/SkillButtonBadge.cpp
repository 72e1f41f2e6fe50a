#include "game/ui/viewcontrollers/gameplay/SkillButtonBadge.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

void SkillButtonBadge::SetText(int, bool, bool, bool, int) {}

void SkillButtonBadge::ClearBadges() {}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
