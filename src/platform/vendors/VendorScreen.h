#pragma once
// What a simulated vendor SDK draws over the app, as a vendor's own native views cover the
// engine's: the component on the root of a screen-space canvas drawn above every canvas of the app
// (the last sorting layer, the highest sorting order), laid out on a 1080 × 1920 reference, whose
// full-screen backdrop catches every press meant for the app beneath it. The parts are the
// platform's UI objects, placed about their parent's centre; a button answers through its
// callback. The screen is kept across scene loads until Close, or until its engine goes.
//
// Panels and buttons have rounded corners: a nine-sliced sprite of the screen's own, drawn once
// when the screen opens. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/render/FontStyle.h"
#include "platform/render/TextAnchor.h"
#include "platform/scene/Component.h"

namespace Platform {
class GameObject;
struct Sprite;
class Texture2D;
}  // namespace Platform

namespace Platform::UI {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace Platform::UI

namespace Platform::Vendors {

class VendorScreen : public Component {
public:
    static constexpr Vector2 ReferenceSize{1080, 1920};
    // The app's name as the vendors' screens show it (the application's label on the device).
    static constexpr std::string_view AppName = "Spyglade";
    // The colours every vendor's screen shares: text on a light card, and white.
    static constexpr Color Ink{0.13f, 0.14f, 0.17f, 1};
    static constexpr Color SoftInk{0.3f, 0.32f, 0.37f, 1};
    static constexpr Color White{1, 1, 1, 1};

    // A new screen named `name` at the root of the scene, its backdrop filled with that colour.
    // Throws InvalidOperationException when no engine runs.
    static VendorScreen& Open(std::string_view name, const Color& backdrop);
    // Takes the screen down (at the end of the frame); nothing once it is gone.
    void Close();

    // A part of `size`, its centre at `centre` from its parent's centre (reference units, y up).
    static GameObject& Part(GameObject& parent, std::string_view name, Vector2 centre, Vector2 size);
    // A part as large as its parent.
    static GameObject& Stretched(GameObject& parent, std::string_view name);
    // A rounded panel of that colour filling the object (a plain one when `rounded` is false).
    UI::Image& Panel(GameObject& object, const Color& color, bool rounded = true);
    // The text in the engine's default font, wrapped in the object's rectangle.
    static UI::Text& Label(GameObject& object, std::string text, int size, const Color& color,
                           TextAnchor alignment = TextAnchor::MiddleCenter, FontStyle style = FontStyle::Normal);
    // A rounded button with its label; `clicked` runs on each click.
    UI::Button& Button(GameObject& parent, std::string_view name, std::string label, Vector2 centre, Vector2 size,
                       const Color& fill, const Color& text, std::function<void()> clicked);
    // The PNG or JPEG picture of the resource stretched over the object; nothing is drawn where the
    // resource is missing or unreadable.
    UI::RawImage& Picture(GameObject& object, std::string_view resource);

private:
    const Sprite& RoundedSprite();

    std::shared_ptr<Sprite> _rounded;
    std::shared_ptr<Texture2D> _picture;
};

}  // namespace Platform::Vendors
