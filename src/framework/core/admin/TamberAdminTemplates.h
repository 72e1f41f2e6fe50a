#pragma once
// The framework's page of the SDK admin panel, registered in the template library under PageName
// (unless an app brought its own), so the SDK's panel template takes it by name and no SDK code
// includes the framework. Instantiated under the SDK admin panel's root, the page puts an
// AdminEmptyChecker on the panel's framework tab button (its sibling named TabButtonName), wired to
// the home panel ("HomePanel"), the page and the button, and the pinned strip beside the panel
// on the SDK canvas, so it stays over the game when the panel closes.

#include <string_view>

namespace Velmo::Tamber::Admin {

class TamberAdminTemplates {
public:
    TamberAdminTemplates() = delete;

    static constexpr std::string_view PageName = "TamberAdminPanel";
    static constexpr std::string_view TabButtonName = "FrameworkTabButton";
    static constexpr std::string_view StripName = "PinnedAdminValues";

    static void RegisterMissing();
};

}  // namespace Velmo::Tamber::Admin
