#pragma once
// The activity's window on the simulated device ("android.view.Window"): getDecorView() gives its
// decor view ("android.view.View"), whose getRootWindowInsets() gives the window's insets
// ("android.view.WindowInsets"). From API level 28 (the device profile's apiLevel) the insets'
// getDisplayCutout() gives the display cutout ("android.view.DisplayCutout") or null when the
// screen has none: the cutout's getSafeInsetTop(), getSafeInsetBottom(), getSafeInsetLeft() and
// getSafeInsetRight() are the distances in pixels of the screen's safe area (render/Screen.h) from
// the screen's edges as it stands now; a safe area of the whole screen is no cutout.

#include <memory>
#include <string_view>

#include "platform/android/JavaInstance.h"

namespace Platform {

class AndroidWindow {
public:
    static constexpr std::string_view ClassName = "android.view.Window";
    static constexpr std::string_view ViewClassName = "android.view.View";
    static constexpr std::string_view InsetsClassName = "android.view.WindowInsets";
    static constexpr std::string_view CutoutClassName = "android.view.DisplayCutout";
    static constexpr int DisplayCutoutLevel = 28;

    static std::shared_ptr<JavaInstance> MakeInstance();
};

}  // namespace Platform
