/*
 * Builds the pieces of the race's screens in code, each as children of the object the caller
 * passes in. The pointers returned belong to components on those new objects, so callers keep them
 * in references and do not delete them. Text is the base for the countdown's time line and for
 * lines in other screens.
 */
#include "game/ui/viewcontrollers/cityrush/CityRushPopupTemplates.h"

#include <string>

#include "game/ui/common/ButtonTooltip.h"
#include "game/ui/common/Clock.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/rewards/RewardIcon.h"
#include "game/ui/viewcontrollers/rewards/RewardTooltip.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

using Common::TemplateParts;

// The message popup has no button of its own; how it closes is up to the controller it is built
// for. Title and message sit in separate boxes on the panel, each holding a localized label.
void CityRushPopupTemplates::BuildMessagePopup(Platform::GameObject& root, std::string_view messageKey,
                                               std::string_view titleKey) {
    TemplateParts::ScreenRoot(root);
    Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {900, 700});
    panel->AddComponent<Platform::UI::Image>()->SetColor({0.16f, 0.3f, 0.22f, 1});
    TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 1}, {860, 140}, {0, -40}),
                                  "Label", titleKey, 72);
    TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Message", {0.5f, 0.5f}, {820, 360}, {0, -40}),
                                  "Label", messageKey, 44);
}

// Starts with an empty string, so nothing shows until the caller or a component such as the clock
// sets the text.
Kivo::Core::Tools::CompositeRichText* CityRushPopupTemplates::Text(Platform::GameObject& parent, std::string_view name,
                                                                   int fontSize) {
    auto* text = TemplateParts::Label(parent, name, "", fontSize)->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    text->OnValidate();
    return text;
}

// The y offset counts from parent's top edge with up as positive: the start screen's -170 puts the
// box below that edge.
Common::Clock* CityRushPopupTemplates::Countdown(Platform::GameObject& parent, float y) {
    Platform::GameObject* box = TemplateParts::AnchoredChild(parent, "Clock", {0.5f, 1}, {400, 70}, {0, y});
    box->AddComponent<Platform::UI::Image>()->SetColor({0.1f, 0.1f, 0.14f, 0.8f});
    auto* clock = box->AddComponent<Common::Clock>();
    // The clock writes its time into this line, so the text has to be handed over before a timer
    // is started.
    clock->SetTimeText(Text(*box, "Time", 40));
    return clock;
}

// One object carries the background, the canvas group, the bubble and the tooltip, and a child box
// takes the icons. The positive y offset of 150 is what lifts it over the top edge of parent.
Rewards::RewardTooltip* CityRushPopupTemplates::RewardTooltip(Platform::GameObject& parent) {
    Platform::GameObject* object = TemplateParts::AnchoredChild(parent, "RewardTooltip", {0.5f, 1}, {360, 140}, {0, 150});
    object->AddComponent<Platform::UI::Image>()->SetColor({0.95f, 0.95f, 0.9f, 1});
    auto* group = object->AddComponent<Platform::UI::CanvasGroup>();
    Platform::GameObject* rewards = TemplateParts::AnchoredChild(*object, "Rewards", {0.5f, 0.5f}, {330, 110});
    // Hidden before the tooltip and bubble are added, so it starts closed and a first tap on the
    // chest counts as opening it.
    object->SetActive(false);
    auto* tooltip = object->AddComponent<Rewards::RewardTooltip>();
    auto* bubble = object->AddComponent<Common::ButtonTooltip>();
    // The parts are wired from the inside out: the bubble gets the canvas group, then the tooltip
    // gets the bubble, the icon container and the icon template.
    bubble->SetCanvasGroup(group);
    tooltip->SetButtonTooltip(bubble);
    tooltip->SetRewardContainer(TemplateParts::RectOf(*rewards));
    tooltip->SetTooltipRewardTemplate(Kivo::Core::Types::Template<Rewards::RewardIcon>(Rewards::RewardIcon::MakeTemplate()));
    return tooltip;
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
