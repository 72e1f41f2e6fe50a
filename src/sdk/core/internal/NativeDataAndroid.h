#pragma once
// The device facts on Android, each read through the Java bridge (NativeBridgeAndroid) from the
// current activity, its application context and the app's Java classes:
//
//   VersionCode        the package manager's PackageInfo.versionCode of the app
//   StoreURL           the store's web page of the app (StoreEndpoints.h)
//   IsTablet           a diagonal of at least 7 inches with sides less than 2 : 1 apart, or of at
//                      least 6 inches and a model name holding " pad", " tab" or " matepad" (any
//                      letter case); inches from the display metrics' xdpi and ydpi
//   IsDarkModeOn       the configuration's uiMode is night
//   IsMusicPlaying     the app's MusicChecker; false on any failure
//   FontSize           the configuration's fontScale below, at or above 1
//   DisplaySize        the display's densityDpi below, at or above DENSITY_DEVICE_STABLE
//   InstallerPackageName   the install source's initiating package (from API level 30), else the
//                      installer package; each written to the console ("Initiating package
//                      name: ", "Installer package name: "); both failing, "Failed to get store
//                      info: " and the error, and the empty text
//   InstallSource      that name as a store (table in the .cpp): Unknown for any other
//   GetIsUpdateAvailableAsync   the store's update information, true for an update available (2)
//   SafeArea           the screen without the display cutout's safe insets; the whole screen below
//                      API level 28, without insets or a cutout ("Display cutout is null" on the
//                      console), or on any failure
//   the six sizes      the app's NativeFileManager; a failure is logged under "DATA" and gives 0
//   SoundLevel         the music stream's volume times 100 over its maximum (0 for a maximum of 0)
//   TCString, PurposeConsents   the default shared preferences of the application context
//   IntentData         the app's CoreLib.GetAllIntentExtras of the activity
//
// Failures of the others (VersionCode, IsDarkModeOn, FontSize, DisplaySize, SoundLevel, IsTablet,
// the consent strings, IntentData) reach the caller. Every Java reference is released when the
// read ends.

#include "sdk/core/internal/BaseNativeData.h"

namespace Velmo::Ostrel::Core::Internal {

class NativeDataAndroid : public BaseNativeData {
public:
    void GetIsUpdateAvailableAsync(const Tools::Internal::Listener<bool>& callback) override;
    void InitMuteCheck() override {}

    // The installer package's store.
    static Store StoreOfInstaller(const std::string& installerPackageName);
    // The tablet rule for a screen of width × height pixels at xdpi × ydpi and the model name.
    static bool IsTabletScreen(int width, int height, float xdpi, float ydpi, const std::string& model);

protected:
    std::string GetVersionCode() override;
    std::string GetStoreURL() override;
    bool GetIsTablet() override;
    bool GetIsRunningOnMac() override { return false; }
    bool GetIsDarkModeOn() override;
    bool GetIsMusicPlaying() override;
    int GetFontSize() override;
    int GetDisplaySize() override;
    Store GetPackageSource() override;
    std::string GetInstallerPackageName() override;
    Platform::Rect GetSafeArea() override;
    Platform::Vector2Int GetScreenSize() override;
    float GetPrefsFileSize() override;
    float GetAllPrefsFileSize() override;
    int GetPrefsCount() override;
    float GetAppSize() override;
    float GetDataSize() override;
    float GetCacheSize() override;
    float GetSubstitutePrefsFileSize() override { return 0; }
    int GetSubstitutePrefsCount() override { return 0; }
    int GetSoundLevel() override;
    bool GetIsMuted() override { return GetSoundLevel() == 0; }
    std::string GetTCString() override;
    std::string GetPurposeConsents() override;
    IntentExtras GetIntentData() override;

private:
    static std::string DefaultSharedPreference(const std::string& key);
};

}  // namespace Velmo::Ostrel::Core::Internal
