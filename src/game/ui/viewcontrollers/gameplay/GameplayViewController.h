#pragma once
// The screen over the level while it is played, shown once per level with its session as view
// data. Built so far: the screen type itself, which the session's play clock recognises on top of
// the stack; its bar, buttons and collect flights come with the gameplay screen's own work.

#include "kivo/systems/uisystem/ViewController.h"

namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

struct InGameViewData {
    InGame::Session::GameSession* GameSession = nullptr;
};

class GameplayViewController : public Kivo::Systems::UISystem::ViewController<InGameViewData> {
public:
    using InGameViewData = Gameplay::InGameViewData;

    void Initialize() override {}
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
