#pragma once
// One markup tag of rich text: <b>, <i>, <color=...>, <size=N>, a link span <a href=KEY> (drawn
// as its text), <noparse> (text up to </noparse> is shown as written) and their closing forms. Colours
// are #RRGGBB, #RRGGBBAA (hex digits of either case) or a lower-case colour name (red, green, blue,
// white, black, yellow, cyan, magenta, grey/gray, orange, purple, brown, lime, navy, teal,
// maroon, olive, silver, aqua, fuchsia, darkblue, lightblue); sizes are whole pixels from 1.
// Anything else, including a tag with a bad value, is not a tag and is shown as written.

#include <cstddef>
#include <string_view>

#include "platform/render/Color.h"

namespace Platform {

struct RichTextTag {
    enum class Kind { Bold, Italic, Color, Size, Link, NoParse };

    Kind kind = Kind::Bold;
    bool closing = false;
    Color color;   // of an opening colour tag
    int size = 0;  // of an opening size tag
    std::string_view link;  // the key of an opening link tag, inside the parsed text
    std::size_t length = 0;  // bytes of the tag in the text

    // The tag starting at text[pos] (which is '<'); false when there is none.
    static bool TryParse(std::string_view text, std::size_t pos, RichTextTag& tag);

    // A colour value as a tag writes it; false for anything else.
    static bool TryParseColor(std::string_view value, Color& color);
};

}  // namespace Platform
