#pragma once
// Registers the race's screen templates and its three stage chests ("CityRush/Chest1" .. 3).

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

class CityRushTemplates {
public:
    CityRushTemplates() = delete;

    static void Register();
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
