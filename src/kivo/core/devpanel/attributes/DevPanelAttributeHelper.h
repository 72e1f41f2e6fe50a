#pragma once
// The colours of panel buttons and rows: six names, else an HTML hex colour with or without "#".

#include <optional>
#include <string_view>

#include "platform/render/Color.h"

namespace Kivo::Core::DevPanel::Attributes {

class DevPanelAttributeHelper {
public:
    static constexpr std::string_view COLOR_RED = "red";
    static constexpr std::string_view COLOR_GREEN = "green";
    static constexpr std::string_view COLOR_BLUE = "blue";
    static constexpr std::string_view COLOR_YELLOW = "yellow";
    static constexpr std::string_view COLOR_PINK = "pink";
    static constexpr std::string_view COLOR_PURPLE = "purple";

    DevPanelAttributeHelper() = delete;

    // A name is matched exactly (case-sensitive); any other text is read as 3, 4, 6 or 8 hex digits.
    static std::optional<Platform::Color> GetColor(std::optional<std::string_view> color);
};

}  // namespace Kivo::Core::DevPanel::Attributes
