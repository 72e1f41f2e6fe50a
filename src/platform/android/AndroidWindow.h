#pragma once
// The activity's window on the simulated device ("android.view.Window"): getDecorView() gives its
// decor view ("android.view.View"), whose getRootWindowInsets() gives the window's insets
// ("android.view.WindowInsets"). From API level 28 (the device profile's apiLevel) the insets'
// getDisplayCutout() gives the display cutout ("android.view.DisplayCutout") or null when the
// screen has none: the cutout's getSafeInsetTop(), getSafeInsetBottom(), getSafeInsetLeft() and
// getSafeInsetRight() are the distances in pixels of the screen's safe area (render/Screen.h) from
// the screen's edges as it stands now; a safe area of the whole screen is no cutout.
//
// getAttributes() gives a copy of the window's layout attributes ("android.view.WindowManager$
// LayoutParams") with its float field "screenBrightness" (0..1, or -1: the system's brightness);
// setAttributes(params) applies them, on the UI thread only (AndroidUiThread::Expect), and appends
// {"call": "setAttributes", "screenBrightness": ...} to "android/window.jsonl" of the data folder.

#include <filesystem>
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
    static constexpr std::string_view LayoutParamsClassName = "android.view.WindowManager$LayoutParams";
    static constexpr int DisplayCutoutLevel = 28;
    // The attribute's value while the window follows the system's brightness.
    static constexpr float BrightnessOverrideNone = -1.0f;

    static std::shared_ptr<JavaInstance> MakeInstance();
    // The window's applied "screenBrightness"; thread-safe.
    static float ScreenBrightness();
    static std::filesystem::path CallsFilePath();
    // The window as a new device has it (a new run).
    static void Reset();
};

}  // namespace Platform
