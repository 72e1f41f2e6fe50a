/*
 * Turns a colour's text into floats by way of one packed 32-bit number, red in the top byte and
 * alpha in the lowest. Hexadecimal text is packed channel by channel, a name is looked up in a
 * table already packed that way, and one function splits both into channels. Text of neither form
 * gives an empty optional.
 */
#include "platform/render/ColorUtility.h"
#include "platform/lang/AsciiText.h"

#include <cctype>
#include <cstdint>

namespace Platform::ColorUtility {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

constexpr NamedColor Names[] = {
    {"red", 0xFF0000FF},     {"cyan", 0x00FFFFFF},    {"blue", 0x0000FFFF},      {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF},   {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF}, {"white", 0xFFFFFFFF},   {"silver", 0xC0C0C0FF},    {"grey", 0x808080FF},
    {"gray", 0x808080FF},    {"black", 0x000000FF},   {"orange", 0xFFA500FF},    {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},  {"green", 0x008000FF},   {"olive", 0x808000FF},     {"navy", 0x000080FF},
    {"teal", 0x008080FF},    {"aqua", 0x00FFFFFF},    {"magenta", 0xFF00FFFF},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color FromRgba(std::uint32_t rgba) {
    auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Color> FromHex(std::string_view digits) {
    const std::size_t size = digits.size();
    // These four lengths keep the indexing below in bounds, as the long form reads up to digit 2 *
    // channels - 1.
    if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;
    const bool shortForm = size <= 4;
    const std::size_t channels = shortForm ? size : size / 2;
    std::uint32_t rgba = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        int value = 0xFF;  // alpha when not given
        if (i < channels) {
            const int high = HexDigit(digits[shortForm ? i : 2 * i]);
            const int low = HexDigit(digits[shortForm ? i : 2 * i + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            // For the digits F80, each digit is read as both high and low, giving 255, 136 and 0;
            // the fourth pass keeps 0xFF, so the packed result is 0xFF8800FF.
            value = high * 16 + low;
        }
        rgba = (rgba << 8) | static_cast<std::uint32_t>(value);
    }
    return FromRgba(rgba);
}


}  // namespace

std::optional<Color> TryParseHtmlString(std::string_view text) {
    // A leading # settles the form: when the digits after it are bad, the names are not tried.
    if (!text.empty() && text.front() == '#') return FromHex(text.substr(1));
    for (const NamedColor& named : Names)
        if (AsciiText::EqualsIgnoringCase(text, named.name)) return FromRgba(named.rgba);
    return std::nullopt;
}

}  // namespace Platform::ColorUtility
