/*
 * Hands the work to the RegisterTemplate of each of the four screens, so how a screen is built
 * stays with its own class. Nothing is returned or checked here, and a further screen of this
 * group needs its own call in Register.
 */
#include "game/ui/viewcontrollers/mushroom/MushroomTemplates.h"

#include "game/ui/viewcontrollers/mushroom/MushroomEventInfoViewController.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventOnboardingViewController.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventRewardDisplayViewController.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventRewardListViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::Mushroom {

void MushroomTemplates::Register() {
    MushroomEventRewardListViewController::RegisterTemplate();
    MushroomEventRewardDisplayViewController::RegisterTemplate();
    Onboarding::MushroomEventOnboardingViewController::RegisterTemplate();
    MushroomEventInfoViewController::RegisterTemplate();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Mushroom
