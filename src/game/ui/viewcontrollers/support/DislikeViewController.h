#pragma once
// The dislike popup, opened by the level-success screen with the level's name as its view data.
// Built so far: the screen type the success screen asks the screen stack for; its template, the
// reason buttons and the dislike event come with the support screens, and until then the stack
// logs that no template provides it.

#include <string>

#include "kivo/systems/uisystem/ViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::Support {

class DislikeViewController : public Kivo::Systems::UISystem::ViewController<std::string> {
public:
    void Initialize() override {}
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Support
