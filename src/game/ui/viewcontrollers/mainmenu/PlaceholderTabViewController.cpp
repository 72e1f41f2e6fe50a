/*
 * Makes a tab template whose screen is just a coloured backdrop with a title, enough to fill a
 * place in the tab screen.
 */
#include "game/ui/viewcontrollers/mainmenu/PlaceholderTabViewController.h"

#include "game/ui/common/TemplateParts.h"

namespace ZuvodoRazidav::UI::ViewControllers::MainMenu {

Kivo::Systems::UISystem::ViewControllerTemplate PlaceholderTabViewController::MakeTemplate(const std::string& name,
                                                                                          const std::string& title,
                                                                                          Platform::Color color) {
    using Common::TemplateParts;
    // The builder keeps its own copies of title and colour, so it does not depend on the caller's
    // string still existing when a screen is built.
    return Kivo::Systems::UISystem::ViewControllerTemplate::Make<PlaceholderTabViewController>(
        name, [title, color](Platform::GameObject& root, PlaceholderTabViewController&) {
            TemplateParts::ScreenRoot(root);
            TemplateParts::Panel(root, "Background", color);
            TemplateParts::Label(root, "Title", title, 80);
        });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::MainMenu
