/*
 * A type of its own over the shared claim popup, so the template is registered under its own name
 * and title; layout and claim button behaviour come from the base class.
 */
#pragma once
// The claim popup of the first-use compass tutorial.

#include <string>
#include <string_view>

#include "game/ui/viewcontrollers/tutorial/TutorialClaimPopup.h"

namespace ZuvodoRazidav::UI::ViewControllers::Tutorial {

class CompassTutorialViewController : public TutorialClaimPopup {
public:
    static constexpr std::string_view TemplateName = "CompassTutorialPopup";

    static void RegisterTemplate() {
        TutorialClaimPopup::RegisterTemplate<CompassTutorialViewController>(std::string(TemplateName), "Compass unlocked!");
    }
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Tutorial
