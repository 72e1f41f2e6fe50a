#include "game/ui/viewcontrollers/ConnectionErrorViewController.h"

#include <string>

#include "game/ingame/session/LevelOperations.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers {

namespace {

using Common::TemplateParts;

// A labelled button along the bottom of the panel, its left edge at anchorX of the panel's width.
ConnectionErrorViewController::SimpleButton* Button(Platform::GameObject& panel, std::string_view name,
                                                    std::string_view text, float anchorX) {
    Platform::GameObject* object = TemplateParts::StretchedChild(panel, name);
    Platform::RectTransform* rect = TemplateParts::RectOf(*object);
    rect->SetAnchorMin({anchorX, 0.1f});
    rect->SetAnchorMax({anchorX + 0.35f, 0.3f});
    object->AddComponent<Platform::UI::Image>()->SetColor(Platform::Color{0.3f, 0.45f, 0.7f, 1});
    TemplateParts::Label(*object, "Label", text, 48);
    return object->AddComponent<ConnectionErrorViewController::SimpleButton>();
}

}  // namespace

void ConnectionErrorViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<ConnectionErrorViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, ConnectionErrorViewController& controller) {
            TemplateParts::ScreenRoot(root);
            root.AddComponent<Platform::UI::GraphicRaycaster>();
            Platform::GameObject* panel = TemplateParts::Panel(root, "Panel", Platform::Color{0.2f, 0.2f, 0.3f, 1});
            TemplateParts::Label(*panel, "Message", "No connection", 60);
            controller.CloseButton_ = Button(*panel, "CloseButton", "Close", 0.1f);
            controller.RetryButton_ = Button(*panel, "RetryButton", "Retry", 0.55f);
        });
}

void ConnectionErrorViewController::Initialize() {
    if (SimpleButton* close = CloseButton_.GetOrNull()) close->Clicked.Add(this, &ConnectionErrorViewController::Back);
    if (SimpleButton* retry = RetryButton_.GetOrNull()) retry->Clicked.Add(this, &ConnectionErrorViewController::Retry);
}

void ConnectionErrorViewController::OnShow() { _retryAction = ViewData(); }

// Back first: a retry that fails again shows this popup anew, which a later back would hide or
// clear away at once.
void ConnectionErrorViewController::Retry() {
    std::function<void()> retryAction = _retryAction;
    Back();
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
