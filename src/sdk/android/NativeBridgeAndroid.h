#pragma once
// The SDK's bridge to the app's Java side on Android: the current activity (read once from the
// engine's player class and kept), its application context (read once and kept), static calls on
// Java classes by name, and the system settings page of this app. A Java exception reaches the
// caller as AndroidJavaException; off Android the bridge throws InvalidOperationException, as the
// engine's bridge does. Main thread.

#include <string_view>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"

namespace Velmo::Ostrel::Android {

class NativeBridgeAndroid {
public:
    NativeBridgeAndroid() = delete;

    static constexpr std::string_view PlayerClassName = "com.spyglade.platform.PlayerActivity";
    static constexpr std::string_view AppSettingsAction = "android.settings.APPLICATION_DETAILS_SETTINGS";

    // The activity, or a Java null when the player has none.
    static const Platform::AndroidJavaObject& CurrentActivity();
    // The activity's application context, read once.
    static const Platform::AndroidJavaObject& Context();

    // The static method of the class, by name: CallStaticMethod(...) for none,
    // CallStaticMethod<int>, <std::int64_t>, <Platform::AndroidJavaObject> (a Java null for a null
    // result) or any other value type the bridge returns (bool, float, std::string,
    // Platform::JavaValue, ...). A result of another type than asked for throws
    // AndroidJavaException, as a call with the wrong signature would. The class reference is
    // released when the call returns, whatever happens.
    template <typename R = void, typename... A>
    static R CallStaticMethod(std::string_view className, std::string_view method, const A&... args) {
        return Platform::AndroidJavaClass(className).CallStatic<R>(method, args...);
    }

    // Starts the settings page of this app ("package:" + the app's package).
    static void OpenSettings();

    // A fresh process: the activity and the context are read again.
    static void ResetForTests();

private:
    static inline Platform::AndroidJavaObject _CurrentActivity;
    static inline bool _CurrentActivityRead = false;
    static inline Platform::AndroidJavaObject _Context;
};

}  // namespace Velmo::Ostrel::Android
