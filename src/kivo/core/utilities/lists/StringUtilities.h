#pragma once
// Text helpers of the developer panel, the reports and the remote parameters. A missing text is
// std::nullopt or a null pointer.

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Color.h"

namespace Kivo::Core::Utilities::TypeUtilities {

class StringUtilities {
public:
    // True for a missing or empty text and for one made only of Unicode white space (the
    // characters the system's language counts as white space, from U+0009 to U+3000).
    static bool IsNullOrWhitespace(std::optional<std::string_view> str);
    static bool IsNullOrWhitespace(const char* str);

    // "<color=#RRGGBB>str</color>": each channel scaled to 0..255, rounded half to even and
    // clamped, alpha left out. A missing text leaves nothing between the tags.
    static std::string ToHtmlColored(std::optional<std::string_view> str, const Platform::Color& color);
    static std::string ToHtmlColored(const char* str, const Platform::Color& color);
};

}  // namespace Kivo::Core::Utilities::TypeUtilities
