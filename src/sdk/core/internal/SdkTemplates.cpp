/*
 * Builds the SDK's own screens in code and registers them as prefabs under fixed names.
 * RegisterMissing hands each builder to the PrefabLibrary, which runs it on an empty root object;
 * the builder then adds children, graphics and components to that root. The small helpers (Fill,
 * Child, Label, FilledButton) do the repeated work, and the public methods of SdkTemplates pass
 * through to them so that other template sets can build in the same way. A name that already has a
 * prefab is left alone.
 */
#include "sdk/core/internal/SdkTemplates.h"

#include <string>

#include "platform/render/Color.h"
#include "platform/render/Font.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TemplateLayout.h"
#include "platform/ui/Text.h"
#include "platform/vendors/makerstore/MakerStore.h"
#include "sdk/admin/AdminTemplates.h"
#include "sdk/admin/ScreenShotButton.h"
#include "sdk/core/tools/ArcadePromotion.h"
#include "sdk/core/tools/ForceUpdatePanel.h"
#include "sdk/iap/internal/LoadingIndicator.h"
#include "sdk/monetization/BottomAreaTemplates.h"
#include "sdk/privacy/PrivacyTemplates.h"
#include "sdk/support/SupportTemplates.h"

namespace Velmo::Ostrel::Core::Internal {

namespace {

using Platform::UI::TemplateLayout;

Platform::RectTransform& Rect(Platform::GameObject& root) { return TemplateLayout::Rect(root); }

// Adds a new Image at each call, so it is meant for an object that has no graphic yet. The
// reference stays valid as long as the object keeps the component.
Platform::UI::Image& Fill(Platform::GameObject& root, const Platform::Color& color) {
    auto* image = root.AddComponent<Platform::UI::Image>();
    image->SetColor(color);
    return *image;
}

void BuildCanvas(Platform::GameObject& root) {
    auto* canvas = root.AddComponent<Platform::UI::Canvas>();
    canvas->SetRenderMode(Platform::UI::RenderMode::ScreenSpaceOverlay);
    // One fixed order for the SDK's canvas; among overlay canvases the higher order is drawn on
    // top.
    canvas->SetSortingOrder(SdkTemplates::CanvasSortingOrder);
    auto* scaler = root.AddComponent<Platform::UI::CanvasScaler>();
    scaler->SetUiScaleMode(Platform::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Sizes under this canvas count in units of a 1080 by 1920 screen: on a screen of 2160 by 3840
    // the scale is 2, and a panel 900 units wide covers 1800 pixels.
    scaler->SetReferenceResolution({1080, 1920});
    // Without a raycaster the buttons under this canvas would receive no presses.
    root.AddComponent<Platform::UI::GraphicRaycaster>();
}

Platform::GameObject& Child(Platform::GameObject& parent, const std::string& name) {
    return TemplateLayout::AddChild(parent, name);
}

// A dim over everything with the spinner in the middle: a white arm from the centre up, turned by
// the spinner in 30-degree steps.
void BuildLoadingBlocker(Platform::GameObject& root) {
    SdkTemplates::Stretch(root);
    // The dim is a raycast target so that it takes the presses meant for what lies below it.
    Fill(root, {0, 0, 0, 0.5f}).SetRaycastTarget(true);
    Platform::GameObject& spinner = Child(root, "Spinner");
    SdkTemplates::Place(spinner, {0.5f, 0.5f}, {200, 200});
    spinner.AddComponent<IAP::Internal::LoadingIndicator>();
    Platform::GameObject& arm = Child(spinner, "Arm");
    Platform::RectTransform& rect = Rect(arm);
    // Both anchors at the same point make the size delta the arm's actual size, 28 by 100,
    // whatever the size of the spinner.
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    // The pivot at the bottom middle puts the arm's lower end on the spinner's centre. Its 100
    // units then reach the top edge of the 200-unit square, and turning the spinner swings the arm
    // round that centre.
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({28, 100});
    Fill(arm, {1, 1, 1, 1}).SetRaycastTarget(false);
    // The prefab stays inactive, so a copy shows nothing until its user activates it.
    root.SetActive(false);
}

// Placed at the bottom right by its component, which colours it by the transparent mode.
void BuildScreenShotButton(Platform::GameObject& root) {
    SdkTemplates::Place(root, {1, 0}, {120, 120});
    Fill(root, {1, 1, 1, 0.6f});
    root.AddComponent<Admin::ScreenShotButton>();
}

// Gives the object a centred text in the default font. The size is in the canvas's units, and the
// text is drawn inside the object's own rectangle, so the caller lays that out with Place or
// Stretch.
Platform::UI::Text& Label(Platform::GameObject& object, std::string text, int size, const Platform::Color& color) {
    auto* label = object.AddComponent<Platform::UI::Text>();
    label->SetFont(&Platform::Font::Default());
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(Platform::TextAnchor::MiddleCenter);
    // The text takes no presses itself; they go to the graphic behind it, such as a button's face.
    label->SetRaycastTarget(false);
    label->SetText(std::move(text));
    return *label;
}

// Over the whole screen, so the game takes no press while the update is asked for.
void BuildForceUpdateImmediate(Platform::GameObject& root) {
    SdkTemplates::Stretch(root);
    Fill(root, {0.05f, 0.07f, 0.1f, 0.92f}).SetRaycastTarget(true);
    Platform::GameObject& panel = Child(root, "Panel");
    // The anchor is a fraction of the parent and the size is in units, so the panel stays in the
    // middle on any screen shape.
    SdkTemplates::Place(panel, {0.5f, 0.5f}, {900, 640});
    Fill(panel, {0.96f, 0.96f, 0.98f, 1});
    Platform::GameObject& message = Child(panel, "Message");
    // Anchors here are fractions of the panel: 0.72 of its height of 640 is about 461 units up,
    // while the button's 0.2 is 128 units up, which keeps the message above the button.
    SdkTemplates::Place(message, {0.5f, 0.72f}, {800, 300});
    Label(message, std::string(SdkTemplates::ForceUpdateMessage), 44, {0.13f, 0.14f, 0.17f, 1});
    Platform::GameObject& updateButton = Child(panel, "UpdateButton");
    SdkTemplates::Place(updateButton, {0.5f, 0.2f}, {560, 150});
    Platform::UI::Image& face = Fill(updateButton, {0.18f, 0.62f, 0.33f, 1});
    auto* button = updateButton.AddComponent<Platform::UI::Button>();
    // The face is the graphic the button tints when its state changes, so it has to exist before
    // this call.
    button->SetTargetGraphic(&face);
    Platform::GameObject& caption = Child(updateButton, "Label");
    SdkTemplates::Stretch(caption);
    Label(caption, "Update", 56, {1, 1, 1, 1});
    // Added when the whole tree stands, since the component needs the finished button.
    root.AddComponent<Tools::ForceUpdatePanel>()->SetUpdateButton(button);
}

// Makes a pressable object out of a plain one: a coloured face, the button that tints it and a
// white caption. The caller places the object itself; only the caption's layout is done here.
Platform::UI::Button& FilledButton(Platform::GameObject& object, const Platform::Color& color, std::string caption,
                                   int size) {
    Platform::UI::Image& face = Fill(object, color);
    auto* button = object.AddComponent<Platform::UI::Button>();
    button->SetTargetGraphic(&face);
    // The caption gets a child of its own because the object already carries the face as its
    // graphic. Stretched over the button, it stays centred at any button size.
    Platform::GameObject& label = Child(object, "Label");
    SdkTemplates::Stretch(label);
    Label(label, std::move(caption), size, {1, 1, 1, 1});
    return *button;
}

// A veil over the game with a card: the edition's name, a line about it, "Play now" and a close
// button at the card's top right. Its component is added last, with the tree built inactive, so
// that it starts with both buttons.
void BuildArcadePromotionPopup(Platform::GameObject& root) {
    root.SetActive(false);
    SdkTemplates::Stretch(root);
    // As a raycast target the veil keeps presses outside the card from reaching the game.
    Fill(root, {0.02f, 0.02f, 0.06f, 0.8f}).SetRaycastTarget(true);
    Platform::GameObject& card = Child(root, "Card");
    SdkTemplates::Place(card, {0.5f, 0.5f}, {900, 1000});
    Fill(card, {0.24f, 0.12f, 0.45f, 1});
    Platform::GameObject& title = Child(card, "Title");
    SdkTemplates::Place(title, {0.5f, 0.8f}, {800, 160});
    Label(title, "Spyglade Arcade", 76, {1, 0.85f, 0.3f, 1});
    Platform::GameObject& message = Child(card, "Message");
    SdkTemplates::Place(message, {0.5f, 0.55f}, {800, 260});
    Label(message, "Every level, no ads. Play the Arcade edition now.", 44, {1, 1, 1, 1});
    Platform::GameObject& play = Child(card, "PlayNowButton");
    SdkTemplates::Place(play, {0.5f, 0.15f}, {600, 160});
    Platform::UI::Button& playButton = FilledButton(play, {0.18f, 0.62f, 0.33f, 1}, "Play now", 60);
    Platform::GameObject& close = Child(card, "CloseButton");
    SdkTemplates::Place(close, {1, 1}, {120, 120});
    Platform::UI::Button& closeButton = FilledButton(close, {0.75f, 0.2f, 0.25f, 1}, "X", 60);
    auto* promotion = root.AddComponent<Tools::ArcadePromotion>();
    // The component gets plain pointers to buttons in its own tree, so they live as long as the
    // popup does.
    promotion->_playNowButton = &playButton;
    promotion->_closeButton = &closeButton;
    root.SetActive(true);
}

// Registers the builder only when the name is free. The root kind is UI by default, because the
// builders here lay their root out as a rectangle or make it a canvas; a template without any
// layout asks for Object.
void RegisterIfMissing(std::string_view name, Platform::Prefab::Builder builder,
                       Platform::Prefab::Root root = Platform::Prefab::Root::UI) {
    // A prefab registered earlier wins, so a project can put its own design under the same name,
    // provided it does so before RegisterMissing runs.
    if (Platform::PrefabLibrary::Find(name)) return;
    Platform::PrefabLibrary::Register(std::string(name), std::move(builder), root);
}

// The phone maker's purchase SDK's host: a plain object with the SDK on it.
void BuildSamsungIAP(Platform::GameObject& root) { root.AddComponent<Platform::Vendors::MakerStore>(); }

}  // namespace

void SdkTemplates::Stretch(Platform::GameObject& object) { TemplateLayout::Stretch(object); }

// The anchor is a fraction of the parent, from {0, 0} at the bottom left to {1, 1} at the top
// right; the size is in canvas units and does not follow the parent.
void SdkTemplates::Place(Platform::GameObject& object, Platform::Vector2 anchor, Platform::Vector2 size) {
    TemplateLayout::Place(object, anchor, size);
}

Platform::GameObject& SdkTemplates::AddChild(Platform::GameObject& parent, const std::string& name) {
    return Child(parent, name);
}
Platform::UI::Image& SdkTemplates::AddFill(Platform::GameObject& object, const Platform::Color& color) {
    return Fill(object, color);
}
Platform::UI::Text& SdkTemplates::AddLabel(Platform::GameObject& object, std::string text, int size,
                                           const Platform::Color& color) {
    return Label(object, std::move(text), size, color);
}
Platform::UI::Button& SdkTemplates::AddButton(Platform::GameObject& object, const Platform::Color& color,
                                              std::string caption, int size) {
    return FilledButton(object, color, std::move(caption), size);
}

// Calling it again does not replace the templates built here, as their names are then taken. The
// other template sets register their own prefabs through their own RegisterMissing.
void SdkTemplates::RegisterMissing() {
    RegisterIfMissing(CanvasName, &BuildCanvas);
    RegisterIfMissing(LoadingBlockerName, &BuildLoadingBlocker);
    Admin::AdminTemplates::RegisterMissing();
    RegisterIfMissing(ScreenShotButtonName, &BuildScreenShotButton);
    RegisterIfMissing(ForceUpdateImmediateName, &BuildForceUpdateImmediate);
    // The one template here that draws nothing, hence the plain object root.
    RegisterIfMissing(SamsungIAPName, &BuildSamsungIAP, Platform::Prefab::Root::Object);
    RegisterIfMissing(ArcadePromotionPopupName, &BuildArcadePromotionPopup);
    Tools::Support::SupportTemplates::RegisterMissing();
    Privacy::PrivacyTemplates::RegisterMissing();
    Monetization::BottomAreaTemplates::RegisterMissing();
}

}  // namespace Velmo::Ostrel::Core::Internal
