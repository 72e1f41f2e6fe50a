#pragma once
// The service behind Tools::NativeData: it decides what is cached, the platform class only
// fetches (the protected Get... operations). Three rules:
//   kept once non-empty  VersionCode, StoreURL, InstallerPackageName, TCString, PurposeConsents:
//                        an empty answer is asked for again at the next read, the first non-empty
//                        one serves the rest of the process
//   kept once read       IsTablet
//   fetched every read   the rest
// Size classes (FontSize, DisplaySize): -1 smaller than the default, 0 the default, 1 larger.
// Main thread.

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/math/Rect.h"
#include "platform/math/Vector2Int.h"
#include "sdk/core/Store.h"
#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Core::Internal {

class BaseNativeData : public ReflectedObject {
public:
    using IntentExtras = std::optional<std::map<std::string, std::string>>;

    std::string VersionCode();
    std::string StoreURL();
    bool IsTablet();
    bool IsRunningOnMac() { return GetIsRunningOnMac(); }
    bool IsDarkModeOn() { return GetIsDarkModeOn(); }
    bool IsMusicPlaying() { return GetIsMusicPlaying(); }
    int FontSize() { return GetFontSize(); }
    int DisplaySize() { return GetDisplaySize(); }
    Store InstallSource() { return GetPackageSource(); }
    std::string InstallerPackageName();
    // The callback hears, on the main thread, whether the store has an update of the app.
    virtual void GetIsUpdateAvailableAsync(const Tools::Internal::Listener<bool>& callback) = 0;
    // In pixels, origin at the lower left.
    Platform::Rect SafeArea() { return GetSafeArea(); }
    Platform::Vector2Int ScreenSize() { return GetScreenSize(); }
    float PrefsFileSize() { return GetPrefsFileSize(); }
    float AllPrefsFileSize() { return GetAllPrefsFileSize(); }
    int PrefsCount() { return GetPrefsCount(); }
    float AppSize() { return GetAppSize(); }
    float DataSize() { return GetDataSize(); }
    float CacheSize() { return GetCacheSize(); }
    float SubstitutePrefsFileSize() { return GetSubstitutePrefsFileSize(); }
    int SubstitutePrefsCount() { return GetSubstitutePrefsCount(); }
    // 0 to 100.
    int SoundLevel() { return GetSoundLevel(); }
    bool IsMuted() { return GetIsMuted(); }
    virtual void InitMuteCheck() = 0;
    // "IABTCF_TCString" and "IABTCF_PurposeConsents" of the app's default shared preferences.
    std::string TCString();
    std::string PurposeConsents();
    // The launch intent's extras; none for a launch without them.
    IntentExtras IntentData() { return GetIntentData(); }

protected:
    BaseNativeData() = default;

    virtual std::string GetVersionCode() = 0;
    virtual std::string GetStoreURL() = 0;
    virtual bool GetIsTablet() = 0;
    virtual bool GetIsRunningOnMac() = 0;
    virtual bool GetIsDarkModeOn() = 0;
    virtual bool GetIsMusicPlaying() = 0;
    virtual int GetFontSize() = 0;
    virtual int GetDisplaySize() = 0;
    virtual Store GetPackageSource() = 0;
    virtual std::string GetInstallerPackageName() = 0;
    virtual Platform::Rect GetSafeArea() = 0;
    virtual Platform::Vector2Int GetScreenSize() = 0;
    virtual float GetPrefsFileSize() = 0;
    virtual float GetAllPrefsFileSize() = 0;
    virtual int GetPrefsCount() = 0;
    virtual float GetAppSize() = 0;
    virtual float GetDataSize() = 0;
    virtual float GetCacheSize() = 0;
    virtual float GetSubstitutePrefsFileSize() = 0;
    virtual int GetSubstitutePrefsCount() = 0;
    virtual int GetSoundLevel() = 0;
    virtual bool GetIsMuted() = 0;
    virtual std::string GetTCString() = 0;
    virtual std::string GetPurposeConsents() = 0;
    virtual IntentExtras GetIntentData() = 0;

private:
    // The first non-empty answer of fetch, kept in the field.
    template <typename Fetch>
    static const std::string& KeptOnceNotEmpty(std::string& field, Fetch fetch) {
        if (field.empty()) field = fetch();
        return field;
    }

    std::string _versionCode;
    std::string _storeURL;
    std::optional<bool> _isTablet;
    std::string _installerPackageName;
    std::string _tcString;
    std::string _purposeConsents;
};

}  // namespace Velmo::Ostrel::Core::Internal
