#pragma once
// Marks a static text property (readable and writable) as an input row of the developer panel.

#include <optional>
#include <string>

namespace Kivo::Core::DevPanel::Attributes {

struct DevPanelInputAttribute {
    // The row's caption and the input dialog's title.
    std::optional<std::string> Header;
    int Order = 0;
    std::optional<std::string> Color;
    std::string Tab = "General";
};

}  // namespace Kivo::Core::DevPanel::Attributes
