#include "game/ui/common/TemplateParts.h"


#include <string>

#include "game/ui/common/ButtonFeedback.h"
#include "game/ui/common/OverlayView.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/utilities/engine/RectTransformUtilities.h"
#include "kivo/systems/localization/components/LocalizedRichText.h"
#include "platform/render/Font.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::UI::Common {

namespace {
using Kivo::Core::Utilities::Engine::RectTransformUtilities;
}

Platform::RectTransform* TemplateParts::RectOf(Platform::GameObject& object) {
    return static_cast<Platform::RectTransform*>(object.GetTransform());
}

void TemplateParts::ScreenRoot(Platform::GameObject& root) {
    RectTransformUtilities::Stretch(*RectOf(root));
    root.AddComponent<Platform::UI::Canvas>();
    root.AddComponent<Platform::UI::CanvasGroup>();
}

void TemplateParts::InteractiveScreenRoot(Platform::GameObject& root) {
    ScreenRoot(root);
    root.AddComponent<Platform::UI::GraphicRaycaster>();
}

Platform::GameObject* TemplateParts::StretchedChild(Platform::GameObject& parent, std::string_view name) {
    Platform::GameObject* child = Platform::GameObject::CreateUI(std::string(name));
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    RectTransformUtilities::Stretch(*RectOf(*child));
    return child;
}

Platform::GameObject* TemplateParts::Panel(Platform::GameObject& parent, std::string_view name, Platform::Color color) {
    Platform::GameObject* panel = StretchedChild(parent, name);
    panel->AddComponent<Platform::UI::Image>()->SetColor(color);
    return panel;
}

namespace {

// The label's text from now on the key's in the current language; shown at once, as the component
// has already woken on a live tree.
void SetLocalizedKey(Platform::GameObject& label, std::string_view key) {
    auto* localized = label.AddComponent<Kivo::Systems::Localization::Components::LocalizedRichText>();
    localized->SetKey(std::string(key));
    localized->Refresh();
}

}  // namespace

Platform::GameObject* TemplateParts::LocalizedLabel(Platform::GameObject& parent, std::string_view name,
                                                    std::string_view key, int fontSize) {
    Platform::GameObject* label = Label(parent, name, "", fontSize);
    SetLocalizedKey(*label, key);
    return label;
}

Platform::GameObject* TemplateParts::Label(Platform::GameObject& parent, std::string_view name, std::string_view text,
                                           int fontSize) {
    Platform::GameObject* label = StretchedChild(parent, name);
    auto* component = label->AddComponent<Platform::UI::Text>();
    component->SetFont(&Platform::Font::Default());
    component->SetFontSize(fontSize);
    component->SetAlignment(Platform::TextAnchor::MiddleCenter);
    component->SetColor(Platform::Color{1, 1, 1, 1});
    component->SetText(std::string(text));
    return label;
}

Platform::GameObject* TemplateParts::GameTitle(Platform::GameObject& parent, Platform::Vector2 anchor,
                                               Platform::Vector2 size, int fontSize) {
    Platform::GameObject* title = AnchoredChild(parent, "Title", anchor, size);
    auto* text = Label(*title, "Label", GameName, fontSize)->GetComponent<Platform::UI::Text>();
    text->SetFontStyle(Platform::FontStyle::Bold);
    text->SetRaycastTarget(false);
    text->SetUnderlay(Platform::TextUnderlay{{0, 0, 0, 0.45f}, {0, -8}, 0.6f});
    return title;
}

Platform::GameObject* TemplateParts::AnchoredChild(Platform::GameObject& parent, std::string_view name,
                                                   Platform::Vector2 anchor, Platform::Vector2 size, Platform::Vector2 position) {
    Platform::GameObject* child = Platform::GameObject::CreateUI(std::string(name));
    Platform::RectTransform* rect = RectOf(*child);
    rect->SetParent(parent.GetTransform(), false);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return child;
}

Kivo::Core::EngineUIReplacements::SimpleButton* TemplateParts::Button(Platform::GameObject& parent, std::string_view name,
                                                                      Platform::Vector2 anchor, Platform::Vector2 size,
                                                                      Platform::Vector2 position, Platform::Color color,
                                                                      std::string_view text, int fontSize) {
    Platform::GameObject* object = AnchoredChild(parent, name, anchor, size, position);
    auto* image = object->AddComponent<Platform::UI::Image>();
    image->SetColor(color);
    auto* button = object->AddComponent<Kivo::Core::EngineUIReplacements::SimpleButton>();
    button->SetTargetGraphic(image);
    object->AddComponent<ButtonFeedback>();
    Label(*object, "Label", text, fontSize);
    return button;
}

Kivo::Core::EngineUIReplacements::SimpleButton* TemplateParts::LocalizedButton(
    Platform::GameObject& parent, std::string_view name, Platform::Vector2 anchor, Platform::Vector2 size,
    Platform::Vector2 position, Platform::Color color, std::string_view key, int fontSize) {
    Kivo::Core::EngineUIReplacements::SimpleButton* button =
        Button(parent, name, anchor, size, position, color, "", fontSize);
    // The button's label is its only child.
    SetLocalizedKey(*button->GetTransform()->GetChild(0)->GetGameObject(), key);
    return button;
}

OverlayView* TemplateParts::DimmedOverlay(Platform::GameObject& parent) {
    Platform::GameObject* object = StretchedChild(parent, "Overlay");
    auto* overlay = object->AddComponent<OverlayView>();
    Platform::GameObject* dim = Panel(*object, "Background", {0, 0, 0, 0.6f});
    dim->SetActive(false);
    overlay->SetBackground(dim);
    return overlay;
}

}  // namespace ZuvodoRazidav::UI::Common
