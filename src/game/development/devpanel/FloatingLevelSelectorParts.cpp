/*
 * Makes the basic UI objects of the bar and its list and places them by anchors. Button gives an
 * object of fixed size, and Label adds a text child that stretches with it, so a caller makes the
 * button first and passes its object to Label.
 */
#include "game/development/devpanel/FloatingLevelSelectorParts.h"

#include <string>

#include "platform/render/Font.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::Development::DevPanel {

void FloatingLevelSelectorParts::PinTopCentre(Platform::RectTransform& rect, float below, Platform::Vector2 size) {
    rect.SetAnchorMin({0.5f, 1});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetPivot({0.5f, 1});
    // Y points up, so a positive distance below the edge becomes negative: 100 puts the top edge
    // at -100.
    rect.SetAnchoredPosition({0, -below});
    // Both anchors are the same point, so the size delta is the full size.
    rect.SetSizeDelta(size);
}

Platform::UI::Button* FloatingLevelSelectorParts::Button(Platform::GameObject& parent, std::string_view name,
                                                         Platform::Vector2 size, Platform::Color color) {
    Platform::GameObject* object = Platform::GameObject::CreateUI(std::string(name));
    auto* rect = static_cast<Platform::RectTransform*>(object->GetTransform());
    rect->SetParent(parent.GetTransform(), false);
    rect->SetSizeDelta(size);
    auto* image = object->AddComponent<Platform::UI::Image>();
    image->SetColor(color);
    auto* button = object->AddComponent<Platform::UI::Button>();
    // The button's state colours are applied to this image.
    button->SetTargetGraphic(image);
    return button;
}

Platform::UI::Text* FloatingLevelSelectorParts::Label(Platform::GameObject& parent, std::string_view text,
                                                      const Platform::Font* font, int fontSize, int minSize,
                                                      Platform::TextAnchor alignment, float padding) {
    Platform::GameObject* object = Platform::GameObject::CreateUI("Text");
    auto* rect = static_cast<Platform::RectTransform*>(object->GetTransform());
    rect->SetParent(parent.GetTransform(), false);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // Offsets are measured from the stretched anchors: padding 20 leaves the label 40 narrower
    // than its parent.
    rect->SetOffsetMin({padding, 0});
    rect->SetOffsetMax({-padding, 0});
    auto* label = object->AddComponent<Platform::UI::Text>();
    label->SetFont(font ? font : &Platform::Font::Default());
    label->SetFontSize(fontSize);
    // The centre label passes 36 and 12 and shrinks for long names; 0 keeps the size fixed.
    if (minSize > 0) {
        label->SetResizeTextForBestFit(true);
        label->SetResizeTextMinSize(minSize);
        label->SetResizeTextMaxSize(fontSize);
    }
    label->SetAlignment(alignment);
    label->SetColor(Platform::Color{1, 1, 1, 1});
    // Lets presses through to the button's image behind the text.
    label->SetRaycastTarget(false);
    label->SetText(std::string(text));
    return label;
}

}  // namespace ZuvodoRazidav::Development::DevPanel
