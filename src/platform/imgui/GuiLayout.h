#pragma once
// The immediate-mode controls placed by the automatic layout (GuiLayoutCache.h): areas, vertical
// and horizontal groups in a style (its padding, and its background drawn behind the group),
// fixed and flexible space, and labels, boxes, buttons and text fields measured by their style,
// with an optional fixed width or height. Called from GuiBehaviour::OnGUI, the same calls in the
// same order in every pass of a frame.

#include <string>
#include <string_view>

#include "platform/imgui/GuiStyle.h"
#include "platform/math/Rect.h"

namespace Platform::Imgui {

// A fixed width and height for one control; 0 leaves the style's size.
struct GuiLayoutOption {
    float width = 0;
    float height = 0;
};

class GuiLayout {
public:
    static GuiLayoutOption Width(float width) { return {width, 0}; }
    static GuiLayoutOption Height(float height) { return {0, height}; }

    // Screen pixels from the top-left corner, y down.
    static void BeginArea(const Rect& rect);
    static void EndArea();
    static void BeginVertical(const GuiStyle& style = GuiStyle::None());
    static void EndVertical();
    static void BeginHorizontal(const GuiStyle& style = GuiStyle::None());
    static void EndHorizontal();
    static void Space(float pixels);
    static void FlexibleSpace();

    static void Label(std::string_view text, const GuiStyle& style, GuiLayoutOption option = {});
    static void Box(std::string_view text, const GuiStyle& style, GuiLayoutOption option = {});
    static bool Button(std::string_view text, const GuiStyle& style, GuiLayoutOption option = {});
    static bool TextField(std::string& text, const GuiStyle& style, GuiLayoutOption option = {});
    // Room for something drawn by hand (0: spans a vertical group's width); false in the layout
    // pass, which only records it.
    static bool GetRect(GuiLayoutOption option, Rect& rect);
};

}  // namespace Platform::Imgui
