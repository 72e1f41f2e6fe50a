/*
 * Shares a text or an image by building a send intent and passing it to StartChooser. The image
 * path first needs a gallery address, taken from _savedImages or from a new save, because the
 * intent carries a Uri and not the bytes.
 */
#include "sdk/promotion/SocialMediaManagerAndroid.h"

#include <optional>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "sdk/android/NativeBridgeAndroid.h"
#include "sdk/core/Log.h"
#include "sdk/core/tools/NativeGallery.h"

namespace Velmo::Ostrel {

namespace {
using Platform::AndroidJavaClass;
using Platform::AndroidJavaObject;

constexpr const char* IntentClass = "android.content.Intent";

// Takes the class as well as the intent, as createChooser is a static method of Intent.
void StartChooser(const AndroidJavaClass& intents, const AndroidJavaObject& intent, const std::string& title) {
    AndroidJavaObject chooser = intents.CallStatic<AndroidJavaObject>("createChooser", intent, title);
    Android::NativeBridgeAndroid::CurrentActivity().Call("startActivity", chooser);
}
}  // namespace

void SocialMediaManagerAndroid::Share(const std::string& text) {
    const AndroidJavaClass intents(IntentClass);
    AndroidJavaObject intent(IntentClass);
    intent.Call<AndroidJavaObject>("setAction", std::string("android.intent.action.SEND"));
    intent.Call<AndroidJavaObject>("setType", std::string("text/plain"));
    intent.Call<AndroidJavaObject>("putExtra", std::string("android.intent.extra.TEXT"), text);
    StartChooser(intents, intent, "Share to");
}

void SocialMediaManagerAndroid::Share(const std::vector<std::uint8_t>& image, const std::string& imageName) {
    std::optional<std::string> address;
    // The name alone decides: for a known name the given bytes are not looked at, so a different
    // picture needs a different name.
    if (const auto saved = _savedImages.find(imageName); saved != _savedImages.end())
        address = saved->second;
    else
        address = Tools::NativeGallery::SaveImageToGallery(image, static_cast<int>(image.size()), imageName);
    // Leaves before the address is remembered, so the next share under this name tries to save
    // again.
    if (!address || address->empty()) {
        Core::Log::Error("MEDIA", "Failed to save image to gallery");
        return;
    }
    // Changes nothing when the address came from the map.
    _savedImages.try_emplace(imageName, *address);
    const AndroidJavaClass intents(IntentClass);
    // EXTRA_STREAM expects a Uri, so the address text is parsed first.
    const AndroidJavaObject uri = AndroidJavaClass("android.net.Uri").CallStatic<AndroidJavaObject>("parse", *address);
    AndroidJavaObject intent(IntentClass);
    intent.Call<AndroidJavaObject>("setAction", intents.GetStatic<std::string>("ACTION_SEND"));
    intent.Call<AndroidJavaObject>("setType", std::string("image/png"));
    intent.Call<AndroidJavaObject>("putExtra", intents.GetStatic<std::string>("EXTRA_STREAM"), uri);
    // The receiver only reads the picture; it has no business writing into the gallery.
    intent.Call<AndroidJavaObject>("addFlags", intents.GetStatic<std::int32_t>("FLAG_GRANT_READ_URI_PERMISSION"));
    StartChooser(intents, intent, "Share Image");
}

}  // namespace Velmo::Ostrel
