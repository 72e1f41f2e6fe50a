#include "game/ui/viewcontrollers/levelsuccess/LevelSuccessViewController.h"

#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess {

void LevelSuccessViewController::RegisterTemplate() {
    using Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<LevelSuccessViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, LevelSuccessViewController&) {
            TemplateParts::ScreenRoot(root);
            TemplateParts::Panel(root, "Background", Platform::Color{0.98f, 0.78f, 0.36f, 1});
            TemplateParts::Label(root, "Title", "Level complete", 96);
        });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess
