#pragma once
// Colours from the text forms of HTML: "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA" (hexadecimal
// digits in either case; one digit stands for itself doubled, a missing alpha is opaque), or one
// of these names in any case: red, cyan, blue, darkblue, lightblue, purple, yellow, lime,
// fuchsia, white, silver, grey, gray, black, orange, brown, maroon, green, olive, navy, teal,
// aqua, magenta.

#include <optional>
#include <string_view>

#include "platform/render/Color.h"

namespace Platform::ColorUtility {

std::optional<Color> TryParseHtmlString(std::string_view text);

}  // namespace Platform::ColorUtility
