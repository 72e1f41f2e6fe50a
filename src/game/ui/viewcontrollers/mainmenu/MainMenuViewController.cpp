#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"

#include <string>

#include "game/ui/common/TemplateParts.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::MainMenu {

namespace {
using Common::TemplateParts;
}  // namespace

void MainMenuViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<MainMenuViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, MainMenuViewController&) {
            TemplateParts::ScreenRoot(root);
            TemplateParts::Panel(root, "Background", Platform::Color{0.33f, 0.55f, 0.62f, 1});
            TemplateParts::Label(root, "Title", "Spyglade", 96);
        });
}

void MainMenuViewController::PlayHomeAnimation() { Kivo::Core::Logging::KivoLogger::Info("MainMenu: home animation"); }

}  // namespace ZuvodoRazidav::UI::ViewControllers::MainMenu
