#pragma once
// Registers the journey's popups and the home backgrounds of the shipped themes
// ("Journey/Theme1" .. 3), before the settings that name them are read.

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

class JourneyTemplates {
public:
    JourneyTemplates() = delete;

    static void Register();
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
