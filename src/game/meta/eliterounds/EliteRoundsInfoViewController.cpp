/*
 * Builds the explanation popup's objects in code, a coloured panel with a title and a text, and
 * leaves all behaviour to the base class.
 */
#include "game/meta/eliterounds/EliteRoundsInfoViewController.h"

#include <string>

#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

void EliteRoundsInfoViewController::RegisterTemplate() {
    using UI::Common::TemplateParts;
    // The controller parameter is unnamed because the builder has no reference to store in it.
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<EliteRoundsInfoViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, EliteRoundsInfoViewController&) {
            TemplateParts::InteractiveScreenRoot(root);
            Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {900, 1000});
            panel->AddComponent<Platform::UI::Image>()->SetColor({0.2f, 0.3f, 0.5f, 1});
            // The third argument is a localization key, not display text. Each label gets a child
            // of its own, so the size and offset of title and text can be changed separately.
            TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 1}, {820, 160}, {0, -40}),
                                          "Label", "elite_arena_info_title", 64);
            TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Text", {0.5f, 0.5f}, {820, 600}, {0, -40}),
                                          "Label", "elite_arena_info_text", 42);
        });
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
