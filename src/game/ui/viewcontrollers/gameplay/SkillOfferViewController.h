#pragma once
// The popup a skill button opens when its skill has no use left, offering one use for coins or an
// advertisement; its view data is the offered skill. Built so far: the screen type, through which
// the skill buttons show it and the coin animations look for a visible counter; its offers, flying
// icon and template come with the popup's own work.

#include "game/ingame/skill/SkillType.h"
#include "kivo/systems/uisystem/ViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

class SkillOfferViewController : public Kivo::Systems::UISystem::ViewController<InGame::Skill::SkillType> {
public:
    void Initialize() override {}
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
