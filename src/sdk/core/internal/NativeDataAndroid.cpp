#include "sdk/core/internal/NativeDataAndroid.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/android/AndroidAudioManager.h"
#include "platform/android/AndroidDisplayMetrics.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidPreferenceManager.h"
#include "platform/android/AndroidResources.h"
#include "platform/android/AppUpdateManager.h"
#include "platform/android/BuildVersion.h"
#include "platform/android/CoreLib.h"
#include "platform/android/MusicChecker.h"
#include "platform/android/NativeFileManager.h"
#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/app/SystemInfo.h"
#include "platform/lang/AsciiText.h"
#include "platform/render/Screen.h"
#include "sdk/android/NativeBridgeAndroid.h"
#include "sdk/android/OnCompleteListener.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/StoreEndpoints.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"

namespace Velmo::Ostrel::Core::Internal {

namespace {

using Android::NativeBridgeAndroid;
using Platform::AndroidJavaClass;
using Platform::AndroidJavaObject;
using Tools::Internal::ListenerControlExtensions;

constexpr int DisplayCutoutLevel = 28;

const AndroidJavaObject& Activity() { return NativeBridgeAndroid::CurrentActivity(); }

AndroidJavaObject Configuration() {
    const AndroidJavaObject resources = Activity().Call<AndroidJavaObject>("getResources");
    return resources.Call<AndroidJavaObject>("getConfiguration");
}

int SizeClass(float value, float standard) {
    if (value < standard) return -1;
    return value > standard ? 1 : 0;
}

// A file-manager query: the Java side's number, or 0 after the error line.
template <typename T>
T FileManagerQuery(const char* method, std::string_view failure) {
    try {
        return NativeBridgeAndroid::CallStaticMethod<T>(Platform::NativeFileManager::ClassName, method,
                                                        NativeBridgeAndroid::Context());
    } catch (const std::exception& e) {
        Log::Error(Tag::DATA, std::string(failure) + e.what());
        return 0;
    }
}

float FileManagerSize(const char* method, std::string_view failure) {
    return static_cast<float>(FileManagerQuery<std::int64_t>(method, failure));
}

// The installer as the package manager gives it, newest call first; throws when both calls fail.
std::string ReadInstaller() {
    const std::string app = Platform::Application::Identifier();
    try {
        const AndroidJavaObject manager = Activity().Call<AndroidJavaObject>("getPackageManager");
        const AndroidJavaObject source = manager.Call<AndroidJavaObject>("getInstallSourceInfo", app);
        std::string name = source.Call<std::string>("getInitiatingPackageName");
        Platform::Debug::Log("Initiating package name: " + name);
        return name;
    } catch (const std::exception&) {
        // Systems before API level 30 have no install source information.
        const AndroidJavaObject manager = Activity().Call<AndroidJavaObject>("getPackageManager");
        std::string name = manager.Call<std::string>("getInstallerPackageName", app);
        Platform::Debug::Log("Installer package name: " + name);
        return name;
    }
}

// The update check's answer, read on the main thread from the completed task.
bool UpdateAvailableIn(Platform::JavaValue completed) {
    try {
        const AndroidJavaObject task = AndroidJavaObject::FromJavaValue(std::move(completed));
        if (!task.Call<bool>("isSuccessful")) {
            Log::Error(Tag::DATA, "Update check failed");
            return false;
        }
        Log::Info(Tag::DATA, "Update check successful");
        const AndroidJavaObject info = task.Call<AndroidJavaObject>("getResult");
        return info.Call<std::int32_t>("updateAvailability") == Platform::AppUpdateManager::UPDATE_AVAILABLE;
    } catch (const std::exception& e) {
        Log::Error(Tag::DATA, fmt::format("Error checking for updates: {0}", e.what()));
        return false;
    }
}

}  // namespace

Store NativeDataAndroid::StoreOfInstaller(const std::string& installerPackageName) {
    static constexpr std::array<std::pair<std::string_view, Store>, 6> stores{{
        {"com.android.vending", Store::PlayStore},
        {"com.amazon.venezia", Store::Amazon},
        {"com.sec.android.app.samsungapps", Store::Samsung},
        {"com.huawei.appmarket", Store::Huawei},
        {"com.xiaomi.mipicks", Store::Xiaomi},
        {"com.heytap.store", Store::Oppo},
    }};
    for (const auto& [installer, store] : stores)
        if (installer == installerPackageName) return store;
    return Store::Unknown;
}

bool NativeDataAndroid::IsTabletScreen(int width, int height, float xdpi, float ydpi, const std::string& model) {
    // A device that tells no density has no size in inches.
    if (!(xdpi > 0) || !(ydpi > 0) || width <= 0 || height <= 0) return false;
    const double inchesX = width / static_cast<double>(xdpi), inchesY = height / static_cast<double>(ydpi);
    const double diagonal = std::sqrt(inchesX * inchesX + inchesY * inchesY);
    const double ratio = static_cast<double>(std::max(width, height)) / std::min(width, height);
    if (diagonal >= 7 && ratio < 2) return true;
    if (diagonal < 6) return false;
    const std::string name = Platform::AsciiText::ToLower(model);
    for (std::string_view word : {" pad", " tab", " matepad"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

std::string NativeDataAndroid::GetVersionCode() {
    const AndroidJavaObject manager = Activity().Call<AndroidJavaObject>("getPackageManager");
    const AndroidJavaObject info =
        manager.Call<AndroidJavaObject>("getPackageInfo", Platform::Application::Identifier(), 0);
    return std::to_string(info.Get<std::int32_t>("versionCode"));
}

std::string NativeDataAndroid::GetStoreURL() { return StoreEndpoints::AppPage(); }

bool NativeDataAndroid::GetIsTablet() {
    const AndroidJavaObject metrics(Platform::AndroidDisplayMetrics::ClassName);
    const AndroidJavaObject windowManager = Activity().Call<AndroidJavaObject>("getWindowManager");
    const AndroidJavaObject display = windowManager.Call<AndroidJavaObject>("getDefaultDisplay");
    display.Call("getMetrics", metrics);
    return IsTabletScreen(Platform::Screen::Width(), Platform::Screen::Height(), metrics.Get<float>("xdpi"),
                          metrics.Get<float>("ydpi"), Platform::SystemInfo::DeviceModel());
}

bool NativeDataAndroid::GetIsDarkModeOn() {
    const AndroidJavaClass configurationClass(Platform::AndroidResources::ConfigurationClassName);
    const std::int32_t mask = configurationClass.GetStatic<std::int32_t>("UI_MODE_NIGHT_MASK");
    const std::int32_t night = configurationClass.GetStatic<std::int32_t>("UI_MODE_NIGHT_YES");
    return (Configuration().Get<std::int32_t>("uiMode") & mask) == night;
}

bool NativeDataAndroid::GetIsMusicPlaying() {
    try {
        NativeBridgeAndroid::CallStaticMethod(Platform::MusicChecker::ClassName, "init", Activity());
        return NativeBridgeAndroid::CallStaticMethod<bool>(Platform::MusicChecker::ClassName, "isOtherMusicPlaying");
    } catch (const std::exception&) {
        return false;
    }
}

int NativeDataAndroid::GetFontSize() { return SizeClass(Configuration().Get<float>("fontScale"), 1.0f); }

int NativeDataAndroid::GetDisplaySize() {
    const AndroidJavaObject resources = Activity().Call<AndroidJavaObject>("getResources");
    const AndroidJavaObject metrics = resources.Call<AndroidJavaObject>("getDisplayMetrics");
    const std::int32_t stable = AndroidJavaClass(Platform::AndroidDisplayMetrics::ClassName)
                                    .GetStatic<std::int32_t>("DENSITY_DEVICE_STABLE");
    return SizeClass(static_cast<float>(metrics.Get<std::int32_t>("densityDpi")), static_cast<float>(stable));
}

Store NativeDataAndroid::GetPackageSource() {
    try {
        return StoreOfInstaller(ReadInstaller());
    } catch (const std::exception& e) {
        Platform::Debug::Log(std::string("Failed to get store info: ") + e.what());
        return Store::PlayStore;
    }
}

std::string NativeDataAndroid::GetInstallerPackageName() {
    try {
        return ReadInstaller();
    } catch (const std::exception& e) {
        Platform::Debug::Log(std::string("Failed to get store info: ") + e.what());
        return {};
    }
}

void NativeDataAndroid::GetIsUpdateAvailableAsync(const Tools::Internal::Listener<bool>& callback) {
    try {
        const AndroidJavaObject manager = NativeBridgeAndroid::CallStaticMethod<AndroidJavaObject>(
            Platform::AppUpdateManager::FactoryClassName, "create", Activity());
        const AndroidJavaObject task = manager.Call<AndroidJavaObject>("getAppUpdateInfo");
        auto listener = std::make_shared<Android::OnCompleteListener>(Tools::Internal::Listener<Platform::JavaValue>(
            "OnComplete", [callback](Platform::JavaValue completed) {
                const bool available = UpdateAvailableIn(std::move(completed));
                ListenerControlExtensions::SafeInvoke(callback, available);
            }));
        task.Call<AndroidJavaObject>("addOnCompleteListener", listener);
    } catch (const std::exception& e) {
        Log::Error(Tag::DATA, fmt::format("Error checking for updates: {0}", e.what()));
        Tools::Misc::MainThreadDispatcher::Enqueue(Tools::Internal::Action(
            "GetIsUpdateAvailableAsync", [callback] { ListenerControlExtensions::SafeInvoke(callback, false); }));
    }
}

Platform::Rect NativeDataAndroid::GetSafeArea() {
    const int width = Platform::Screen::Width(), height = Platform::Screen::Height();
    const Platform::Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
    try {
        if (AndroidJavaClass(Platform::BuildVersion::ClassName).GetStatic<std::int32_t>("SDK_INT") < DisplayCutoutLevel)
            return whole;
        const AndroidJavaObject window = Activity().Call<AndroidJavaObject>("getWindow");
        const AndroidJavaObject decorView = window.Call<AndroidJavaObject>("getDecorView");
        const AndroidJavaObject insets = decorView.Call<AndroidJavaObject>("getRootWindowInsets");
        if (insets.IsNull()) return whole;
        const AndroidJavaObject cutout = insets.Call<AndroidJavaObject>("getDisplayCutout");
        if (cutout.IsNull()) {
            Platform::Debug::Log("Display cutout is null");
            return whole;
        }
        const std::int32_t top = cutout.Call<std::int32_t>("getSafeInsetTop");
        const std::int32_t bottom = cutout.Call<std::int32_t>("getSafeInsetBottom");
        const std::int32_t left = cutout.Call<std::int32_t>("getSafeInsetLeft");
        const std::int32_t right = cutout.Call<std::int32_t>("getSafeInsetRight");
        return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(std::max(0, width - left - right)),
                static_cast<float>(std::max(0, height - bottom - top))};
    } catch (const std::exception&) {
        return whole;
    }
}

Platform::Vector2Int NativeDataAndroid::GetScreenSize() { return {Platform::Screen::Width(), Platform::Screen::Height()}; }

float NativeDataAndroid::GetPrefsFileSize() { return FileManagerSize("getPrefsFileSize", "Failed to get Prefs file size: "); }
float NativeDataAndroid::GetAllPrefsFileSize() {
    return FileManagerSize("getAllPrefsFileSize", "Failed to get all Prefs file size: ");
}
int NativeDataAndroid::GetPrefsCount() { return FileManagerQuery<std::int32_t>("getPrefsKeyCount", "Failed to get Prefs count: "); }
float NativeDataAndroid::GetAppSize() { return FileManagerSize("getAppSize", "Failed to get app size: "); }
float NativeDataAndroid::GetDataSize() { return FileManagerSize("getDataSize", "Failed to get data size: "); }
float NativeDataAndroid::GetCacheSize() { return FileManagerSize("getCacheSize", "Failed to get cache size: "); }

int NativeDataAndroid::GetSoundLevel() {
    const AndroidJavaObject audio =
        Activity().Call<AndroidJavaObject>("getSystemService", Platform::AndroidAudioManager::ServiceName);
    const std::int32_t stream =
        AndroidJavaClass(Platform::AndroidAudioManager::ClassName).GetStatic<std::int32_t>("STREAM_MUSIC");
    const std::int32_t volume = audio.Call<std::int32_t>("getStreamVolume", stream);
    const std::int32_t maximum = audio.Call<std::int32_t>("getStreamMaxVolume", stream);
    return maximum == 0 ? 0 : volume * 100 / maximum;
}

std::string NativeDataAndroid::DefaultSharedPreference(const std::string& key) {
    const AndroidJavaObject preferences = NativeBridgeAndroid::CallStaticMethod<AndroidJavaObject>(
        Platform::AndroidPreferenceManager::ClassName, "getDefaultSharedPreferences", NativeBridgeAndroid::Context());
    return preferences.Call<std::string>("getString", key, "");
}

std::string NativeDataAndroid::GetTCString() { return DefaultSharedPreference("IABTCF_TCString"); }
std::string NativeDataAndroid::GetPurposeConsents() { return DefaultSharedPreference("IABTCF_PurposeConsents"); }

BaseNativeData::IntentExtras NativeDataAndroid::GetIntentData() {
    const AndroidJavaObject map = NativeBridgeAndroid::CallStaticMethod<AndroidJavaObject>(
        Platform::CoreLib::ClassName, "GetAllIntentExtras", Activity());
    if (map.IsNull()) return std::nullopt;
    std::map<std::string, std::string> extras;
    const AndroidJavaObject entries = map.Call<AndroidJavaObject>("entrySet");
    const AndroidJavaObject iterator = entries.Call<AndroidJavaObject>("iterator");
    while (iterator.Call<bool>("hasNext")) {
        const AndroidJavaObject entry = iterator.Call<AndroidJavaObject>("next");
        extras[entry.Call<std::string>("getKey")] = entry.Call<std::string>("getValue");
    }
    return extras;
}

}  // namespace Velmo::Ostrel::Core::Internal
