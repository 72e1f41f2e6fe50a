/*
 * Scans the HTML once from left to right, without building a tree. In Parse, decoded text gathers
 * in a buffer until a tag that matters arrives; flush then tidies the spaces and emits the buffer
 * as one element, whose kind comes from the inLink and inHeading flags. A tag must therefore flush
 * before it changes a flag. StripTags shares the scanning and the entity decoding but keeps one
 * plain string and emits no elements.
 */
#include "platform/vendors/help-center/HelpCenterArticleHtml.h"

#include <array>
#include <utility>

#include "platform/lang/AsciiText.h"

namespace Platform::Vendors {

namespace {

using Element = HelpCenterArticleHtml::Element;
using Kind = HelpCenterArticleHtml::Kind;

// Appends to out. What has been decoded is not read again, so "&amp;lt;" becomes "&lt;" and not
// "<"; an entity outside the table is copied as it stands.
void DecodeEntities(std::string_view text, std::string& out) {
    static constexpr std::array<std::pair<std::string_view, char>, 6> entities{
        {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}}};
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool decoded = false;
        if (text[i] == '&') {
            for (const auto& [name, value] : entities) {
                if (text.substr(i, name.size()) == name) {
                    out += value;
                    // One less than the entity's length, because the loop's own ++i takes the last
                    // step.
                    i += name.size() - 1;
                    decoded = true;
                    break;
                }
            }
        }
        if (!decoded) out += text[i];
    }
}

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

std::string_view TrimFront(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view TrimBack(std::string_view text) {
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view Trim(std::string_view text) { return TrimBack(TrimFront(text)); }

// text with each run of spaces made one ' ', in place; the view is what is left.
std::string_view CollapseSpaces(std::string& text) {
    // The write position never passes the read position, so no unread character is overwritten. "a
    // \n b" becomes "a b"; a decoded &nbsp; is a plain space by now and collapses as well.
    std::size_t used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsSpace(text[i])) {
            if (used > 0 && text[used - 1] == ' ') continue;
            text[used++] = ' ';
        } else {
            text[used++] = text[i];
        }
    }
    return std::string_view(text).substr(0, used);
}

bool EndsWithSpace(const std::string& text) { return !text.empty() && text.back() == ' '; }

// The kinds that share a line with what follows. After any other kind the next text starts a line
// and loses its leading space.
bool IsInline(Kind kind) { return kind == Kind::TEXT || kind == Kind::LINK; }

// The tag's name, lower-cased, without "/"; closing tells whether it was "</...>".
std::string TagName(std::string_view tag, bool& closing) {
    // "/P" gives "p" with closing set, and "br/" gives "br", since a slash also ends the name.
    closing = !tag.empty() && tag.front() == '/';
    if (closing) tag.remove_prefix(1);
    std::size_t end = 0;
    while (end < tag.size() && tag[end] != ' ' && tag[end] != '/' && tag[end] != '\t' && tag[end] != '\n') ++end;
    return AsciiText::ToLower(tag.substr(0, end));
}

std::string Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        std::size_t i = at + name.size();
        // Skips a hit inside a longer name: in a data-href="x" href="y" the first "href" follows a
        // '-', so the search goes on and returns y.
        if (at > 0 && tag[at - 1] != ' ') continue;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
            const char quote = tag[i];
            const std::size_t end = tag.find(quote, i + 1);
            // A quote that is never closed gives an empty value, the same as a missing attribute.
            if (end == std::string_view::npos) return {};
            return std::string(tag.substr(i + 1, end - i - 1));
        }
        std::size_t end = i;
        while (end < tag.size() && tag[end] != ' ') ++end;
        return std::string(tag.substr(i, end - i));
    }
    return {};
}

bool IsHeading(const std::string& name) { return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6'; }

}  // namespace

std::vector<Element> HelpCenterArticleHtml::Parse(std::string_view html) {
    std::vector<Element> out;
    Parse(html, out);
    return out;
}

void HelpCenterArticleHtml::Parse(std::string_view html, std::vector<Element>& out) {
    // Cleared before html is read, so html must not view a string held in out.
    out.clear();
    std::string text;
    std::string link;
    bool inLink = false;
    bool inHeading = false;
    // Spaces count as in a browser: a run of them is one, and one is kept where text meets a link
    // inside a line ("Read <a>how</a> it works"), so joined texts keep their words apart.
    auto flush = [&](bool inlineEnd) {
        // A view into text, so the buffer may be cleared only after the element has taken its
        // copy.
        std::string_view kept = CollapseSpaces(text);
        if (!inlineEnd) kept = TrimBack(kept);
        // "Read <a>how</a> it works" gives "Read ", "how" and " it works". Blanks between two
        // blocks shrink to nothing here and make no element.
        if (out.empty() || !IsInline(out.back().kind) || EndsWithSpace(out.back().text)) kept = TrimFront(kept);
        if (!kept.empty()) {
            Element& element = out.emplace_back();
            // A link wins over a heading, so a link inside an h1 becomes LINK while the text
            // around it stays HEADER.
            element.kind = inLink ? Kind::LINK : inHeading ? Kind::HEADER : Kind::TEXT;
            element.text.assign(kept);
            if (inLink) element.link = link;
        }
        text.clear();
    };
    std::size_t i = 0;
    while (i < html.size()) {
        if (html[i] != '<') {
            const std::size_t next = html.find('<', i);
            const std::size_t end = next == std::string_view::npos ? html.size() : next;
            DecodeEntities(html.substr(i, end - i), text);
            i = end;
            continue;
        }
        const std::size_t close = html.find('>', i);
        // A '<' without a later '>' is no tag; the rest, with the '<' itself, is kept as text.
        if (close == std::string_view::npos) {
            DecodeEntities(html.substr(i), text);
            break;
        }
        const std::string_view tag = html.substr(i + 1, close - i - 1);
        i = close + 1;
        bool closing = false;
        const std::string name = TagName(tag, closing);
        if (name == "a") {
            // Flushed with the old flag, so the text before the tag keeps its own kind; true keeps
            // the space that parts it from the link.
            flush(true);
            inLink = !closing;
            link = closing ? std::string() : Attribute(tag, "href");
        } else if (IsHeading(name)) {
            flush(false);
            inHeading = !closing;
        } else if (name == "img" && !closing) {
            flush(false);
            out.push_back({Kind::IMAGE, {}, Attribute(tag, "src")});
        } else if (name == "br" || ((name == "p" || name == "div") && closing)) {
            // Only the closing p or div breaks the line: "<p>a</p><p>b</p>" gives a, LINEBREAK, b,
            // LINEBREAK.
            flush(false);
            out.push_back({Kind::LINEBREAK, {}, {}});
        }
    }
    // Text after the last tag is still in the buffer.
    flush(false);
}

std::string HelpCenterArticleHtml::StripTags(std::string_view html) {
    std::string text;
    std::size_t i = 0;
    while (i < html.size()) {
        if (html[i] == '<') {
            const std::size_t close = html.find('>', i);
            // Unlike in Parse, an unclosed '<' ends the title here and the rest is dropped.
            if (close == std::string_view::npos) break;
            i = close + 1;
            continue;
        }
        const std::size_t next = html.find('<', i);
        const std::size_t end = next == std::string_view::npos ? html.size() : next;
        DecodeEntities(html.substr(i, end - i), text);
        i = end;
    }
    // Only the ends are trimmed; runs of spaces inside stay, and a removed tag leaves no space, so
    // "a<br>b" becomes "ab".
    return std::string(Trim(text));
}

}  // namespace Platform::Vendors
