#pragma once
// The popup before the mushroom event's very first season. Built so far: the screen the event
// shows and waits for; its start button and clock come with the event's screens. Main thread.

#include "kivo/systems/uisystem/ViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::Mushroom::Onboarding {

class MushroomEventOnboardingViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    void Initialize() override {}
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Mushroom::Onboarding
