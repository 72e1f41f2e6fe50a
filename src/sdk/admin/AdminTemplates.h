#pragma once
// The project's own plain templates of the admin UI, registered by name unless an app brought its
// own: the admin panel (tab buttons along the top, under them the home panel, the remote-config,
// monetization and game tabs, each with its controls, and the monitoring tab's button at the bottom
// left with the pinned monitoring overlay), the admin button (the 120 by 120 button at
// the top right), the admin header strip, an override row of the remote-config tab and the
// monetization tab's test-suite button. Every component is added with its object tree built
// inactive, so its settings are in place when it wakes.

#include <string_view>

namespace Platform {
class GameObject;
}

namespace Velmo::Ostrel::Admin {

class AdminTemplates {
public:
    AdminTemplates() = delete;

    static constexpr std::string_view ModifiedValueRowName = "Ostrel/AdminModifiedValue";
    static constexpr std::string_view TestSuiteButtonName = "Ostrel/AdminTestSuiteButton";

    static void RegisterMissing();
    // The plain admin header strip, for an app that adds its own items to it.
    static void BuildHeaderArea(Platform::GameObject& root);
};

}  // namespace Velmo::Ostrel::Admin
