#pragma once
// The main menu's leaderboard tab: its content is all made by the designers, so it has nothing to
// prepare. Main thread.

#include "kivo/systems/uisystem/ViewController.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"

namespace ZuvodoRazidav::UI::ViewControllers::Leaderboard {

class LeaderboardViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    void Initialize() override {}

    // The tab's template: a backdrop with its title and a line about the leaderboard.
    static Kivo::Systems::UISystem::ViewControllerTemplate MakeTemplate();
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Leaderboard
