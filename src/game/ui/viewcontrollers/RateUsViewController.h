#pragma once
// The rating popup, shown without data at the start of a level when it is due; closing it hides
// it. Built so far: the popup with a plain template "RateUs" (a panel and a line of text); the
// stars, the store hand-off and the feedback come with the rating screen's own work.

#include <string_view>

#include "kivo/systems/uisystem/ViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers {

class RateUsViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    static constexpr std::string_view TemplateName = "RateUs";

    static void RegisterTemplate();

    void Initialize() override {}
};

}  // namespace ZuvodoRazidav::UI::ViewControllers
