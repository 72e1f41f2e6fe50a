#pragma once
// The main menu, the root screen outside levels; its view data is true when it is shown at the
// end of start-up (after the splash) and false on the return from a level. Built so far: the
// screen itself with its start-up home animation hook, and a plain template "MainMenu" (a
// backdrop and the game's name); the tabs, the home screen and the post-level hand-over come with
// the main menu's own work.

#include <string_view>

#include "kivo/systems/uisystem/ViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::MainMenu {

class MainMenuViewController : public Kivo::Systems::UISystem::ViewController<bool> {
public:
    static constexpr std::string_view TemplateName = "MainMenu";

    // Registers the template under TemplateName (a later registration replaces it).
    static void RegisterTemplate();

    void Initialize() override {}
    // Called once at start-up when the loading overlay has been hidden.
    virtual void PlayHomeAnimation();
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::MainMenu
