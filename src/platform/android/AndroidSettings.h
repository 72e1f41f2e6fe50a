#pragma once
// The system settings of the simulated device: "android.provider.Settings$System" with its static
// getInt(ContentResolver, name, default), read through a context's getContentResolver() (an
// "android.content.ContentResolver"). "accelerometer_rotation" is the system's auto-rotate switch
// (Screen::SystemAutoRotation): 1 on, 0 off; "screen_brightness" the system's brightness, 0..255
// (128 on a new device; the device-script line "brightness N"); any other name gives the
// default. A resolver that is
// null or no resolver throws AndroidJavaException (java.lang.NullPointerException,
// java.lang.IllegalArgumentException).

#include <memory>
#include <string_view>

#include "platform/android/JavaClass.h"
#include "platform/android/JavaInstance.h"

namespace Platform {

class AndroidSettings {
public:
    static constexpr std::string_view SystemClassName = "android.provider.Settings$System";
    static constexpr std::string_view ContentResolverClassName = "android.content.ContentResolver";
    static constexpr std::string_view AccelerometerRotation = "accelerometer_rotation";
    static constexpr std::string_view ScreenBrightnessName = "screen_brightness";
    static constexpr int DefaultScreenBrightness = 128;

    static std::shared_ptr<const JavaClass> MakeSystemClass();
    // The content resolver, the same object for the whole process.
    static const std::shared_ptr<JavaInstance>& ContentResolver();
    // What getInt answers, without the bridge.
    static int GetInt(std::string_view name, int defaultValue);
    // The system's brightness setting; thread-safe.
    static void SetScreenBrightness(int value);
    // The settings of a new device (a new run).
    static void Reset();
};

}  // namespace Platform
