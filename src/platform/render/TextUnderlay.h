#pragma once
// A text's underlay: a copy of its glyphs drawn under them in one colour, shifted and softened,
// as a drop shadow. Set on a text (UI::Text::SetUnderlay); the canvas drawer draws it first.

#include "platform/math/Vector2.h"
#include "platform/render/Color.h"

namespace Platform {

struct TextUnderlay {
    // Its alpha times the text's own opacity is how dark the shadow is.
    Color color{0, 0, 0, 0.5f};
    // From the glyphs to their shadow, in the text rectangle's units (pixels at a canvas scale of
    // 1), x right and y up.
    Vector2 offset;
    // 0 to 1: the shadow's edge is spread over softness × a quarter of the font size.
    float softness = 0;
};

}  // namespace Platform
