/*
 * Offers close and retry after a failed connection and picks the way out by what is on screen.
 * OnShow copies the retry action out of the view data, Retry leaves through Back and then runs
 * that action, and Close is wired straight to Back. Back checks the home screen's visibility at
 * the moment it is called, so the same popup works over the menu and over a level.
 */
#include "game/ui/viewcontrollers/ConnectionErrorViewController.h"

#include <string>

#include "game/ingame/session/LevelOperations.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers {

using Common::TemplateParts;

void ConnectionErrorViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<ConnectionErrorViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, ConnectionErrorViewController& controller) {
            TemplateParts::InteractiveScreenRoot(root);
            Platform::GameObject* panel = TemplateParts::Panel(root, "Panel", Platform::Color{0.2f, 0.2f, 0.3f, 1});
            TemplateParts::Label(*panel, "Message", "No connection", 60);
            const Platform::Color color{0.3f, 0.45f, 0.7f, 1};
            controller.CloseButton_ =
                TemplateParts::Button(*panel, "CloseButton", {0.5f, 0}, {360, 140}, {-220, 120}, color, "Close", 48);
            // The buttons differ only in their x offset: 440 units apart and 360 wide, they leave
            // a gap of 80 between them.
            controller.RetryButton_ =
                TemplateParts::Button(*panel, "RetryButton", {0.5f, 0}, {360, 140}, {220, 120}, color, "Retry", 48);
        });
}

void ConnectionErrorViewController::Initialize() {
    if (SimpleButton* close = CloseButton_.GetOrNull()) close->Clicked.Add(this, &ConnectionErrorViewController::Back);
    if (SimpleButton* retry = RetryButton_.GetOrNull()) retry->Clicked.Add(this, &ConnectionErrorViewController::Retry);
}

// Taken afresh on each show, so a retry runs the action of the latest show and not one left from
// an earlier failure.
void ConnectionErrorViewController::OnShow() { _retryAction = ViewData(); }

// Back first: a retry that fails again shows this popup anew, which a later back would hide or
// clear away at once.
void ConnectionErrorViewController::Retry() {
    // The local copy keeps the callable alive while it runs: a retry that fails at once can show
    // this popup again, and OnShow would then overwrite _retryAction in the middle of the call.
    std::function<void()> retryAction = _retryAction;
    Back();
    // Calling an empty std::function throws, so a show without an action makes retry the same as
    // close.
    if (retryAction) retryAction();
}

void ConnectionErrorViewController::Back() {
    if (IsHomeScreenVisible())
        HideSelf();
    else
        InGame::Session::LevelOperations::UnloadCurrentLevelAndShowTabView();
}

bool ConnectionErrorViewController::IsHomeScreenVisible() {
    return Kivo::Systems::UISystem::UIAdmin::IsVisible<Home::HomeViewController>();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers
