#include "sdk/core/tools/AutoRotationDetectorAndroid.h"

#include <cstdint>

#include "platform/android/AndroidJavaObject.h"
#include "sdk/android/NativeBridgeAndroid.h"

namespace Velmo::Ostrel::Tools {

bool AutoRotationDetectorAndroid::AutoRotationEnabled() {
    using Android::NativeBridgeAndroid;
    const Platform::AndroidJavaObject resolver =
        NativeBridgeAndroid::Context().Call<Platform::AndroidJavaObject>("getContentResolver");
    return NativeBridgeAndroid::CallStaticMethod<std::int32_t>(SettingsClass, "getInt", resolver, SettingName, 0) == 1;
}

}  // namespace Velmo::Ostrel::Tools
