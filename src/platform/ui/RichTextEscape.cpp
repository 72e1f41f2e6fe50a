#include "platform/ui/RichTextEscape.h"

namespace Platform::UI {

void RichTextEscape::Append(std::string& out, std::string_view text) {
    // A "</noparse>" of the text would end the span: its "<" is left outside, where no tag follows.
    constexpr std::string_view end = "</noparse>";
    out += "<noparse>";
    for (std::size_t at = text.find(end); at != std::string_view::npos; at = text.find(end)) {
        out.append(text.substr(0, at));
        out += "</noparse><<noparse>";
        text.remove_prefix(at + 1);
    }
    out.append(text);
    out += end;
}

}  // namespace Platform::UI
