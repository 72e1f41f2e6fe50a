/*
 * Builds a panel with a title and two buttons, and leads play, close and the back key to the same
 * HideSelf. The template callback fills in the button references that Initialize later reads, so
 * the template must be built before the handlers are added. Play starts nothing by itself here.
 */
#include "game/ui/viewcontrollers/ComingSoonViewController.h"

#include <string>

#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers {

void ComingSoonViewController::RegisterTemplate() {
    using Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<ComingSoonViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, ComingSoonViewController& popup) {
            TemplateParts::InteractiveScreenRoot(root);
            Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {900, 800});
            panel->AddComponent<Platform::UI::Image>()->SetColor({0.18f, 0.16f, 0.32f, 1});
            TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 0.6f}, {800, 300}),
                                          "Label", "coming_soon", 72);
            // The anchor (0.5, 0) is the middle of the panel's bottom edge, and the last pair of
            // numbers raises the button 60 units from there.
            popup.PlayButton_ = TemplateParts::LocalizedButton(*panel, "PlayButton", {0.5f, 0}, {420, 130}, {0, 60},
                                                               Platform::Color{0.2f, 0.6f, 0.3f, 1}, "main_menu.play", 56);
            popup.CloseButton_ = TemplateParts::CloseButton(*panel);
        });
}

void ComingSoonViewController::Initialize() {
    // A button reference that is empty is skipped, and the other ways out still work.
    if (auto* play = PlayButton_.GetOrNull()) play->Clicked.Add([this] { HideSelf(); });
    if (auto* close = CloseButton_.GetOrNull()) close->Clicked.Add([this] { HideSelf(); });
}

bool ComingSoonViewController::OnBackKey() {
    HideSelf();
    return true;
}

}  // namespace ZuvodoRazidav::UI::ViewControllers
