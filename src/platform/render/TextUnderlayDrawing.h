#pragma once
// Draws a text's underlay (TextUnderlay.h) from the glyphs its generator laid out last, before the
// glyphs themselves are drawn over it: each glyph's ink once more, in the underlay's colour, at
// the offset. A soft underlay draws each glyph's ink box-blurred over the spread instead; the
// blurred pictures are made once per glyph, size and spread and kept for the process (as the
// font keeps its glyphs), so drawing allocates nothing once they are made and the pictures stay
// valid for as long as a recorded draw may read them.

#include "platform/math/Vector2.h"

namespace Platform {

class Font;
class Painter;
class TextGenerator;
struct TextUnderlay;

// origin, right and up place the text's rectangle as for TextGenerator::Draw; opacity is the
// text's own (its tint's and its canvas groups' alpha), fontSize the text's size in pixels.
// Main thread.
void DrawTextUnderlay(Painter& painter, const TextGenerator& text, const Font& font,
                      const TextUnderlay& underlay, int fontSize, float opacity, Vector2 origin, Vector2 right,
                      Vector2 up);

}  // namespace Platform
