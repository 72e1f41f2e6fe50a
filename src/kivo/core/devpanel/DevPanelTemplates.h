#pragma once
// The panel's plain templates, built in code and registered by name: the view (with its input
// dialog, message viewer and log viewer inside), a tab button, a tab page, a method button, an
// input row and the trigger button. Every component is added while its object tree is inactive,
// so its settings are in place when it wakes. Sizes are in units of the 1080 × 1920 reference.

#include <string_view>

namespace Kivo::Core::DevPanel {

class DevPanelTemplates {
public:
    static constexpr std::string_view ViewName = "DevPanel/View";
    static constexpr std::string_view TabButtonName = "DevPanel/TabButton";
    static constexpr std::string_view TabViewName = "DevPanel/TabView";
    static constexpr std::string_view MethodButtonName = "DevPanel/MethodButton";
    static constexpr std::string_view InputButtonName = "DevPanel/InputButton";
    static constexpr std::string_view TriggerButtonName = "DevPanel/TriggerButton";

    DevPanelTemplates() = delete;

    static void Register();
};

}  // namespace Kivo::Core::DevPanel
