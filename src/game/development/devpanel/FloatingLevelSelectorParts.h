#pragma once
// The pieces the floating level bar and its dropdown are built from: a plain-coloured button of a
// given size and the white label filling it, in the configured font (else the default one).

#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/render/TextAnchor.h"

namespace Platform {
class Font;
class GameObject;
class RectTransform;
}  // namespace Platform
namespace Platform::UI {
class Button;
class Text;
}  // namespace Platform::UI

namespace ZuvodoRazidav::Development::DevPanel {

class FloatingLevelSelectorParts {
public:
    FloatingLevelSelectorParts() = delete;

    // Pinned at the top centre of its parent (anchors and pivot), `below` under the top edge.
    static void PinTopCentre(Platform::RectTransform& rect, float below, Platform::Vector2 size);
    // A UI object "name" under parent: an image in color and a button on it.
    static Platform::UI::Button* Button(Platform::GameObject& parent, std::string_view name, Platform::Vector2 size,
                                        Platform::Color color);
    // Child "Text" filling parent, inset by padding left and right: white, at fontSize, or
    // auto-sized from minSize up to fontSize when minSize is positive.
    static Platform::UI::Text* Label(Platform::GameObject& parent, std::string_view text, const Platform::Font* font,
                                     int fontSize, int minSize, Platform::TextAnchor alignment, float padding = 0);
};

}  // namespace ZuvodoRazidav::Development::DevPanel
