#pragma once
// Lays out UTF-8 rich text into glyph quads and draws them: the layout behind the UI's text
// component, which asks it for preferred sizes and hands its glyphs to the renderer.
//
// Rich-text tags (<b>, <i>, <color=...>, <size=N> and their closing tags, see RichTextTag) nest
// per kind: a closing tag ends the innermost open tag of its kind, and a tag left open runs to the
// end of the text. A closing tag with nothing of its kind open, an unknown tag and a tag with a
// bad value are shown as written, so a mistake in the markup stays visible instead of silently
// eating text.
//
// Lines break at '\n' and, when wrapping, at the last space before a character that would pass
// the rectangle's width (a word wider than the rectangle breaks where it overflows). Spaces at the
// end of a line do not count to its width. Each line is the font's line height (of the largest
// size on it) times the line spacing high; its baseline sits the font's ascender below its top.
// Truncating drops the lines that do not fit the rectangle's height, whole. Lines and the block
// of lines are placed on whole pixels, so glyphs of unscaled text land on pixel boundaries.
//
// Laying out text whose glyphs the font has seen allocates nothing once the generator's buffers
// have grown to the text's length.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "platform/render/CharacterTransform.h"
#include "platform/render/Color.h"
#include "platform/render/Font.h"
#include "platform/render/GlyphQuad.h"
#include "platform/render/TextCharacterInfo.h"
#include "platform/render/TextGenerationSettings.h"

namespace Platform {

class Painter;

class TextGenerator {
public:
    // Lays the text out in the settings' rectangle; the glyphs replace those of the last call.
    // Throws ArgumentException when the settings name no font.
    void Populate(std::string_view text, const TextGenerationSettings& settings);

    // The glyphs with ink of the last Populate, in text order.
    std::span<const GlyphQuad> Glyphs() const { return _glyphs; }
    // The lines the last Populate shows.
    int LineCount() const { return _lineCount; }
    // Every character of the shown lines, in text order.
    std::span<const TextCharacterInfo> Characters() const { return _characterInfos; }
    // The first shown line's left and right ends; false when no line shows.
    bool FirstLineExtents(float& minX, float& maxX) const;

    // The width of the widest line with no wrapping, and the height of all lines wrapped in the
    // settings' width (none dropped), in pixels; 0 for text without characters. Neither changes
    // what Populate laid out. Throw ArgumentException when the settings name no font.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

    // Draws the last Populate's glyphs, their coverage as alpha times their colour times the tint.
    // origin is where the rectangle's lower-left corner lands in the target; right and up are
    // where one unit along its x and y axes go (a transform's scale and rotation). Throws
    // MissingReferenceException when the font has been destroyed since.
    // A character with a transform (by its index among Characters) is drawn moved by it.
    void Draw(Painter& painter, Vector2 origin, Vector2 right = {1, 0}, Vector2 up = {0, 1},
              const Color& tint = {1, 1, 1, 1}, std::span<const CharacterTransform> transforms = {}) const;

private:
    struct Character {
        char32_t character;
        int size;
        FontStyle style;
        Color color;
        const Glyph* glyph;  // none for a line break
        float x;             // pen position on its line
    };
    struct Line {
        std::size_t start;
        std::size_t end;
        float width;
        float ascender;
        float height;
    };

    static const Font& RequireFont(const TextGenerationSettings& settings);
    void Layout(std::string_view text, const TextGenerationSettings& settings, const Font& font);
    void Parse(std::string_view text, const TextGenerationSettings& settings, const Font& font);
    bool ApplyTag(std::string_view text, std::size_t pos, std::size_t& length);
    void BreakLines(const TextGenerationSettings& settings, const Font& font);
    void FinishLine(std::size_t start, std::size_t end, const TextGenerationSettings& settings, const Font& font);
    float AdvanceOf(std::size_t start, std::size_t end) const;
    void Emit(const TextGenerationSettings& settings);

    // Work buffers of the layout in progress, kept for their capacity.
    std::vector<Character> _characters;
    std::vector<Line> _lines;
    std::vector<Color> _colors;
    std::vector<int> _sizes;
    int _bold = 0;
    int _italic = 0;
    bool _noParse = false;

    // What the last Populate produced.
    std::vector<GlyphQuad> _glyphs;
    std::vector<TextCharacterInfo> _characterInfos;
    float _firstLineMin = 0;
    float _firstLineMax = 0;
    Ref<const Font> _font;
    int _lineCount = 0;
};

}  // namespace Platform
