/*
 * Builds the common pieces of the UI in code, from bare screen roots up to buttons, counters and
 * input fields. Each piece made under a parent starts from StretchedChild, which fills the parent,
 * or from AnchoredChild, which has a fixed size at one point, and text goes through Label.
 * Localized pieces are built with an empty text and get their key afterwards. Objects are parented
 * before their components are added, so on a live tree a component can wake as it is added, before
 * its settings are made. No state is kept between calls.
 */
#include "game/ui/common/TemplateParts.h"

#include <string>

#include "game/ui/common/ButtonFeedback.h"
#include "game/ui/common/OverlayView.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "kivo/core/tools/CompositeRichText.h"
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
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::UI::Common {

namespace {
using Kivo::Core::Utilities::Engine::RectTransformUtilities;

// Anchor and pivot both at one point of the parent, so size grows away from it.
void Pin(Platform::RectTransform& rect, Platform::Vector2 anchor, Platform::Vector2 size) {
    // The two anchors coincide, so the size delta is the full size. Anchor {1, 1} with size {100,
    // 100} hangs a square from the parent's top right corner, reaching left and down.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
}
}  // namespace

// The cast is not checked: the object must be a UI one, whose transform is a RectTransform.
Platform::RectTransform* TemplateParts::RectOf(Platform::GameObject& object) {
    return static_cast<Platform::RectTransform*>(object.GetTransform());
}

// The root gets its own canvas and a canvas group, through which the whole screen can be faded or
// made inert at once. The components are added without a look for existing ones, so this belongs
// to a fresh root, once.
void TemplateParts::ScreenRoot(Platform::GameObject& root) {
    RectTransformUtilities::Stretch(*RectOf(root));
    root.AddComponent<Platform::UI::Canvas>();
    root.AddComponent<Platform::UI::CanvasGroup>();
}

void TemplateParts::InteractiveScreenRoot(Platform::GameObject& root) {
    ScreenRoot(root);
    // A raycaster serves the graphics of the canvas on its own object, so a screen with its own
    // canvas needs its own raycaster to receive clicks. ScreenRoot has to run first to put that
    // canvas there.
    root.AddComponent<Platform::UI::GraphicRaycaster>();
}

Platform::GameObject* TemplateParts::StretchedChild(Platform::GameObject& parent, std::string_view name) {
    Platform::GameObject* child = Platform::GameObject::CreateUI(std::string(name));
    // Passing false keeps the child's local values instead of its place in the world, so it takes
    // on the parent's scale; Stretch then fits it to the parent's rectangle.
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    RectTransformUtilities::Stretch(*RectOf(*child));
    return child;
}

Platform::GameObject* TemplateParts::Panel(Platform::GameObject& parent, std::string_view name, Platform::Color color) {
    // Siblings are drawn in order, so a panel meant as a background has to be added before what
    // should appear on it.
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
    // Waking happened inside AddComponent, when there was no key yet, so the text has to be
    // refreshed once the key is set.
    localized->Refresh();
}

}  // namespace

Platform::GameObject* TemplateParts::LocalizedLabel(Platform::GameObject& parent, std::string_view name,
                                                    std::string_view key, int fontSize) {
    // The label is made first so that its text component is already on the object when the
    // localizing one is added.
    Platform::GameObject* label = Label(parent, name, "", fontSize);
    SetLocalizedKey(*label, key);
    return label;
}

Platform::GameObject* TemplateParts::Label(Platform::GameObject& parent, std::string_view name, std::string_view text,
                                           int fontSize) {
    // The text fills its parent and is centred in it, so the parent's size sets its bounds.
    // Callers that want another colour or style change the Text of the returned object afterwards,
    // as GameTitle and TextField do.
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
    // The outer object carries the place and size, and the label inside fills it. The outer one is
    // returned, so moving it moves the text too.
    Platform::GameObject* title = AnchoredChild(parent, "Title", anchor, size);
    auto* text = Label(*title, "Label", GameName, fontSize)->GetComponent<Platform::UI::Text>();
    text->SetFontStyle(Platform::FontStyle::Bold);
    // The title is only for show; as a raycast target it would catch clicks meant for graphics
    // behind it.
    text->SetRaycastTarget(false);
    text->SetUnderlay(Platform::TextUnderlay{{0, 0, 0, 0.45f}, {0, -8}, 0.6f});
    return title;
}

// Anchor and pivot share one point, so the position is the gap between that point on the child and
// the same point on the parent. With anchor {1, 1} and position {-20, -20} the child's top right
// corner lies 20 to the left of the parent's and 20 below it.
Platform::GameObject* TemplateParts::AnchoredChild(Platform::GameObject& parent, std::string_view name,
                                                   Platform::Vector2 anchor, Platform::Vector2 size, Platform::Vector2 position) {
    Platform::GameObject* child = Platform::GameObject::CreateUI(std::string(name));
    Platform::RectTransform* rect = RectOf(*child);
    rect->SetParent(parent.GetTransform(), false);
    Pin(*rect, anchor, size);
    rect->SetAnchoredPosition(position);
    return child;
}

// Unlike a screen root, a card keeps a fixed size and stands on the middle of its parent's bottom
// edge: a size of {600, 300} reaches 300 to either side and 300 up. The anchored position is left
// as it is, for the caller to set.
void TemplateParts::CardRoot(Platform::GameObject& root, Platform::Vector2 size, Platform::Color color) {
    Pin(*RectOf(root), {0.5f, 0}, size);
    root.AddComponent<Platform::UI::Image>()->SetColor(color);
}

Kivo::Core::EngineUIReplacements::SimpleButton* TemplateParts::Button(Platform::GameObject& parent, std::string_view name,
                                                                      Platform::Vector2 anchor, Platform::Vector2 size,
                                                                      Platform::Vector2 position, Platform::Color color,
                                                                      std::string_view text, int fontSize) {
    Platform::GameObject* object = AnchoredChild(parent, name, anchor, size, position);
    auto* image = object->AddComponent<Platform::UI::Image>();
    image->SetColor(color);
    auto* button = object->AddComponent<Kivo::Core::EngineUIReplacements::SimpleButton>();
    // The image is made before the button because the button needs it as its target graphic.
    button->SetTargetGraphic(image);
    object->AddComponent<ButtonFeedback>();
    // The label has to stay the first child: LocalizedButton finds it through GetChild(0) and
    // would put the key on whatever stood there instead.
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

Kivo::Core::EngineUIReplacements::SimpleButton* TemplateParts::CloseButton(Platform::GameObject& parent) {
    // The empty braces make a default CloseButtonLook, so the defaults of that type decide the
    // name, place, size and colour.
    return CloseButton(parent, {});
}

Kivo::Core::EngineUIReplacements::SimpleButton* TemplateParts::CloseButton(Platform::GameObject& parent,
                                                                           const CloseButtonLook& look) {
    // The "X" is plain text and not a key, so it stays the same in every language.
    return Button(parent, look.name, look.anchor, look.size, look.position, look.color, "X", look.fontSize);
}

OverlayView* TemplateParts::DimmedOverlay(Platform::GameObject& parent) {
    Platform::GameObject* object = StretchedChild(parent, "Overlay");
    auto* overlay = object->AddComponent<OverlayView>();
    // The dimming panel is black at 60 percent opacity and stretched over the overlay. It starts
    // inactive, so nothing is darkened until the background is switched on, and the overlay is
    // given the pointer to it.
    Platform::GameObject* dim = Panel(*object, "Background", {0, 0, 0, 0.6f});
    dim->SetActive(false);
    overlay->SetBackground(dim);
    return overlay;
}

Kivo::Core::Tools::CompositeRichText* TemplateParts::RichText(Platform::GameObject& parent, std::string_view name,
                                                              Platform::Vector2 anchor, Platform::Vector2 size,
                                                              Platform::Vector2 position, int fontSize) {
    Platform::GameObject* holder = AnchoredChild(parent, name, anchor, size, position);
    Label(*holder, "Label", "", fontSize);
    auto* text = holder->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    // OnValidate is a callback that the editor normally raises; in a tree built by code it has to
    // be called by hand, here once the label child is in place.
    text->OnValidate();
    return text;
}

ViewControllers::Coin::CoinCountView* TemplateParts::CoinCounter(Platform::GameObject& parent, Platform::Vector2 anchor,
                                                                 Platform::Vector2 position) {
    Platform::GameObject* coins = AnchoredChild(parent, "CoinCounter", anchor, {320, 110}, position);
    coins->AddComponent<Platform::UI::Image>()->SetColor(LabelPlate);
    // The count reads "0" until a value is written to it. The label comes before the composite
    // text and its OnValidate, the same order as in RichText.
    Label(*coins, "Count", "0", 60);
    auto* text = coins->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    text->OnValidate();
    auto* view = coins->AddComponent<ViewControllers::Coin::CoinCountView>();
    // On a live tree the view has already woken without its text, so the text is handed over right
    // after the view is added.
    view->SetCoinText(text);
    return view;
}

Platform::UI::InputField* TemplateParts::TextField(Platform::GameObject& parent, std::string_view name,
                                                  std::string_view placeholderKey, Platform::Vector2 anchor,
                                                  Platform::Vector2 size, Platform::Vector2 position) {
    Platform::GameObject* box = AnchoredChild(parent, name, anchor, size, position);
    auto* background = box->AddComponent<Platform::UI::Image>();
    background->SetColor({0.95f, 0.95f, 0.98f, 1});
    auto* field = box->AddComponent<Platform::UI::InputField>();
    field->SetTargetGraphic(background);
    // Text and placeholder both fill the box and lie over each other; the field shows the
    // placeholder while the text is empty.
    auto* text = Label(*box, "Text", "", 44)->GetComponent<Platform::UI::Text>();
    // Label makes its text white, which would hardly show on the nearly white box, so both texts
    // get darker colours.
    text->SetColor({0.1f, 0.1f, 0.15f, 1});
    // With both texts out of raycasting, a click anywhere in the box lands on the background, on
    // the same object as the field.
    text->SetRaycastTarget(false);
    auto* placeholder = LocalizedLabel(*box, "Placeholder", placeholderKey, 44)->GetComponent<Platform::UI::Text>();
    placeholder->SetColor({0.5f, 0.5f, 0.55f, 1});
    placeholder->SetRaycastTarget(false);
    // The field comes before its two texts, so it is linked to them only here, once both exist.
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    return field;
}

}  // namespace ZuvodoRazidav::UI::Common
