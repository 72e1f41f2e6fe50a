/*
 * Builds two strips of UI objects in code and offers each builder to the prefab library under its
 * fixed name, unless a template of that name is found there first. Both builders work alike: they
 * pin the root to the bottom edge, add the strip's component, create the child objects under it
 * and write pointers to them into the component's fields. The small helpers keep the shared steps
 * in one place, so a new child normally goes through Child, then Stretch or its own anchors, then
 * Fill or Line. What starts hidden is switched off after the wiring is done.
 */
#include "sdk/monetization/BottomAreaTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "platform/object/Exceptions.h"
#include "platform/render/Color.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/core/internal/SdkTemplates.h"
#include "sdk/monetization/BannerArea.h"
#include "sdk/monetization/NoConnectionHardBanner.h"
#include "sdk/monetization/PenaltySkin.h"
#include "sdk/monetization/SafeArea.h"

namespace Velmo::Ostrel::Monetization {

namespace {

using Core::Internal::SdkTemplates;

constexpr Platform::Color SoftColor{0.96f, 0.72f, 0.16f, 1};
// The size comes from the header's count, which also bounds the loop in BuildSafeArea. Raising
// that count needs a further color here.
constexpr std::array<Platform::Color, BottomAreaTemplates::HardBannerPictureCount> HardColors{
    Platform::Color{0.78f, 0.07f, 0.07f, 1}, Platform::Color{0.60f, 0.03f, 0.05f, 1},
    Platform::Color{0.90f, 0.22f, 0.10f, 1}};

// Needs an object whose transform is a RectTransform and throws for another kind, so a builder run
// on a plain scene object stops at its first step, before a component is added.
Platform::RectTransform& Rect(Platform::GameObject& object) {
    auto* rect = dynamic_cast<Platform::RectTransform*>(object.GetTransform());
    if (!rect) throw Platform::InvalidOperationException("A bottom strip is built on a UI object.");
    return *rect;
}

// Along the bottom edge, across the full width, no height yet.
void AlongTheBottom(Platform::GameObject& object) {
    Platform::RectTransform& rect = Rect(object);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 0});
    rect.SetPivot({0.5f, 0});
    // Both offsets are zero relative to the anchors set above, so the rectangle shrinks to the
    // line between them: full width, zero height. The pivot at the bottom lets a height given
    // later grow upwards.
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

Platform::GameObject& Child(Platform::GameObject& parent, const std::string& name) {
    Platform::GameObject* child = Platform::GameObject::CreateUI(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return *child;
}

Platform::UI::Image& Fill(Platform::GameObject& object, const Platform::Color& color) {
    auto* image = object.AddComponent<Platform::UI::Image>();
    image->SetColor(color);
    // Images and texts made here ignore touches, so a strip does not take input by itself. A part
    // that must be pressed turns this on again, as the close button does.
    image->SetRaycastTarget(false);
    return *image;
}

// The text gets its own child, stretched over the parent, so it follows the parent's size and can
// share an object tree with the parent's image.
void Line(Platform::GameObject& parent, std::string_view text, const Platform::Color& color) {
    Platform::GameObject& line = Child(parent, "Text");
    SdkTemplates::Stretch(line);
    auto* label = line.AddComponent<Platform::UI::Text>();
    label->SetFont(&Platform::Font::Default());
    label->SetFontSize(40);
    label->SetColor(color);
    label->SetAlignment(Platform::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    label->SetText(std::string(text));
}

// Paints a 96 x 16 texture in one color and wraps it in a sprite covering all of it. The index
// counts from 0 and the name from 1, so index 0 gives "NoConnectionHardBanner1".
std::shared_ptr<Platform::Sprite> Picture(const Platform::Color& color, int index) {
    constexpr int Width = 96, Height = 16;
    auto texture = std::make_shared<Platform::Texture2D>(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) texture->SetPixel(x, y, color);
    texture->Apply();
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->name = "NoConnectionHardBanner" + std::to_string(index + 1);
    sprite->texture = std::move(texture);
    sprite->rect = Platform::Rect{0, 0, Width, Height};
    return sprite;
}

void BuildSafeArea(Platform::GameObject& root) {
    AlongTheBottom(root);
    auto* safe = root.AddComponent<SafeArea>();
    Platform::GameObject& skinObject = Child(root, "PenaltySkin");
    SdkTemplates::Stretch(skinObject);
    auto* skin = skinObject.AddComponent<PenaltySkin>();
    safe->_penaltySkin = skin;

    Platform::GameObject& soft = Child(skinObject, "SoftBanner");
    SdkTemplates::Stretch(soft);
    Fill(soft, SoftColor);
    Line(soft, BottomAreaTemplates::SoftBannerText, {0.15f, 0.1f, 0.02f, 1});
    skin->_softBanner = &soft;

    Platform::GameObject& hard = Child(skinObject, "HardBanner");
    SdkTemplates::Stretch(hard);
    // The fill is white because the visible color comes from the pictures set below.
    Platform::UI::Image& picture = Fill(hard, {1, 1, 1, 1});
    Line(hard, BottomAreaTemplates::HardBannerText, {1, 1, 1, 1});
    auto* pictures = hard.AddComponent<NoConnectionHardBanner>();
    pictures->_bannerImage = &picture;
    for (int i = 0; i < BottomAreaTemplates::HardBannerPictureCount; ++i)
        pictures->_hardBannerImages.push_back(Picture(HardColors[static_cast<std::size_t>(i)], i));
    // The image is given a plain pointer while the vector holds the shared ownership, so the
    // sprites must stay in the vector as long as the image shows one of them.
    picture.SetSprite(pictures->_hardBannerImages.front().get());
    skin->_hardBanner = &hard;
    // The soft banner is left switched on under the hidden skin, while the hard one is hidden in
    // its own right.
    hard.SetActive(false);
    skinObject.SetActive(false);
}

void BuildBannerArea(Platform::GameObject& root) {
    AlongTheBottom(root);
    auto* area = root.AddComponent<BannerArea>();
    // Alpha 0 makes the strip's background start fully transparent.
    area->_bg = &Fill(root, {0, 0, 0, 0});
    Platform::GameObject& close = Child(root, "CloseButton");
    Platform::RectTransform& rect = Rect(close);
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    // The button's lower right corner meets the strip's upper right corner, so the button stands
    // above the strip. On a strip 100 high it covers heights 100 to 172.
    rect.SetPivot({1, 0});
    rect.SetSizeDelta({72, 72});
    Platform::UI::Image& face = Fill(close, {0.2f, 0.2f, 0.22f, 0.9f});
    // Fill has just turned touches off, so this has to come after it for the button's face to be
    // pressed.
    face.SetRaycastTarget(true);
    auto* button = close.AddComponent<Platform::UI::Button>();
    button->SetTargetGraphic(&face);
    Line(close, "X", {1, 1, 1, 1});
    area->_closeButtonObj = &close;
    area->_closeButton = button;
    close.SetActive(false);
}

// The lookup comes first, so repeated calls leave a template that is already found in place.
void RegisterIfMissing(std::string_view name, Platform::Prefab::Builder builder) {
    if (Platform::PrefabLibrary::Find(name)) return;
    Platform::PrefabLibrary::Register(std::string(name), std::move(builder), Platform::Prefab::Root::UI);
}

}  // namespace

void BottomAreaTemplates::RegisterMissing() {
    // The names are checked one by one, so an app that brings only one of the templates still gets
    // the other from here.
    RegisterIfMissing(SafeAreaName, &BuildSafeArea);
    RegisterIfMissing(BannerAreaName, &BuildBannerArea);
}

}  // namespace Velmo::Ostrel::Monetization
