/*
 * Shows the arena's coming-soon popup and registers the template it is built from. The template's
 * builder creates the panel and stores its buttons and round text in the popup's references;
 * Initialize then connects those that are set and writes the number. The buttons and the back key
 * all end in HideSelf.
 */
#include "game/meta/eliterounds/EliteRoundsComingSoonViewController.h"

#include <string>

#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/meta/eliterounds/EliteRoundsTemplates.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

void EliteRoundsComingSoonViewController::Initialize() {
    // The buttons are optional: a template that leaves one out still works with the other.
    for (auto* button : {OkButton_.GetOrNull(), CloseButton_.GetOrNull()})
        if (button) button->Clicked.Add([this] { HideSelf(); });
    // RoundNumber is the stored index plus one, so index 4 shows as 5; this replaces the
    // template's "1".
    if (auto* round = RoundText_.GetOrNull()) round->SetText(std::to_string(EliteRoundsEvent::RoundNumber()));
}

bool EliteRoundsComingSoonViewController::OnBackKey() {
    HideSelf();
    // True whatever state the popup is in, as the key press has been used to hide it.
    return true;
}

void EliteRoundsComingSoonViewController::RegisterTemplate() {
    using UI::Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<EliteRoundsComingSoonViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, EliteRoundsComingSoonViewController& popup) {
            TemplateParts::InteractiveScreenRoot(root);
            Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {900, 800});
            panel->AddComponent<Platform::UI::Image>()->SetColor({0.35f, 0.18f, 0.42f, 1});
            TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 1}, {820, 260}, {0, -40}),
                                          "Label", "elite_arena_coming_soon", 52);
            popup.RoundText_ = EliteRoundsTemplates::TextPanel(*panel, "Round", {0.5f, 0.5f}, {300, 140}, {0, 20},
                                                               {0.85f, 0.6f, 0.15f, 1}, "1", 80);
            popup.OkButton_ = TemplateParts::Button(*panel, "OkButton", {0.5f, 0}, {360, 130}, {0, 60},
                                                    Platform::Color{0.2f, 0.6f, 0.3f, 1}, "OK", 56);
            popup.CloseButton_ = TemplateParts::CloseButton(*panel);
        });
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
