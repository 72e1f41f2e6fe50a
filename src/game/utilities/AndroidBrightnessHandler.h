#pragma once
// The Android side of the game window's brightness, through the engine's Java bridge: the
// system's "screen_brightness" setting (0..255) read through the activity's content resolver, and
// the window's "screenBrightness" layout attribute written on the activity's UI thread. The
// activity is read once, from the player class's static "currentActivity", when the handler is
// made. Failed Java calls reach the caller, apart from those of the posted window change, which
// nobody waits for. Main thread.

#include <functional>
#include <string_view>

#include "kivo/core/logging/DomainLogger.h"
#include "platform/android/AndroidJavaObject.h"

namespace ZuvodoRazidav::Utilities {

class AndroidBrightnessHandler {
public:
    static constexpr std::string_view SettingsClass = "android.provider.Settings$System";
    static constexpr std::string_view BrightnessSetting = "screen_brightness";

    AndroidBrightnessHandler();

    // The brightness the game set on its window in this run, once it set one (0 or more); else
    // the system's setting / 255, which may be more than 1.
    float Get() const;
    // Posts the change of the window's attribute; the system setting stays.
    void Set(float value);

    // The read's result, or 1 after logging "Failed to get brightness" with its error under
    // logger (the handler's making included).
    static float GetOrFull(const Kivo::Core::Logging::DomainLogger& logger, const std::function<float()>& read);
    // The write, logging "Failed to set brightness" with its error under logger.
    static void SetOrLog(const Kivo::Core::Logging::DomainLogger& logger, const std::function<void()>& write);

private:
    Platform::AndroidJavaObject _activity;
    float _windowBrightness = -1;
};

}  // namespace ZuvodoRazidav::Utilities
