#pragma once
// The immediate-mode controls at rectangles the caller gives (screen pixels from the top-left
// corner, y down), and the GUI state of the pass in progress: the skin, the tint (the GUI colour,
// over everything drawn), the background colour (over control backgrounds), the content colour
// (over text) and the enabled flag (a disabled control draws at half alpha and takes no input).
// Called from GuiBehaviour::OnGUI; the state calls throw InvalidOperationException outside a pass.
//
// A button takes the press that lands in it and reports a click when the release follows while
// it is still pressed, inside it. A text field takes the keyboard focus on a press in it and loses
// it on a press elsewhere; text typed on the on-screen keyboard replaces its text and ends the
// edit (GuiSystem::TypeIntoFocusedField).

#include <string>
#include <string_view>

#include "platform/math/Rect.h"
#include "platform/render/Color.h"

namespace Platform {
class Texture2D;
}

namespace Platform::Imgui {

class GuiSkin;
class GuiStyle;

class Gui {
public:
    static GuiSkin& Skin();
    // None for the default skin. The skin must outlive its use in the pass.
    static void SetSkin(GuiSkin* skin);
    static Color Tint();
    static void SetTint(const Color& color);
    static Color BackgroundColor();
    static void SetBackgroundColor(const Color& color);
    static Color ContentColor();
    static void SetContentColor(const Color& color);
    static bool Enabled();
    static void SetEnabled(bool enabled);

    static void Label(const Rect& rect, std::string_view text, const GuiStyle& style);
    static void Box(const Rect& rect, std::string_view text, const GuiStyle& style);
    // True in the pass of a click.
    static bool Button(const Rect& rect, std::string_view text, const GuiStyle& style);
    // True when the text changed in this pass.
    static bool TextField(const Rect& rect, std::string& text, const GuiStyle& style);
    // The texture stretched over the rectangle, times the tint.
    static void DrawTexture(const Rect& rect, const Texture2D& texture);
};

}  // namespace Platform::Imgui
