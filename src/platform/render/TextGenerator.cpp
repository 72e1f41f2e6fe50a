/*
 * Turns marked-up text into positioned glyph quads and paints them. Populate parses the text into
 * one record per character, cuts the records into lines, then makes quads and character infos of
 * the lines that show; the preferred-size queries run just the first two steps and measure the
 * lines. Those steps overwrite shared work buffers, so a quad copies what drawing needs and refers
 * to nothing in them. Positions are in the rectangle's space with y up, and Draw maps them to the
 * target with an origin and two axis vectors, using the font the last Populate remembered.
 */
#include "platform/render/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "platform/lang/Utf16.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Painter.h"
#include "platform/render/RichTextTag.h"

namespace Platform {

namespace {

// Lets a line that fits exactly (up to float error) stay whole.
constexpr float FitTolerance = 1e-3f;

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Vector2 Scaled(Vector2 v, float factor) { return {v.x * factor, v.y * factor}; }

// Where the block's top goes for the anchor's row, and a line's left for its column.
float BlockTop(TextAnchor anchor, float rectHeight, float blockHeight) {
    // The enum counts row by row in threes, so dividing by 3 gives the row and the remainder the
    // column: MiddleRight is 5, row 1 and column 2. With y up, a block 40 high centred in a
    // rectangle of 100 has its top at (100 + 40) / 2 = 70 and its bottom at 30. A lower block
    // stands on y = 0, so its top is its own height.
    switch (static_cast<int>(anchor) / 3) {
        case 0: return rectHeight;
        case 1: return std::round((rectHeight + blockHeight) / 2);
        default: return blockHeight;
    }
}

// A line wider than the rectangle gets a negative left unless it is left-aligned: 120 in 100
// starts at -10 when centred and at -20 when right-aligned.
float LineLeft(TextAnchor anchor, float rectWidth, float lineWidth) {
    switch (static_cast<int>(anchor) % 3) {
        case 0: return 0;
        case 1: return std::round((rectWidth - lineWidth) / 2);
        default: return std::round(rectWidth - lineWidth);
    }
}

}  // namespace

// Callers run this before Layout touches a buffer, so a missing font throws and leaves the last
// result as it was.
const Font& TextGenerator::RequireFont(const TextGenerationSettings& settings) {
    if (!Object::IsValid(settings.font)) throw ArgumentException("Text generation settings name no live font.");
    return *settings.font;
}

// Emit reads the characters and lines that Layout leaves in the work buffers, so the two must run
// in this order with no other layout between them.
void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    const Font& font = RequireFont(settings);
    Layout(text, settings, font);
    Emit(settings);
    _font = &font;
}

// With wrapping off only '\n' ends a line, so the width in generationExtents has no influence
// here. The caller's settings stay as they are because a copy is changed.
float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    TextGenerationSettings unwrapped = settings;
    unwrapped.horizontalOverflow = HorizontalWrapMode::Overflow;
    Layout(text, unwrapped, RequireFont(settings));
    float width = 0;
    for (const Line& line : _lines) width = std::max(width, line.width);
    return width;
}

// Truncation happens in Emit, which is not run here, so neither verticalOverflow nor the
// rectangle's height changes the sum.
float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    Layout(text, settings, RequireFont(settings));
    float height = 0;
    for (const Line& line : _lines) height += line.height;
    return height;
}

void TextGenerator::Layout(std::string_view text, const TextGenerationSettings& settings, const Font& font) {
    Parse(text, settings, font);
    BreakLines(settings, font);
}

// Resolves markup while reading: each character is stored with the size, style, colour and glyph
// in force where it stands, so the later steps know nothing of tags. The tag state is reset first
// because a tag left open would otherwise run on into the next text.
void TextGenerator::Parse(std::string_view text, const TextGenerationSettings& settings, const Font& font) {
    _characters.clear();
    _colors.clear();
    _sizes.clear();
    _bold = 0;
    _italic = 0;
    _noParse = false;
    const int baseSize = Font::ClampSize(settings.fontSize);
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t tagLength = 0;
        // When ApplyTag refuses, the '<' is decoded below as an ordinary character and reading
        // goes on right after it. In "<<b>" the first '<' is shown and the second still opens
        // bold.
        if (settings.richText && text[pos] == '<' && ApplyTag(text, pos, tagLength)) {
            pos += tagLength;
            continue;
        }
        Utf16::Character decoded = Utf16::DecodeAt(text, pos);
        pos += decoded.bytes;
        // Dropping the carriage return makes "\r\n" a single line break.
        if (decoded.codePoint == U'\r') continue;
        int size = _sizes.empty() ? baseSize : _sizes.back();
        FontStyle style = settings.fontStyle;
        if (_bold > 0) style = WithBold(style);
        if (_italic > 0) style = WithItalic(style);
        // A line break has no glyph but keeps its size and style, from which FinishLine measures
        // an empty line.
        const Glyph* glyph = decoded.codePoint == U'\n' ? nullptr : &font.GetGlyph(decoded.codePoint, size, style);
        const Color& color = _colors.empty() ? settings.color : _colors.back();
        _characters.push_back({decoded.codePoint, size, style, color, glyph, 0});
    }
}

// Opens or closes what the tag at pos says; false (the tag is then text) when it is no tag or
// closes a kind that is not open.
bool TextGenerator::ApplyTag(std::string_view text, std::size_t pos, std::size_t& length) {
    RichTextTag tag;
    if (!RichTextTag::TryParse(text, pos, tag)) return false;
    // Inside a no-parse stretch its own closing tag is the only one obeyed; the others are shown
    // as text.
    if (_noParse && !(tag.kind == RichTextTag::Kind::NoParse && tag.closing)) return false;
    length = tag.length;
    switch (tag.kind) {
        case RichTextTag::Kind::NoParse:
            // The flag does not nest: the opening tag is accepted only while it is off and the
            // closing tag only while it is on.
            if (tag.closing != _noParse) return false;
            _noParse = !tag.closing;
            return true;
        case RichTextTag::Kind::Link:
            return true;
        case RichTextTag::Kind::Bold:
            // Bold and italic are depths, not flags: in "<b><b>x</b>y</b>" the depth is still 1 at
            // y, so y is bold too.
            if (tag.closing && _bold == 0) return false;
            _bold += tag.closing ? -1 : 1;
            return true;
        case RichTextTag::Kind::Italic:
            if (tag.closing && _italic == 0) return false;
            _italic += tag.closing ? -1 : 1;
            return true;
        case RichTextTag::Kind::Color:
            if (!tag.closing) _colors.push_back(tag.color);
            else if (_colors.empty()) return false;
            else _colors.pop_back();
            return true;
        case RichTextTag::Kind::Size:
            if (!tag.closing) _sizes.push_back(Font::ClampSize(tag.size));
            else if (_sizes.empty()) return false;
            else _sizes.pop_back();
            return true;
    }
    return false;
}

float TextGenerator::AdvanceOf(std::size_t start, std::size_t end) const {
    float pen = 0;
    for (std::size_t i = start; i < end; ++i)
        if (_characters[i].glyph) pen += _characters[i].glyph->advance;
    return pen;
}

// Greedy breaking: pen is the width so far of the line that began at start, and lastSpace the
// latest space on it. With advances of 10 and a limit of 45, "ab cde" reaches d with pen at 40; 50
// is too much, so "ab" becomes a line, the space belongs to neither line, and the new line starts
// at c with pen at 10.
void TextGenerator::BreakLines(const TextGenerationSettings& settings, const Font& font) {
    _lines.clear();
    // No characters, as in a text made of tags alone, means no lines at all, hence preferred sizes
    // of 0.
    if (_characters.empty()) return;
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const float limit = settings.generationExtents.x + FitTolerance;
    constexpr std::size_t None = static_cast<std::size_t>(-1);
    std::size_t start = 0;
    std::size_t lastSpace = None;
    float pen = 0;
    for (std::size_t i = 0; i < _characters.size(); ++i) {
        const Character& c = _characters[i];
        if (c.character == U'\n') {
            FinishLine(start, i, settings, font);
            start = i + 1;
            lastSpace = None;
            pen = 0;
            continue;
        }
        float advance = c.glyph->advance;
        // A space never causes a break, so spaces may run past the edge. Requiring i > start puts
        // at least one character on a line broken inside a word, even when the rectangle is
        // narrower than that character.
        if (wrap && c.character != U' ' && i > start && pen + advance > limit) {
            FinishLine(start, lastSpace != None ? lastSpace : i, settings, font);
            start = lastSpace != None ? lastSpace + 1 : i;
            lastSpace = None;
            // Characters from the new start up to i were already passed on the old line, so their
            // advances are summed again; breaking at i itself gives 0.
            pen = AdvanceOf(start, i);
        }
        if (c.character == U' ') lastSpace = i;
        pen += advance;
    }
    // The last line has no break to end it. A text ending in '\n' gets an empty line here, with
    // start equal to the character count.
    FinishLine(start, _characters.size(), settings, font);
}

// Places the line's characters along it and measures it. An empty line takes the measures of the
// line break that ends it, or of the settings.
void TextGenerator::FinishLine(std::size_t start, std::size_t end, const TextGenerationSettings& settings,
                               const Font& font) {
    Line line{start, end, 0, 0, 0};
    float pen = 0;
    float lineHeight = 0;
    auto measure = [&](int size, FontStyle style) {
        FontMetrics metrics = font.GetMetrics(size, style);
        line.ascender = std::max(line.ascender, metrics.ascender);
        lineHeight = std::max(lineHeight, metrics.lineHeight);
    };
    for (std::size_t i = start; i < end; ++i) {
        Character& c = _characters[i];
        c.x = pen;
        pen += c.glyph->advance;
        // The pen moves over spaces but the width follows at the next other character: "ab" and
        // two spaces at 10 each leave the pen at 40 and the width at 20. Leading and inner spaces
        // do count.
        if (c.character != U' ') line.width = pen;
        measure(c.size, c.style);
    }
    if (start == end) {
        if (end < _characters.size()) measure(_characters[end].size, _characters[end].style);
        else measure(Font::ClampSize(settings.fontSize), settings.fontStyle);
    }
    line.height = lineHeight * settings.lineSpacing;
    _lines.push_back(line);
}

void TextGenerator::Emit(const TextGenerationSettings& settings) {
    _glyphs.clear();
    _characterInfos.clear();
    _firstLineMin = _firstLineMax = 0;
    const float rectWidth = settings.generationExtents.x;
    const float rectHeight = settings.generationExtents.y;
    std::size_t shown = _lines.size();
    float blockHeight = 0;
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        shown = 0;
        // Stops at the first line that does not fit, even if a later, lower one would. Three lines
        // of 20 in a height of 45 show two, and blockHeight ends at 40, so the anchor places just
        // the shown lines.
        while (shown < _lines.size() && blockHeight + _lines[shown].height <= rectHeight + FitTolerance)
            blockHeight += _lines[shown++].height;
    } else {
        for (const Line& line : _lines) blockHeight += line.height;
    }
    _lineCount = static_cast<int>(shown);

    float lineTop = BlockTop(settings.textAnchor, rectHeight, blockHeight);
    for (std::size_t index = 0; index < shown; ++index) {
        const Line& line = _lines[index];
        // The rounded baseline is not carried on: lineTop keeps its fraction, so rounding errors
        // do not add up from line to line.
        const float baseline = std::round(lineTop - line.ascender);
        const float left = LineLeft(settings.textAnchor, rectWidth, line.width);
        if (index == 0) {
            _firstLineMin = left;
            _firstLineMax = left + line.width;
        }
        for (std::size_t i = line.start; i < line.end; ++i) {
            const Character& c = _characters[i];
            if (!c.glyph) continue;
            const Glyph& glyph = *c.glyph;
            const bool inked = glyph.width > 0 && glyph.height > 0;
            // The index counts characters without ink too, so it can run ahead of the quads: in "a
            // b" on one line the quads have indices 0 and 2. A space dropped at a wrap gets no
            // index.
            const int characterIndex = static_cast<int>(_characterInfos.size());
            // Each pen position is rounded from its exact value: advances of 7.4 give pens of 0,
            // 7.4 and 14.8, placed at 0, 7 and 15.
            _characterInfos.push_back({c.character, inked, left + std::round(c.x), glyph.advance,
                                       static_cast<int>(index)});
            if (!inked) continue;
            GlyphQuad quad;
            quad.position = {left + std::round(c.x) + glyph.left, baseline + glyph.top - glyph.height};
            quad.size = {float(glyph.width), float(glyph.height)};
            quad.color = c.color;
            quad.glyphIndex = glyph.index;
            quad.character = c.character;
            quad.fontSize = c.size;
            quad.style = c.style;
            quad.line = static_cast<int>(index);
            quad.characterIndex = characterIndex;
            _glyphs.push_back(quad);
        }
        lineTop -= line.height;
    }
}

// Leaves minX and maxX untouched when it returns false.
bool TextGenerator::FirstLineExtents(float& minX, float& maxX) const {
    if (_lineCount <= 0) return false;
    minX = _firstLineMin;
    maxX = _firstLineMax;
    return true;
}

namespace {

// The glyph's corners in the text's space, moved by its character's transform.
Quad MovedCorners(const GlyphQuad& quad, const CharacterTransform& move) {
    // Scaling and turning are done about the quad's centre, and the offset is added last, so it is
    // neither scaled nor turned. A 10 by 20 quad at (0, 0) turned by 90 degrees has centre (5,
    // 10), and its lower-left corner lands at (15, 5): counter-clockwise with y up.
    const Vector2 centre = quad.position + Vector2{quad.size.x / 2, quad.size.y / 2};
    const float radians = move.rotation * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vector2 local[4] = {{-quad.size.x / 2, -quad.size.y / 2},
                              {quad.size.x / 2, -quad.size.y / 2},
                              {quad.size.x / 2, quad.size.y / 2},
                              {-quad.size.x / 2, quad.size.y / 2}};
    Quad result;
    for (int i = 0; i < 4; ++i) {
        const float x = local[i].x * move.scale.x, y = local[i].y * move.scale.y;
        result.corners[i] = {centre.x + x * c - y * s + move.offset.x, centre.y + x * s + y * c + move.offset.y};
    }
    return result;
}

}  // namespace

void TextGenerator::Draw(Painter& painter, Vector2 origin, Vector2 right, Vector2 up, const Color& tint,
                         std::span<const CharacterTransform> transforms) const {
    // Also keeps a generator that was never populated from using its empty font reference.
    if (_glyphs.empty()) return;
    const Font& font = *_font;
    const auto place = [&](Vector2 p) { return origin + Scaled(right, p.x) + Scaled(up, p.y); };
    for (const GlyphQuad& quad : _glyphs) {
        // Asks with the same character, size and style that Parse used, since the glyph pointers
        // lived only in the work buffers.
        const Glyph& glyph = font.GetGlyph(quad.character, quad.fontSize, quad.style);
        Quad target;
        // The span may be shorter than the text; characters past its end are drawn unmoved. Both
        // branches give the corners in the same order: lower-left, lower-right, upper-right,
        // upper-left.
        if (quad.characterIndex < static_cast<int>(transforms.size())) {
            const Quad moved = MovedCorners(quad, transforms[static_cast<std::size_t>(quad.characterIndex)]);
            for (int i = 0; i < 4; ++i) target.corners[i] = place(moved.corners[i]);
        } else {
            Vector2 corner = place(quad.position);
            Vector2 across = Scaled(right, quad.size.x);
            Vector2 along = Scaled(up, quad.size.y);
            target = Quad{{corner, corner + across, corner + across + along, corner + along}};
        }
        painter.DrawMask(target, glyph.Mask(), Multiply(quad.color, tint));
    }
}

}  // namespace Platform
