#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"

#include <string>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/utilities/engine/RectTransformUtilities.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/render/Font.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::UI::ViewControllers::MainMenu {

namespace {
using Kivo::Core::Utilities::Engine::RectTransformUtilities;

Platform::RectTransform* RectOf(Platform::GameObject& object) {
    return static_cast<Platform::RectTransform*>(object.GetTransform());
}

Platform::GameObject* Child(Platform::GameObject& parent, const char* name) {
    Platform::GameObject* child = Platform::GameObject::CreateUI(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    RectTransformUtilities::Stretch(*RectOf(*child));
    return child;
}
}  // namespace

void MainMenuViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<MainMenuViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, MainMenuViewController&) {
            RectTransformUtilities::Stretch(*RectOf(root));
            root.AddComponent<Platform::UI::Canvas>();
            root.AddComponent<Platform::UI::CanvasGroup>();
            Child(root, "Background")->AddComponent<Platform::UI::Image>()->SetColor(Platform::Color{0.33f, 0.55f, 0.62f, 1});
            auto* title = Child(root, "Title")->AddComponent<Platform::UI::Text>();
            title->SetFont(&Platform::Font::Default());
            title->SetFontSize(96);
            title->SetAlignment(Platform::TextAnchor::MiddleCenter);
            title->SetColor(Platform::Color{1, 1, 1, 1});
            title->SetText("Spyglade");
        });
}

void MainMenuViewController::PlayHomeAnimation() { Kivo::Core::Logging::KivoLogger::Info("MainMenu: home animation"); }

}  // namespace ZuvodoRazidav::UI::ViewControllers::MainMenu
