#pragma once
// The look of an immediate-mode control: a background and text colour per state, the font size
// and style, the text's alignment and wrapping, fixed sizes, the padding around the content and
// the nine-slice border of the background (its outer pixels keep their size when stretched). A
// value type: a copy is a new style that starts as the original. A fixed size of 0 means none.

#include <string>
#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/imgui/GuiStyleState.h"
#include "platform/imgui/RectOffset.h"
#include "platform/render/FontStyle.h"
#include "platform/render/TextAnchor.h"

namespace Platform::Imgui {

class GuiStyle {
public:
    GuiStyle() = default;
    explicit GuiStyle(std::string styleName) : name(std::move(styleName)) {}

    // The empty style: no background, no padding, nothing drawn.
    static const GuiStyle& None();

    // The state a control in these conditions draws with.
    const GuiStyleState& StateFor(bool on, bool hover, bool active, bool focused) const;

    // Width and height of the text in this style on one line, padding included (fixed sizes win).
    Vector2 CalcSize(std::string_view text) const;
    // Height of the text laid out in the width (padding included), wrapped when the style wraps.
    float CalcHeight(std::string_view text, float width) const;

    std::string name;
    GuiStyleState normal;
    GuiStyleState hover;
    GuiStyleState active;
    GuiStyleState focused;
    GuiStyleState onNormal;
    GuiStyleState onHover;
    GuiStyleState onActive;
    GuiStyleState onFocused;
    RectOffset border;
    RectOffset padding;
    int fontSize = 0;  // 0: the skin's default size
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    float fixedWidth = 0;
    float fixedHeight = 0;

    static constexpr int DefaultFontSize = 28;
    int EffectiveFontSize() const { return fontSize > 0 ? fontSize : DefaultFontSize; }
};

}  // namespace Platform::Imgui
