/*
 * Asks Android's package manager about installed apps and opens an app's store page through
 * intents. A download tap goes from ShowPopup to OpenPlayStore and, if that throws, to
 * OpenPlayStoreInBrowser. Failures to open a page end in the log, so the caller is not told
 * whether one opened.
 */
#include "sdk/promotion/CrossPromotionManagerAndroid.h"

#include <exception>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/net/WebRequest.h"
#include "sdk/android/NativeBridgeAndroid.h"
#include "sdk/core/Log.h"

namespace Velmo::Ostrel::Tools {

namespace {
using Platform::AndroidJavaClass;
using Platform::AndroidJavaObject;

constexpr const char* IntentClass = "android.content.Intent";
constexpr const char* UriClass = "android.net.Uri";
constexpr const char* ViewAction = "android.intent.action.VIEW";
constexpr int NewTaskFlag = 268435456;

AndroidJavaObject ParseUri(const std::string& address) {
    return AndroidJavaClass(UriClass).CallStatic<AndroidJavaObject>("parse", address);
}
}  // namespace

bool CrossPromotionManagerAndroid::IsAppInstalled(const std::string& bundleId) {
    AndroidJavaObject manager = Android::NativeBridgeAndroid::Context().Call<AndroidJavaObject>("getPackageManager");
    bool installed = true;
    try {
        // Only the throw matters: getPackageInfo raises an exception for a package it can't find,
        // and the returned object is dropped. Another failure of this call also counts as not
        // installed.
        manager.Call<AndroidJavaObject>("getPackageInfo", bundleId, 0);
    } catch (const std::exception&) {
        installed = false;
    }
    // Reached on both paths, because the handler swallows the exception.
    manager.Dispose();
    return installed;
}

void CrossPromotionManagerAndroid::ShowPopup(const std::string& bundleId) {
    try {
        OpenPlayStore(bundleId);
    } catch (const std::exception& error) {
        Core::Log::Error(Tag, std::string("Failed to open Play Store: ") + error.what());
    }
}

void CrossPromotionManagerAndroid::OpenPlayStore(const std::string& bundleId) {
    try {
        AndroidJavaObject intent(IntentClass);
        // Ties the intent to the store app; without that app startActivity throws, which leads to
        // the browser below.
        intent.Call<AndroidJavaObject>("setPackage", std::string(PLAY_STORE_PACKAGE));
        intent.Call<AndroidJavaObject>("setAction", std::string(ViewAction));
        // The id is escaped so that a character such as & stays inside the id value.
        intent.Call<AndroidJavaObject>("setData",
                                       ParseUri(MarketDetailsAddress + Platform::WebRequest::EscapeURL(bundleId)));
        intent.Call<AndroidJavaObject>("setFlags", NewTaskFlag);
        Android::NativeBridgeAndroid::CurrentActivity().Call("startActivity", intent);
    } catch (const std::exception& error) {
        Core::Log::Error(Tag, std::string("Error launching Play Store app: ") + error.what());
        OpenPlayStoreInBrowser(bundleId);
    }
}

void CrossPromotionManagerAndroid::OpenPlayStoreInBrowser(const std::string& bundleId) {
    try {
        // No package is set here, so whichever app handles web addresses can take the intent.
        AndroidJavaObject intent(IntentClass, std::string(ViewAction),
                                 ParseUri(WebDetailsAddress + Platform::WebRequest::EscapeURL(bundleId)));
        intent.Call<AndroidJavaObject>("setFlags", NewTaskFlag);
        Android::NativeBridgeAndroid::CurrentActivity().Call("startActivity", intent);
    } catch (const std::exception& error) {
        Core::Log::Error(Tag, std::string("Error launching Play Store in browser: ") + error.what());
    }
}

}  // namespace Velmo::Ostrel::Tools
