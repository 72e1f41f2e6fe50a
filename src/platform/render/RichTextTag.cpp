/*
 * Recognises a single markup tag at a given position, matching names exactly and in lower case.
 * TryParse finds where the tag ends, ParseBody decides its kind from the text between the
 * brackets, and the value parsers accept a value whole or not at all. The result is built in a
 * local tag and copied out on success, so a failed parse leaves the caller's tag as it was.
 * Nothing is allocated: a link's key is a view into the caller's text and lives no longer than
 * that text.
 */
#include "platform/render/RichTextTag.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace Platform {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// The common web colour values.
constexpr NamedColor NamedColors[] = {
    {"aqua", 0x00FFFF},   {"black", 0x000000},  {"blue", 0x0000FF},     {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},   {"darkblue", 0x00008B}, {"fuchsia", 0xFF00FF}, {"gray", 0x808080},
    {"green", 0x008000},  {"grey", 0x808080},   {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},     {"olive", 0x808000},
    {"orange", 0xFFA500}, {"purple", 0x800080}, {"red", 0xFF0000},      {"silver", 0xC0C0C0},
    {"teal", 0x008080},   {"white", 0xFFFFFF},  {"yellow", 0xFFFF00},
};

// Takes the byte that starts at bit shift and scales it to 0..1: 0x80 gives 128 / 255, about
// 0.502.
float Channel(std::uint32_t value, int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; }

bool ParseHex(std::string_view digits, std::uint32_t& value) {
    // Checked first because from_chars stops at the first bad character and still succeeds: 12G456
    // would pass as 0x12.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return false;
    return std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ec == std::errc();
}

bool ParseSize(std::string_view digits, int& size) {
    // Six digits are far past any font size and keep the number clear of overflow.
    if (digits.empty() || digits.size() > 6) return false;
    // Without this check from_chars would read 12px as 12.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    std::from_chars(digits.data(), digits.data() + digits.size(), size);
    return size >= 1;
}

bool ParseBody(std::string_view body, RichTextTag& tag) {
    tag.closing = !body.empty() && body.front() == '/';
    if (tag.closing) body.remove_prefix(1);
    std::size_t equals = body.find('=');
    // Split at the first equals sign; with none, find gives npos and substr takes the whole body
    // as the name.
    std::string_view name = body.substr(0, equals);
    bool hasValue = equals != std::string_view::npos;
    std::string_view value = hasValue ? body.substr(equals + 1) : std::string_view();
    if (tag.closing && hasValue) return false;
    if (name == "b" || name == "i") {
        tag.kind = name == "b" ? RichTextTag::Kind::Bold : RichTextTag::Kind::Italic;
        return !hasValue;
    }
    if (name == "color") {
        tag.kind = RichTextTag::Kind::Color;
        // An opening tag without a value passes on an empty one, which matches neither a hex form
        // nor a colour name and so is refused.
        return tag.closing || RichTextTag::TryParseColor(value, tag.color);
    }
    constexpr std::string_view linkPrefix = "a href=";
    // The name of an opening link is "a href", not "a", so the body is compared with the prefix;
    // plain "a" is there for the closing form.
    if (name == "a" || (!tag.closing && body.substr(0, linkPrefix.size()) == linkPrefix)) {
        tag.kind = RichTextTag::Kind::Link;
        if (tag.closing) return !hasValue;
        // The key must not be empty or hold a space. Quotes are not stripped: they become part of
        // the key.
        if (body.substr(0, linkPrefix.size()) != linkPrefix || body.size() == linkPrefix.size() || body.find(' ', linkPrefix.size()) != std::string_view::npos) return false;
        tag.link = body.substr(linkPrefix.size());
        return true;
    }
    if (name == "noparse") {
        tag.kind = RichTextTag::Kind::NoParse;
        return !hasValue;
    }
    if (name == "size") {
        tag.kind = RichTextTag::Kind::Size;
        return tag.closing || ParseSize(value, tag.size);
    }
    return false;
}

}  // namespace

// Leaves color untouched when it returns false.
bool RichTextTag::TryParseColor(std::string_view value, Color& color) {
    if (!value.empty() && value.front() == '#') {
        std::string_view digits = value.substr(1);
        std::uint32_t rgba = 0;
        if ((digits.size() != 6 && digits.size() != 8) || !ParseHex(digits, rgba)) return false;
        // Six digits get an opaque alpha byte, so both forms unpack alike: FF8000 becomes
        // FF8000FF.
        if (digits.size() == 6) rgba = rgba << 8 | 0xFF;
        color = {Channel(rgba, 24), Channel(rgba, 16), Channel(rgba, 8), Channel(rgba, 0)};
        return true;
    }
    for (const NamedColor& named : NamedColors) {
        if (named.name == value) {
            color = {Channel(named.rgb, 16), Channel(named.rgb, 8), Channel(named.rgb, 0), 1.0f};
            return true;
        }
    }
    return false;
}

bool RichTextTag::TryParse(std::string_view text, std::size_t pos, RichTextTag& tag) {
    if (pos >= text.size() || text[pos] != '<') return false;
    // Stopping at either bracket keeps a stray one from swallowing a later tag: in "a < b <i>" the
    // search from the first bracket meets another opening one, so that first one is plain text.
    std::size_t end = text.find_first_of("<>", pos + 1);
    if (end == std::string_view::npos || text[end] != '>') return false;
    RichTextTag parsed;
    if (!ParseBody(text.substr(pos + 1, end - pos - 1), parsed)) return false;
    // Both brackets count: for <b> at position 0, end is 2 and the length 3.
    parsed.length = end - pos + 1;
    tag = parsed;
    return true;
}

}  // namespace Platform
