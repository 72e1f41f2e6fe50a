#pragma once
// A tab of the main menu whose screen comes with later work (the shop, the journey, the
// leaderboard): a backdrop with the tab's title.

#include <string>

#include "kivo/systems/uisystem/ViewController.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/render/Color.h"

namespace ZuvodoRazidav::UI::ViewControllers::MainMenu {

class PlaceholderTabViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    void Initialize() override {}

    // A tab template named name, showing title over the colour.
    static Kivo::Systems::UISystem::ViewControllerTemplate MakeTemplate(const std::string& name, const std::string& title,
                                                                      Platform::Color color);
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::MainMenu
