#include "kivo/core/utilities/lists/StringUtilities.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

namespace Kivo::Core::Utilities::TypeUtilities {

namespace {

// The UTF-8 forms of the white-space characters above U+007F: U+0085, U+00A0, U+1680,
// U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
constexpr std::array<std::string_view, 19> WideWhitespace = {
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
    "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
    "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
};

bool IsAsciiWhitespace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The byte length of the white-space character at the front of text; 0 when there is none.
std::size_t WhitespaceAt(std::string_view text) {
    if (IsAsciiWhitespace(text.front())) return 1;
    for (std::string_view form : WideWhitespace)
        if (text.starts_with(form)) return form.size();
    return 0;
}

int ChannelByte(float channel) {
    float scaled = std::nearbyint(channel * 255.0f);  // the default rounding mode: half to even
    if (std::isnan(scaled)) return 0;
    return static_cast<int>(std::clamp(scaled, 0.0f, 255.0f));
}

std::optional<std::string_view> FromPointer(const char* str) {
    return str ? std::optional<std::string_view>(str) : std::nullopt;
}

}  // namespace

bool StringUtilities::IsNullOrWhitespace(std::optional<std::string_view> str) {
    if (!str) return true;
    for (std::string_view rest = *str; !rest.empty();) {
        std::size_t length = WhitespaceAt(rest);
        if (length == 0) return false;
        rest.remove_prefix(length);
    }
    return true;
}

bool StringUtilities::IsNullOrWhitespace(const char* str) { return IsNullOrWhitespace(FromPointer(str)); }

std::string StringUtilities::ToHtmlColored(std::optional<std::string_view> str, const Platform::Color& color) {
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", ChannelByte(color.r), ChannelByte(color.g),
                       ChannelByte(color.b), str.value_or(std::string_view()));
}

std::string StringUtilities::ToHtmlColored(const char* str, const Platform::Color& color) {
    return ToHtmlColored(FromPointer(str), color);
}

}  // namespace Kivo::Core::Utilities::TypeUtilities
