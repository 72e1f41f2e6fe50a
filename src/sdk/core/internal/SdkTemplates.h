#pragma once
// The SDK's own UI templates, which the shipped "ResourceData" names: the SDK canvas (a screen
// overlay canvas above the game's, with its scaler and raycaster), the loading blocker (a
// full-screen, input-catching veil, built inactive: callers show it by activating it), the admin
// panel, the admin button, the screenshot button and the admin header strip, and the privacy
// part's two popups (PrivacyTemplates.h). Their content beyond that comes with the parts that use
// them.

#include <string_view>

namespace Velmo::Ostrel::Core::Internal {

class SdkTemplates {
public:
    SdkTemplates() = delete;

    static constexpr std::string_view CanvasName = "Ostrel/Canvas";
    static constexpr std::string_view LoadingBlockerName = "Ostrel/LoadingBlocker";
    static constexpr std::string_view AdminPanelName = "Ostrel/AdminPanel";
    static constexpr std::string_view AdminPanelButtonName = "Ostrel/AdminPanelButton";
    static constexpr std::string_view ScreenShotButtonName = "Ostrel/ScreenShotButton";
    static constexpr std::string_view HeaderAreaName = "Ostrel/HeaderArea";
    // Sorts the SDK canvas above the game's canvases.
    static constexpr int CanvasSortingOrder = 30000;

    // Registers each of them whose name has no template yet, so an app's own template of that
    // name stays.
    static void RegisterMissing();
};

}  // namespace Velmo::Ostrel::Core::Internal
