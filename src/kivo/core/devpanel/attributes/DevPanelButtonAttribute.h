#pragma once
// Marks a static operation without arguments as a button of the developer panel.

#include <optional>
#include <string>
#include <string_view>

namespace Kivo::Core::DevPanel::Attributes {

struct DevPanelButtonAttribute {
    static constexpr std::string_view FullTypeName = "Kivo.Core.DevPanel.Attributes.DevPanelButtonAttribute";

    explicit DevPanelButtonAttribute(std::string buttonName) : ButtonName(std::move(buttonName)) {}

    const std::string ButtonName;
    bool HideDevPanel = false;
    // A colour name or an HTML colour for the button's image.
    std::optional<std::string> Color;
    int Order = 0;
    bool RunOnActivate = false;
    std::string Tab = "General";
};

}  // namespace Kivo::Core::DevPanel::Attributes
