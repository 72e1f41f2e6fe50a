#pragma once
// The race's info popup: how a stage is won. Closed by the first touch a second after it showed.

#include <string_view>

#include "game/ui/viewcontrollers/InfoViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

class CityRushInfoViewController : public InfoViewController {
public:
    static constexpr std::string_view TemplateName = "CityRushInfo";
    static void RegisterTemplate();
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
