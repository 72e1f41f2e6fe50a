#pragma once
// The project's settings that the engine applies at start-up: its sorting layers (back to front),
// the names of its object layers, the orientations the app allows (the screen's auto-rotate
// flags; all four when the member is absent), the scheme of its deep links
// (Application::DeepLinkScheme) and its name (Application::ProductName; each none when its member
// is absent). The program applies the shipped resource
// "ProjectSettings.json" before its engine starts; tests apply it, or their own, where they need
// the project's layers.
//
//   {"SortingLayers": [{"name": "Default", "id": 0}, {"name": "Level_Map", "id": 1}, ...],
//    "Layers": {"8": "Item"}, "AllowedOrientations": ["Portrait", "PortraitUpsideDown"],
//    "DeepLinkScheme": "spyglade", "ProductName": "Spyglade"}
//
// Main thread only.

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Platform {

class ProjectSettings {
public:
    static constexpr std::string_view ResourceName = "ProjectSettings.json";

    // Throws (nlohmann's errors, ArgumentException) on settings it cannot use, leaving the sorting
    // layers as they were.
    static void Apply(const nlohmann::json& settings);
    // Applies the shipped resource; false after an error line when it is missing or refused.
    static bool ApplyShipped();
};

}  // namespace Platform
