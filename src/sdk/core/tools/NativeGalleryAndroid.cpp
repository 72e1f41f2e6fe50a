/*
 * Saving hands the image bytes and the current activity to a static Java method and turns the
 * object it gives back into text; the screen resolution goes straight to the engine and touches no
 * Java.
 */
#include "sdk/core/tools/NativeGalleryAndroid.h"

#include "platform/android/AndroidJavaObject.h"
#include "platform/render/Screen.h"
#include "sdk/android/NativeBridgeAndroid.h"

namespace Velmo::Ostrel::Tools {

std::optional<std::string> NativeGalleryAndroid::SaveImageToGallery(const std::vector<std::uint8_t>& imageBytes, int,
                                                                    const std::string& imageName) {
    const Platform::AndroidJavaObject& activity = Android::NativeBridgeAndroid::CurrentActivity();
    if (activity.IsNull()) return std::nullopt;
    Platform::AndroidJavaObject saved = Android::NativeBridgeAndroid::CallStaticMethod<Platform::AndroidJavaObject>(
        JavaClassName, "saveImageToGallery", activity, Platform::JavaByteArray(imageBytes), imageName);
    if (saved.IsNull()) return std::nullopt;
    // The Java result is an object, not a string, so its toString supplies the address.
    return saved.Call<std::string>("toString");
}

void NativeGalleryAndroid::SetScreenResolution(int width, int height) {
    Platform::Screen::SetResolution(width, height, Platform::FullScreenMode::Windowed);
}

}  // namespace Velmo::Ostrel::Tools
