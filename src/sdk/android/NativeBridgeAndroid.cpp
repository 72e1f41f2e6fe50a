#include "sdk/android/NativeBridgeAndroid.h"

#include <string>

#include "platform/android/AndroidIntent.h"

namespace Velmo::Ostrel::Android {

const Platform::AndroidJavaObject& NativeBridgeAndroid::CurrentActivity() {
    if (!_CurrentActivityRead) {
        _CurrentActivity =
            Platform::AndroidJavaClass(PlayerClassName).GetStatic<Platform::AndroidJavaObject>("currentActivity");
        _CurrentActivityRead = true;
    }
    return _CurrentActivity;
}

const Platform::AndroidJavaObject& NativeBridgeAndroid::Context() {
    if (_Context.IsNull()) _Context = CurrentActivity().Call<Platform::AndroidJavaObject>("getApplicationContext");
    return _Context;
}

void NativeBridgeAndroid::ResetForTests() {
    _CurrentActivity = Platform::AndroidJavaObject();
    _CurrentActivityRead = false;
    _Context = Platform::AndroidJavaObject();
}

void NativeBridgeAndroid::OpenSettings() {
    const Platform::AndroidJavaObject& activity = CurrentActivity();
    const std::string package = activity.Call<std::string>("getPackageName");
    Platform::AndroidJavaObject uri =
        Platform::AndroidJavaClass(Platform::AndroidIntent::UriClassName)
            .CallStatic<Platform::AndroidJavaObject>("fromParts", "package", package, nullptr);
    Platform::AndroidJavaObject intent(Platform::AndroidIntent::ClassName, AppSettingsAction, uri);
    intent.Call<Platform::AndroidJavaObject>("addCategory", "android.intent.category.DEFAULT");
    intent.Call<Platform::AndroidJavaObject>("setFlags", Platform::AndroidIntent::FlagActivityNewTask);
    activity.Call("startActivity", intent);
}

}  // namespace Velmo::Ostrel::Android
