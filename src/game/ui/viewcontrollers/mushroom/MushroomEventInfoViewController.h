#pragma once
// The seasonal collection's info popup, opened from its ladder screen: how mushrooms are found and
// what the ladder pays. Closed by the first touch a second after it showed.

#include <string_view>

#include "game/ui/viewcontrollers/InfoViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::Mushroom {

class MushroomEventInfoViewController : public InfoViewController {
public:
    static constexpr std::string_view TemplateName = "MushroomEventInfo";
    static void RegisterTemplate();
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Mushroom
