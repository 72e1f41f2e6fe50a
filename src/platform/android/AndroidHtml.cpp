#include "platform/android/AndroidHtml.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/android/AndroidJavaException.h"
#include "platform/lang/InvariantText.h"
#include "platform/lang/Utf16.h"
#include "platform/render/RichTextTag.h"

namespace Platform {

namespace {

// The instance scripts get from fromHtml.
class SpannedInstance : public JavaInstance {
public:
    explicit SpannedInstance(SpannedText spanned)
        : JavaInstance(std::string(AndroidHtml::SpannedClassName)), _spanned(std::move(spanned)) {
        Members().AddMethod("toString", [this](const JavaArguments& args) {
            args.ExpectCount(0);
            return JavaValue(_spanned.text);
        });
        Members().AddMethod("length", [this](const JavaArguments& args) {
            args.ExpectCount(0);
            return JavaValue(static_cast<std::int32_t>(Utf16::Length(_spanned.text)));
        });
    }
    const SpannedText& Spanned() const { return _spanned; }

private:
    SpannedText _spanned;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}


// The character of the reference starting at text[at] ('&'), appended; returns the bytes it
// took, 0 when it is no reference this reader knows.
std::size_t ReadReference(std::string_view text, std::size_t at, std::string& out) {
    const std::size_t semicolon = text.find(';', at);
    if (semicolon == std::string_view::npos || semicolon - at > 10) return 0;
    const std::string_view name = text.substr(at + 1, semicolon - at - 1);
    static constexpr std::pair<std::string_view, char> named[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", ' '}};
    for (const auto& [entity, character] : named)
        if (name == entity) {
            out += character;
            return semicolon - at + 1;
        }
    if (name.size() < 2 || name[0] != '#') return 0;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || code == 0 ||
        code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    InvariantText::AppendUtf8(out, code);
    return semicolon - at + 1;
}

// The text with its references read.
std::string Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '&') {
            if (const std::size_t used = ReadReference(text, i, out)) {
                i += used;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

// The href attribute of an <a ...> tag's inside, decoded; empty when it has none.
std::string HrefOf(std::string_view inside) {
    const std::string lower = Lower(inside);
    std::size_t at = lower.find("href");
    while (at != std::string::npos) {
        std::size_t i = at + 4;
        while (i < inside.size() && IsBlank(inside[i])) ++i;
        if (i < inside.size() && inside[i] == '=') {
            ++i;
            while (i < inside.size() && IsBlank(inside[i])) ++i;
            if (i >= inside.size()) return {};
            const char quote = inside[i];
            if (quote == '"' || quote == '\'') {
                const std::size_t close = inside.find(quote, i + 1);
                return Decode(inside.substr(i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1));
            }
            std::size_t end = i;
            while (end < inside.size() && !IsBlank(inside[end])) ++end;
            return Decode(inside.substr(i, end - i));
        }
        at = lower.find("href", at + 4);
    }
    return {};
}

class HtmlReader {
public:
    SpannedText Read(std::string_view html) {
        for (std::size_t i = 0; i < html.size();) {
            // A tag starts with a letter or "/" after "<"; any other "<" is text.
            if (html[i] == '<' && i + 1 < html.size() &&
                (std::isalpha(static_cast<unsigned char>(html[i + 1])) || html[i + 1] == '/')) {
                const std::size_t close = html.find('>', i);
                if (close != std::string_view::npos) {
                    Tag(html.substr(i + 1, close - i - 1));
                    i = close + 1;
                    continue;
                }
            }
            if (html[i] == '&') {
                std::string character;
                if (const std::size_t used = ReadReference(html, i, character)) {
                    Text(character, false);
                    i += used;
                    continue;
                }
            }
            Text(std::string_view(&html[i], 1), true);
            ++i;
        }
        // An element left open runs to the end.
        if (_boldStart) _result.bold.push_back({*_boldStart, _result.text.size(), {}});
        if (_linkStart) _result.links.push_back({*_linkStart, _result.text.size(), _href});
        return std::move(_result);
    }

private:
    // Source white space collapses to one blank; a written character never does.
    void Text(std::string_view text, bool fromSource) {
        if (fromSource && IsBlank(text[0])) {
            if (_pendingBlank || _result.text.empty() || _result.text.back() == '\n') return;
            _pendingBlank = true;
            return;
        }
        if (_pendingBlank) _result.text += ' ';
        _pendingBlank = false;
        _result.text += text;
    }

    void Tag(std::string_view inside) {
        const bool closing = !inside.empty() && inside[0] == '/';
        std::string_view body = closing ? inside.substr(1) : inside;
        std::size_t nameEnd = 0;
        while (nameEnd < body.size() && !IsBlank(body[nameEnd]) && body[nameEnd] != '/') ++nameEnd;
        const std::string name = Lower(body.substr(0, nameEnd));
        if (name == "br") {
            _pendingBlank = false;
            _result.text += '\n';
        } else if (name == "b" || name == "strong") {
            if (!closing && !_boldStart) {
                Flush();
                _boldStart = _result.text.size();
            } else if (closing && _boldStart) {
                _result.bold.push_back({*_boldStart, _result.text.size(), {}});
                _boldStart.reset();
            }
        } else if (name == "a") {
            if (!closing && !_linkStart) {
                Flush();
                _linkStart = _result.text.size();
                _href = HrefOf(body.substr(nameEnd));
            } else if (closing && _linkStart) {
                _result.links.push_back({*_linkStart, _result.text.size(), _href});
                _linkStart.reset();
            }
        }
    }

    // A blank due before an element's first character belongs before it.
    void Flush() {
        if (_pendingBlank) _result.text += ' ';
        _pendingBlank = false;
    }

    SpannedText _result;
    bool _pendingBlank = false;
    std::optional<std::size_t> _boldStart;
    std::optional<std::size_t> _linkStart;
    std::string _href;
};

constexpr std::string_view LinkColor = "#1a73e8";

// The text as rich text: a "<" that would read as a tag gets a zero-width space after it.
void AppendPlain(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        RichTextTag tag;
        if (text[i] == '<' && RichTextTag::TryParse(text, i, tag)) out += "\u200B";
    }
}

}  // namespace

SpannedText AndroidHtml::FromHtml(std::string_view html) { return HtmlReader().Read(html); }

std::string SpannedText::ToRichText() const {
    struct Mark {
        std::size_t at;
        bool open;
        bool link;
    };
    std::vector<Mark> marks;
    for (const Span& span : bold) marks.push_back({span.start, true, false}), marks.push_back({span.end, false, false});
    for (const Span& span : links) marks.push_back({span.start, true, true}), marks.push_back({span.end, false, true});
    // Closings before openings at one place, so spans that meet do not nest wrongly.
    std::stable_sort(marks.begin(), marks.end(),
                     [](const Mark& a, const Mark& b) { return a.at != b.at ? a.at < b.at : !a.open && b.open; });
    std::string out;
    std::size_t from = 0;
    for (const Mark& mark : marks) {
        AppendPlain(out, std::string_view(text).substr(from, mark.at - from));
        from = mark.at;
        if (mark.link) out += mark.open ? "<color=" + std::string(LinkColor) + ">" : "</color>";
        else out += mark.open ? "<b>" : "</b>";
    }
    AppendPlain(out, std::string_view(text).substr(from));
    return out;
}

std::shared_ptr<const JavaClass> AndroidHtml::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->Statics().AddMethod("fromHtml", [](const JavaArguments& args) {
        args.ExpectCount(2);
        args.Get<std::int32_t>(1);
        const std::string source = args.IsNull(0) ? std::string() : args.Get<std::string>(0);
        return JavaValue(std::shared_ptr<JavaInstance>(std::make_shared<SpannedInstance>(FromHtml(source))));
    });
    return javaClass;
}

SpannedText AndroidHtml::ToSpanned(const JavaValue& value) {
    if (std::holds_alternative<JavaNull>(value)) return {};
    if (const auto* text = std::get_if<std::string>(&value)) return SpannedText{*text, {}, {}};
    if (const auto* object = std::get_if<std::shared_ptr<JavaInstance>>(&value))
        if (const auto* spanned = dynamic_cast<const SpannedInstance*>(object->get())) return spanned->Spanned();
    throw AndroidJavaException("java.lang.IllegalArgumentException", "not a CharSequence: " + JavaTypeName(value));
}

}  // namespace Platform
