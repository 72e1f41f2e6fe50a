/*
 * Resolves a colour text in two steps, a fixed table of names first and the platform's HTML parser
 * for whatever the table lacks.
 */
#include "kivo/core/devpanel/attributes/DevPanelAttributeHelper.h"

#include <array>
#include <string>
#include <utility>

#include "platform/render/ColorUtility.h"

namespace Kivo::Core::DevPanel::Attributes {

namespace {

// These shades, not the parser's, are what the names give: "red" is 0.75, 0.18, 0.24.
constexpr std::array<std::pair<std::string_view, Platform::Color>, 6> NamedColors{{
    {DevPanelAttributeHelper::COLOR_RED, {0.75f, 0.18f, 0.24f, 1}},
    {DevPanelAttributeHelper::COLOR_GREEN, {0.28f, 0.89f, 0.35f, 1}},
    {DevPanelAttributeHelper::COLOR_BLUE, {0.18f, 0.29f, 0.75f, 1}},
    {DevPanelAttributeHelper::COLOR_YELLOW, {0.87f, 0.53f, 0.29f, 1}},
    {DevPanelAttributeHelper::COLOR_PINK, {0.86f, 0.47f, 0.77f, 1}},
    {DevPanelAttributeHelper::COLOR_PURPLE, {0.58f, 0.29f, 0.75f, 1}},
}};

}  // namespace

std::optional<Platform::Color> DevPanelAttributeHelper::GetColor(std::optional<std::string_view> color) {
    // Only a missing text stops here; an empty one goes on to the parser as "#".
    if (!color) return std::nullopt;
    for (const auto& [name, value] : NamedColors)
        if (*color == name) return value;
    // Always through "#": the parser's own colour names must not be taken.
    const std::string html = color->starts_with('#') ? std::string(*color) : "#" + std::string(*color);
    // "Red" misses the table by its capital and arrives as "#Red", which isn't hex.
    return Platform::ColorUtility::TryParseHtmlString(html);
}

}  // namespace Kivo::Core::DevPanel::Attributes
