#pragma once
// Writes a text so that a rich-text label shows it as written: inside a "<noparse>" span, any
// "</noparse>" of the text broken so it cannot end the span. Appends to the caller's text, so a
// label's markup can be built without a text of its own per piece.

#include <string>
#include <string_view>

namespace Platform::UI {

class RichTextEscape {
public:
    RichTextEscape() = delete;

    static void Append(std::string& out, std::string_view text);
};

}  // namespace Platform::UI
