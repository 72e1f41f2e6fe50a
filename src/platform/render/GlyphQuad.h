#pragma once
// One glyph of a laid-out text: where its ink goes in the text rectangle's own space (x right,
// y up, origin at the rectangle's lower-left corner, pixels), its colour and what it shows.

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/render/FontStyle.h"

namespace Platform {

struct GlyphQuad {
    // Lower-left corner and size of the ink.
    Vector2 position;
    Vector2 size;
    Color color;
    std::uint32_t glyphIndex = 0;
    char32_t character = 0;
    int fontSize = 0;
    FontStyle style = FontStyle::Normal;
    // Which line, from 0 at the top.
    int line = 0;
    // Its place among the text's laid-out characters (TextGenerator::Characters).
    int characterIndex = 0;
};

}  // namespace Platform
