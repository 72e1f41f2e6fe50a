#include "sdk/core/internal/NativeDataAndroid.h"

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidPreferenceManager.h"
#include "sdk/android/NativeBridgeAndroid.h"

namespace Velmo::Ostrel::Core::Internal {

std::string NativeDataAndroid::GetDefaultSharedPreference(const std::string& key) {
    using Android::NativeBridgeAndroid;
    Platform::AndroidJavaObject preferences = NativeBridgeAndroid::CallStaticMethod(
        Platform::AndroidPreferenceManager::ClassName, "getDefaultSharedPreferences",
        NativeBridgeAndroid::CurrentActivity());
    return preferences.Call<std::string>("getString", key, "");
}

}  // namespace Velmo::Ostrel::Core::Internal
