/*
 * Paints the recorded commands in list order, so later ones cover earlier ones, each as a
 * background followed by its text. Command rectangles measure y down from the top, while the
 * painter is given positions from the bottom, so Draw flips each rectangle once and passes the
 * bottom edge on to the text.
 */
#include "platform/imgui/GuiPainter.h"

#include <cmath>

#include "platform/imgui/GuiCommandList.h"
#include "platform/render/Font.h"
#include "platform/render/Painter.h"
#include "platform/render/Quad.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture2D.h"

namespace Platform::Imgui {

namespace {

// The left and right borders may meet but not overlap: 8 and 8 fit a texture 16 wide, 8 and 9 do
// not.
bool BorderFits(const RectOffset& border, const Texture2D& texture) {
    return border.left >= 0 && border.right >= 0 && border.top >= 0 && border.bottom >= 0 &&
           border.Horizontal() <= texture.Width() && border.Vertical() <= texture.Height();
}

void DrawBackground(Painter& painter, const GuiCommand& command, const Quad& quad) {
    const Texture2D* texture = command.texture.GetOrNull();
    if (!texture) return;
    const RectOffset& b = command.border;
    // Slicing is for control backgrounds with a border that fits; a Texture command, or any other
    // border, stretches the whole image.
    if (command.kind != GuiCommandKind::Texture && (b.Horizontal() > 0 || b.Vertical() > 0) &&
        BorderFits(b, *texture)) {
        painter.DrawSliced(quad, *texture, {0, 0, texture->Width(), texture->Height()},
                           {b.left, b.bottom, b.right, b.top}, command.backgroundTint);
        return;
    }
    painter.DrawTexture(quad, *texture, command.backgroundTint);
}

}  // namespace

void GuiPainter::Draw(Painter& painter, const GuiCommandList& commands) {
    const float screenHeight = static_cast<float>(Screen::Height());
    for (const GuiCommand& command : commands.Commands()) {
        const Rect& r = command.rect;
        // A rectangle worked out from a bad number (a NaN progress, say) is not drawn.
        if (!(r.width > 0 && r.height > 0) || !std::isfinite(r.x + r.y + r.width + r.height)) continue;
        // On a screen 1080 high, y 100 and height 50 give a bottom edge of 930.
        const float bottom = screenHeight - r.y - r.height;
        DrawBackground(painter, command, Quad::FromRect(r.x, bottom, r.width, r.height));
        const std::string_view text = commands.TextOf(command);
        if (!text.empty()) DrawText(painter, command, text, bottom);
    }
}

void GuiPainter::DrawText(Painter& painter, const GuiCommand& command, std::string_view text, float bottom) {
    const Rect& r = command.rect;
    const RectOffset& p = command.padding;
    TextGenerationSettings settings;
    settings.font = &Font::Default();
    settings.fontSize = command.fontSize;
    settings.fontStyle = command.fontStyle;
    settings.color = command.textColor;
    // Markup in the text is drawn as plain characters.
    settings.richText = false;
    settings.textAnchor = command.alignment;
    settings.horizontalOverflow = command.wordWrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    // The padding comes off both sides: a width of 200 with 10 left and 10 right leaves 180 for
    // the text, which is also where wrapping breaks lines.
    settings.generationExtents = {r.width - static_cast<float>(p.Horizontal()), r.height - static_cast<float>(p.Vertical())};
    // Padding that uses up the rectangle leaves no room, so the text is skipped while the
    // background stays drawn.
    if (settings.generationExtents.x <= 0 || settings.generationExtents.y <= 0) return;
    _text.Populate(text, settings);
    // The origin is the lower-left corner of the padded box, hence the bottom padding rather than
    // the top.
    _text.Draw(painter, {r.x + static_cast<float>(p.left), bottom + static_cast<float>(p.bottom)});
}

}  // namespace Platform::Imgui
