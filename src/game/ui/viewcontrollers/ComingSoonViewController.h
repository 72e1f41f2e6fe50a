#pragma once
// The game's coming-soon popup, behind the coming-soon activator while the arena runs. Built so
// far: the type the activator shows; its template, play and close buttons come with the small
// popups' own work, so until then showing it logs the missing template and shows nothing.

#include "kivo/systems/uisystem/ViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers {

class ComingSoonViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    void Initialize() override {}
};

}  // namespace ZuvodoRazidav::UI::ViewControllers
