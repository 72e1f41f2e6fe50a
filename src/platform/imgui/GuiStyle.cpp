/*
 * Chooses the state a control draws with and measures its text for layout. The measuring methods
 * turn the style into generator settings, ask one shared TextGenerator, round up and add the
 * padding. A fixed size above 0 is returned as it is, with no padding added.
 */
#include "platform/imgui/GuiStyle.h"

#include <cmath>

#include "platform/render/Font.h"
#include "platform/render/TextGenerator.h"

namespace Platform::Imgui {

namespace {

// One generator for every measure: main thread only, and its buffers stay grown.
TextGenerator& Measurer() {
    static TextGenerator generator;
    return generator;
}

// The width matters when wrapping; CalcSize passes 0 with wrapping off. The extents' height stays
// 0, which goes with vertical overflow.
TextGenerationSettings SettingsFor(const GuiStyle& style, float width, bool wrap) {
    TextGenerationSettings settings;
    settings.font = &Font::Default();
    settings.fontSize = style.EffectiveFontSize();
    settings.fontStyle = style.fontStyle;
    settings.richText = false;
    settings.horizontalOverflow = wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    settings.generationExtents = {width, 0};
    return settings;
}

float LineHeight(const GuiStyle& style) {
    return std::ceil(Font::Default().GetMetrics(style.EffectiveFontSize(), style.fontStyle).lineHeight);
}

}  // namespace

const GuiStyle& GuiStyle::None() {
    static const GuiStyle none("none");
    return none;
}

// The order of the tests is the precedence: pressed, then focus, then hover. A switched-on control
// that is both hovered and focused gets onFocused.
const GuiStyleState& GuiStyle::StateFor(bool on, bool hovered, bool pressed, bool hasFocus) const {
    if (pressed) return on ? onActive : active;
    if (hasFocus) return on ? onFocused : focused;
    if (hovered) return on ? onHover : hover;
    return on ? onNormal : normal;
}

Vector2 GuiStyle::CalcSize(std::string_view text) const {
    float width = fixedWidth, height = fixedHeight;
    // A text 50.2 wide with 6 pixels of padding on each side gives 51 + 12 = 63.
    if (width <= 0) {
        const float textWidth = text.empty() ? 0 : Measurer().GetPreferredWidth(text, SettingsFor(*this, 0, false));
        width = std::ceil(textWidth) + static_cast<float>(padding.Horizontal());
    }
    if (height <= 0) height = (text.empty() ? 0 : LineHeight(*this)) + static_cast<float>(padding.Vertical());
    return {width, height};
}

float GuiStyle::CalcHeight(std::string_view text, float width) const {
    if (fixedHeight > 0) return fixedHeight;
    if (text.empty()) return static_cast<float>(padding.Vertical());
    // A width of 100 with side paddings of 2 wraps at 96. When the padding leaves no room there is
    // nothing to wrap in, and one line's height is used.
    const float inner = width - static_cast<float>(padding.Horizontal());
    const float textHeight = wordWrap && inner > 0
                                 ? Measurer().GetPreferredHeight(text, SettingsFor(*this, inner, true))
                                 : LineHeight(*this);
    return std::ceil(textHeight) + static_cast<float>(padding.Vertical());
}

}  // namespace Platform::Imgui
