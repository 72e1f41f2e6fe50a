/*
 * Registers the popup under TemplateName with a builder that fills the root with the shared
 * message panel and the "city_rush_failed" text. No title key is passed, so the panel keeps the
 * race's own title.
 */
#include "game/ui/viewcontrollers/cityrush/CityRushFailViewController.h"

#include <string>

#include "game/ui/viewcontrollers/cityrush/CityRushPopupTemplates.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

void CityRushFailViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<CityRushFailViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, CityRushFailViewController&) {
            CityRushPopupTemplates::BuildMessagePopup(root, "city_rush_failed");
        });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
