#pragma once
// Registers the seasonal collection's screen templates: the ladder, the reward, onboarding and
// info popups.

namespace ZuvodoRazidav::UI::ViewControllers::Mushroom {

class MushroomTemplates {
public:
    MushroomTemplates() = delete;

    static void Register();
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Mushroom
