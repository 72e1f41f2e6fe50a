#pragma once
// How a text is laid out: its font, size, style and colour (rich-text tags change them for the
// characters they enclose), line spacing, anchor in its rectangle, wrapping and overflow, and the
// rectangle's size.

#include "platform/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/render/FontStyle.h"
#include "platform/render/HorizontalWrapMode.h"
#include "platform/render/TextAnchor.h"
#include "platform/render/VerticalWrapMode.h"

namespace Platform {

class Font;

struct TextGenerationSettings {
    const Font* font = nullptr;
    // Pixels; clamped to 1..Font::MaxSize.
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    Color color{1, 1, 1, 1};
    // Times the font's line height between one baseline and the next.
    float lineSpacing = 1;
    // Whether markup tags are read as tags; without, they are shown as written.
    bool richText = true;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // Width and height of the text's rectangle, in pixels.
    Vector2 generationExtents;
};

}  // namespace Platform
