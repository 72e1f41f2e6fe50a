#include "game/ui/viewcontrollers/RateUsViewController.h"

#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers {

void RateUsViewController::RegisterTemplate() {
    using Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<RateUsViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, RateUsViewController&) {
            TemplateParts::ScreenRoot(root);
            Platform::GameObject* panel = TemplateParts::Panel(root, "Panel", Platform::Color{0.2f, 0.25f, 0.4f, 1});
            TemplateParts::Label(*panel, "Question", "Do you enjoy Spyglade?", 64);
        });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers
