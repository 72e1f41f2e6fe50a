#pragma once
// A stand-in tab of the main menu, for tests that need a tab and not its screen: a backdrop with the
// tab's title. The screen stack keeps one screen per type, so
// each such tab is a type of its own, named by its tag.

#include <string>

#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/render/Color.h"

namespace ZuvodoRazidav::UI::ViewControllers::MainMenu {

template <typename Tag>
class PlaceholderTabViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    void Initialize() override {}

    // A tab template named name, showing title over the colour.
    static Kivo::Systems::UISystem::ViewControllerTemplate MakeTemplate(const std::string& name, const std::string& title,
                                                                      Platform::Color color) {
        return Kivo::Systems::UISystem::ViewControllerTemplate::Make<PlaceholderTabViewController>(
            name, [title, color](Platform::GameObject& root, PlaceholderTabViewController&) {
                Common::TemplateParts::ScreenRoot(root);
                Common::TemplateParts::Panel(root, "Background", color);
                Common::TemplateParts::Label(root, "Title", title, 80);
            });
    }
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::MainMenu
