#pragma once
// The developer window for the level-bundle pipeline. Built so far: its stored force-patches
// switch, which the level loader honours outside production builds; the window itself comes with
// its own work. Main thread.

#include <string_view>

namespace ZuvodoRazidav::Development::DevPanel {

class LevelBundleTestWindow {
public:
    LevelBundleTestWindow() = delete;

    static constexpr std::string_view PREF_KEY_FORCE_PATCHES = "LevelBundleTestWindow.ForcePatches";

    // The stored switch (default false): prefer a patch over a full bundle when one exists.
    static bool ForceAlwaysUsePatches();
};

}  // namespace ZuvodoRazidav::Development::DevPanel
