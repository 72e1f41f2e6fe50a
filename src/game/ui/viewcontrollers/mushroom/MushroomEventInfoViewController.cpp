/*
 * Registers the seasonal collection's info popup under its template name, with its content built
 * by the message popup shared with City Rush.
 */
#include "game/ui/viewcontrollers/mushroom/MushroomEventInfoViewController.h"

#include <string>

#include "game/ui/viewcontrollers/cityrush/CityRushPopupTemplates.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::Mushroom {

// The builder ignores the controller it is given: this class has no parts to be wired.
void MushroomEventInfoViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<MushroomEventInfoViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, MushroomEventInfoViewController&) {
            CityRush::CityRushPopupTemplates::BuildMessagePopup(root, "mushroom_event_info", "mushroom_event_title");
        });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Mushroom
