/*
 * Fetches the advertising id through the Java bridge and passes settings requests on to that
 * bridge.
 */
#include "sdk/privacy/NativeConsentAndroid.h"

#include <exception>

#include "sdk/android/NativeBridgeAndroid.h"

namespace Velmo::Ostrel::Privacy {

using Android::NativeBridgeAndroid;

void NativeConsentAndroid::GetAdIdAsync(AdIdCallback callback) {
    // Declared outside the try so the success callback can run after it. Inside, an exception
    // thrown by the callback would be caught and the same callback called a second time as a
    // failure.
    std::string id;
    try {
        Platform::AndroidJavaObject info = NativeBridgeAndroid::CallStaticMethod<Platform::AndroidJavaObject>(
            AdvertisingIdClientClass, "getAdvertisingIdInfo", NativeBridgeAndroid::CurrentActivity());
        if (info.Call<bool>("isLimitAdTrackingEnabled")) return;
        id = info.Call<std::string>("getId");
    } catch (const std::exception& error) {
        if (callback) callback("", false, error.what());
        return;
    }
    // Outside the guard: a failing callback is the callback's, not the Java side's.
    if (callback) callback(id, true, "");
}

void NativeConsentAndroid::OpenSettings() { NativeBridgeAndroid::OpenSettings(); }

}  // namespace Velmo::Ostrel::Privacy
