#pragma once
// The SDK's bridge to the app's Java side on Android: the current activity (read once from the
// engine's player class and kept), static calls on Java classes by name, and the system settings
// page of this app. A Java exception reaches the caller as AndroidJavaException; off Android the
// bridge throws InvalidOperationException, as the engine's bridge does. Main thread.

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

    // The returned Java object (a Java null for a void or null result).
    template <typename... A>
    static Platform::AndroidJavaObject CallStaticMethod(std::string_view className, std::string_view method,
                                                        const A&... args) {
        return Platform::AndroidJavaClass(className).CallStatic<Platform::AndroidJavaObject>(method, args...);
    }

    // Starts the settings page of this app ("package:" + the app's package).
    static void OpenSettings();

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static inline Platform::AndroidJavaObject _CurrentActivity;
    static inline bool _CurrentActivityRead = false;
    static inline Platform::AndroidJavaObject _Context;
};

}  // namespace Velmo::Ostrel::Android
