/*
 * Registers the shared claim popup under the hint tutorial's name and title; the class adds no
 * state, so a change to the base's layout shows here too.
 */
#pragma once
// The claim popup of the first-use hint tutorial.

#include <string>
#include <string_view>

#include "game/ui/viewcontrollers/tutorial/TutorialClaimPopup.h"

namespace ZuvodoRazidav::UI::ViewControllers::Tutorial {

class HintTutorialViewController : public TutorialClaimPopup {
public:
    static constexpr std::string_view TemplateName = "HintTutorialPopup";

    static void RegisterTemplate() {
        TutorialClaimPopup::RegisterTemplate<HintTutorialViewController>(std::string(TemplateName), "Hints unlocked!");
    }
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Tutorial
