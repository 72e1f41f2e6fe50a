#pragma once
// The lost-stage or race-over message: taps are ignored for its first INITIAL_DELAY_MS
// milliseconds (scaled time); the next press anywhere after that closes it.

#include <string_view>

#include "game/ui/viewcontrollers/InfoViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

class CityRushFailViewController : public InfoViewController {
public:
    static constexpr std::string_view TemplateName = "CityRushFail";
    static void RegisterTemplate();
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
