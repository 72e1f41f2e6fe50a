/*
 * Builds a full-screen overlay out of UI objects and lets callers fill it with panels, labels,
 * buttons and a picture. Open makes the root, sets its canvas, scaler and raycaster, then adds the
 * screen component and the backdrop. Callers place objects with Part or Stretched and give them a
 * look with Panel, Label or Picture; Button does both steps itself. The component owns the rounded
 * sprite and the loaded picture, because the images that show them receive plain pointers. Close
 * hides the root and destroys it.
 */
#include "platform/vendors/VendorScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/object/Exceptions.h"
#include "platform/render/Color32.h"
#include "platform/render/Font.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SortingPlace.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Platform::Vendors {

namespace {

// The rounded sprite: a white square whose corners are quarter circles of this radius, anti-aliased
// by the share of each pixel inside them; nine-sliced, the corners keep their size.
constexpr int CornerRadius = 28;
// Two corners and a strip of 4 pixels between them: 2 × 28 + 4 = 60. The strip is the part that
// nine-slicing stretches.
constexpr int RoundedSide = 2 * CornerRadius + 4;

// The cast is unchecked, so the object's transform must be a RectTransform, as it is for objects
// made by GameObject::CreateUI.
RectTransform& RectOf(GameObject& object) { return *static_cast<RectTransform*>(object.GetTransform()); }

GameObject& Child(GameObject& parent, std::string_view name) {
    GameObject* child = GameObject::CreateUI(std::string(name));
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return *child;
}

// How much of the pixel at (x, y) lies inside the rounded square, from 4 × 4 samples.
float RoundedCoverage(int x, int y) {
    constexpr int Samples = 4;
    // The corner circles have their centres at 28 and 32 on both axes.
    const float inner = CornerRadius, outer = RoundedSide - CornerRadius;
    int inside = 0;
    for (int sy = 0; sy < Samples; ++sy)
        for (int sx = 0; sx < Samples; ++sx) {
            const float px = x + (sx + 0.5f) / Samples, py = y + (sy + 0.5f) / Samples;
            // Clamping finds the nearest point of the inner square from 28 to 32, which near a
            // corner is that corner's circle centre. The sample (0.125, 0.125) clamps to (28, 28),
            // about 39.4 away, so it is outside; (30.125, 0.125) clamps to (30.125, 28), 27.875
            // away, so it is inside and the straight edges stay full.
            const float cx = std::clamp(px, inner, outer), cy = std::clamp(py, inner, outer);
            if (std::hypot(px - cx, py - cy) <= CornerRadius) ++inside;
        }
    // With 16 samples the alpha moves in steps of 1/16: 8 samples inside give 0.5.
    return static_cast<float>(inside) / (Samples * Samples);
}

std::shared_ptr<Sprite> MakeRoundedSprite() {
    auto texture = std::make_shared<Texture2D>(RoundedSide, RoundedSide);
    for (int y = 0; y < RoundedSide; ++y)
        for (int x = 0; x < RoundedSide; ++x)
            texture->SetPixel(x, y, Color{1, 1, 1, RoundedCoverage(x, y)});
    texture->Apply();
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "VendorRounded";
    sprite->texture = std::move(texture);
    sprite->rect = Rect{0, 0, RoundedSide, RoundedSide};
    const auto corner = static_cast<float>(CornerRadius);
    // The borders equal the corner radius, so the slices are cut where the arcs end; narrower ones
    // would leave part of each arc in the stretched area.
    sprite->border = Sprite::Border{corner, corner, corner, corner};
    return sprite;
}

// Returns null alike for a resource that is missing, fails to read with an IOException or does not
// decode as an image, so Picture has one failure case to handle.
std::shared_ptr<Texture2D> LoadPicture(std::string_view resource) {
    std::optional<std::string> bytes;
    try {
        bytes = Resources::LoadText(resource);
    } catch (const IOException&) {
        return nullptr;
    }
    if (!bytes) return nullptr;
    auto texture = std::make_shared<Texture2D>(1, 1);
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    if (!ImageConversion::LoadImage(*texture, data)) return nullptr;
    texture->SetName(std::string(resource));
    return texture;
}

}  // namespace

VendorScreen& VendorScreen::Open(std::string_view name, const Color& backdrop) {
    GameObject* root = GameObject::CreateUI(std::string(name));
    DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<UI::Canvas>();
    canvas->SetRenderMode(UI::RenderMode::ScreenSpaceOverlay);
    canvas->SetOverrideSorting(true);
    const std::vector<SortingLayer> layers = SortingLayer::Layers();
    // The last layer is taken as the topmost. With no layers listed, the canvas keeps the layer it
    // has and relies on the sorting order alone.
    if (!layers.empty()) canvas->SetSortingLayerID(layers.back().Id());
    canvas->SetSortingOrder(SortingPlace::MaxSortingOrder);
    auto* scaler = root->AddComponent<UI::CanvasScaler>();
    scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(ReferenceSize);
    scaler->SetMatchWidthOrHeight(0.5f);
    root->AddComponent<UI::GraphicRaycaster>();
    // The component must exist before the backdrop is made, since Panel is a member of the screen.
    auto* screen = root->AddComponent<VendorScreen>();
    // The backdrop is a raycast target over the whole screen: the app beneath gets no press.
    screen->Panel(Stretched(*root, "Backdrop"), backdrop, false);
    return *screen;
}

void VendorScreen::Close() {
    GameObject* root = GetGameObject();
    if (!Object::IsValid(root)) return;
    // Gone from this frame's picture already; freed at its end.
    root->SetActive(false);
    Destroy(root);
}

// Anchors and pivot all sit at the middle, so the anchored position is the offset between the two
// centres. On a 1080 × 1920 parent, a part of 120 × 120 at (440, 860) reaches x 500 and y 920,
// inside the edges at 540 and 960.
GameObject& VendorScreen::Part(GameObject& parent, std::string_view name, Vector2 centre, Vector2 size) {
    GameObject& part = Child(parent, name);
    RectTransform& rect = RectOf(part);
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    return part;
}

// With the anchors on opposite corners, the size delta is the difference from the parent's size;
// zero keeps the part equal to its parent even when that is resized.
GameObject& VendorScreen::Stretched(GameObject& parent, std::string_view name) {
    GameObject& part = Child(parent, name);
    RectTransform& rect = RectOf(part);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return part;
}

// Made at the first rounded panel and then shared by all later ones of this screen. Open does not
// need it, as its backdrop is plain.
const Sprite& VendorScreen::RoundedSprite() {
    if (!_rounded) _rounded = MakeRoundedSprite();
    return *_rounded;
}

UI::Image& VendorScreen::Panel(GameObject& object, const Color& color, bool rounded) {
    auto* image = object.AddComponent<UI::Image>();
    image->SetColor(color);
    if (rounded) {
        // The sprite is white, so the image's colour alone decides the panel's colour.
        image->SetSprite(&RoundedSprite());
        image->SetType(UI::Image::Type::Sliced);
    }
    return *image;
}

UI::Text& VendorScreen::Label(GameObject& object, std::string text, int size, const Color& color, TextAnchor alignment,
                              FontStyle style) {
    auto* label = object.AddComponent<UI::Text>();
    label->SetFont(&Font::Default());
    label->SetFontSize(size);
    label->SetFontStyle(style);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // Markup in the text is shown as written instead of being interpreted.
    label->SetSupportRichText(false);
    // The label lies over a button's face; as a raycast target it would take the presses meant for
    // the button.
    label->SetRaycastTarget(false);
    label->SetText(std::move(text));
    return *label;
}

UI::Button& VendorScreen::Button(GameObject& parent, std::string_view name, std::string label, Vector2 centre,
                                 Vector2 size, const Color& fill, const Color& text, std::function<void()> clicked) {
    GameObject& object = Part(parent, name, centre, size);
    UI::Image& face = Panel(object, fill);
    auto* button = object.AddComponent<UI::Button>();
    button->SetTargetGraphic(&face);
    button->onClick.Add(std::move(clicked));
    // The font size follows the button's height, cut to a whole number: a height of 120 gives
    // 45.6, so 45.
    Label(Stretched(object, "Label"), std::move(label), static_cast<int>(size.y * 0.38f), text, TextAnchor::MiddleCenter,
          FontStyle::Bold);
    return *button;
}

// The caller gets a valid image even when loading fails; it is then fully transparent rather than
// absent.
UI::RawImage& VendorScreen::Picture(GameObject& object, std::string_view resource) {
    auto* image = object.AddComponent<UI::RawImage>();
    // Kept in the member because the image is given only the texture's address.
    _picture = LoadPicture(resource);
    if (_picture)
        image->SetTexture(_picture.get());
    else
        image->SetColor(Color{0, 0, 0, 0});
    return *image;
}

}  // namespace Platform::Vendors
