/*
 * Registers the popup under TemplateName with a builder that fills the root with the shared
 * message panel and the "city_rush_info" text. Timing and closing are left entirely to the
 * InfoViewController base class.
 */
#include "game/ui/viewcontrollers/cityrush/CityRushInfoViewController.h"

#include <string>

#include "game/ui/viewcontrollers/cityrush/CityRushPopupTemplates.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

void CityRushInfoViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<CityRushInfoViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, CityRushInfoViewController&) {
            CityRushPopupTemplates::BuildMessagePopup(root, "city_rush_info");
        });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
