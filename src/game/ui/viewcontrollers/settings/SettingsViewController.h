#pragma once
// The settings popup, opened by the home screen's settings button. Built so far: the screen type
// the button asks the screen stack for; its template and contents come with the settings screen,
// and until then the stack logs that no template provides it.

#include "kivo/systems/uisystem/ViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::Settings {

class SettingsViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    void Initialize() override {}
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Settings
