/*
 * Reads and writes the brightness through Java calls on the activity held since construction. Set
 * remembers a non-negative value in the handler and Get prefers it to the system setting, so the
 * memory lasts only as long as the handler. The static GetOrFull and SetOrLog run such calls for
 * the services and turn a std::exception into a log entry.
 */
#include "game/utilities/AndroidBrightnessHandler.h"

#include <cstdint>
#include <memory>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/PlayerActivity.h"
#include "sdk/android/UiThreadRunnable.h"

namespace ZuvodoRazidav::Utilities {

namespace {
using Platform::AndroidJavaObject;

AndroidJavaObject CurrentActivity() {
    return Platform::AndroidJavaClass(Platform::PlayerActivity::ClassName).GetStatic<AndroidJavaObject>("currentActivity");
}
}  // namespace

AndroidBrightnessHandler::AndroidBrightnessHandler() : _activity(CurrentActivity()) {}

float AndroidBrightnessHandler::Get() const {
    // The system setting does not follow the window: once the game set the window, the window's
    // value is the one the screen shows.
    if (_windowBrightness >= 0) return _windowBrightness;
    const AndroidJavaObject resolver = _activity.Call<AndroidJavaObject>("getContentResolver");
    // The last argument is getInt's default, so a setting that does not exist reads as 0 instead
    // of throwing.
    const auto value = Platform::AndroidJavaClass(SettingsClass)
                           .CallStatic<std::int32_t>("getInt", resolver, BrightnessSetting, 0);
    // A setting of 51 gives 0.2.
    return static_cast<float>(value) / 255.0f;
}

void AndroidBrightnessHandler::Set(float value) {
    // The posted task captures this Java value and not the handler, so it can still run after the
    // handler is gone.
    Platform::JavaValue activity = _activity.ToJavaValue();
    _activity.Call("runOnUiThread", std::make_shared<Velmo::Ostrel::Android::UiThreadRunnable>([activity, value] {
        try {
            const AndroidJavaObject window =
                AndroidJavaObject::FromJavaValue(Platform::JavaValue(activity)).Call<AndroidJavaObject>("getWindow");
            const AndroidJavaObject attributes = window.Call<AndroidJavaObject>("getAttributes");
            attributes.Set("screenBrightness", value);
            // The changed attributes have to be handed back to the window; changing the object
            // alone does not apply them.
            window.Call("setAttributes", attributes);
        } catch (const std::exception&) {
            // Not reported back, as on a device: the window keeps its brightness.
        }
    }));
    // Recorded once the post went through, without waiting for the UI thread; if the posting
    // throws, the earlier value stays.
    if (value >= 0) _windowBrightness = value;
}

float AndroidBrightnessHandler::GetOrFull(const Kivo::Core::Logging::DomainLogger& logger,
                                          const std::function<float()>& read) {
    try {
        return read();
    } catch (const std::exception& e) {
        logger.Error("Failed to get brightness", &e);
        return 1;
    }
}

void AndroidBrightnessHandler::SetOrLog(const Kivo::Core::Logging::DomainLogger& logger,
                                        const std::function<void()>& write) {
    try {
        write();
    } catch (const std::exception& e) {
        logger.Error("Failed to set brightness", &e);
    }
}

}  // namespace ZuvodoRazidav::Utilities
