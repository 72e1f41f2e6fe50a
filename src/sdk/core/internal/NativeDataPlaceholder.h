#pragma once
// The device facts where the platform has no class of its own: the engine's build identifier for
// the version code, "market://details?id=" and the app's identifier for the store page, the build's
// store (ResourceData.BuildStore) as the install source, the engine's safe area and screen size,
// -1 for the size classes, and nothing, false or 0 for the rest; the update check answers false at
// once.

#include "sdk/core/internal/BaseNativeData.h"

namespace Velmo::Ostrel::Core::Internal {

class NativeDataPlaceholder : public BaseNativeData {
public:
    void GetIsUpdateAvailableAsync(const Tools::Internal::Listener<bool>& callback) override;
    void InitMuteCheck() override {}

protected:
    std::string GetVersionCode() override;
    std::string GetStoreURL() override;
    bool GetIsTablet() override { return false; }
    bool GetIsRunningOnMac() override { return false; }
    bool GetIsDarkModeOn() override { return false; }
    bool GetIsMusicPlaying() override { return false; }
    int GetFontSize() override { return -1; }
    int GetDisplaySize() override { return -1; }
    Store GetPackageSource() override;
    std::string GetInstallerPackageName() override { return {}; }
    Platform::Rect GetSafeArea() override;
    Platform::Vector2Int GetScreenSize() override;
    float GetPrefsFileSize() override { return 0; }
    float GetAllPrefsFileSize() override { return 0; }
    int GetPrefsCount() override { return 0; }
    float GetAppSize() override { return 0; }
    float GetDataSize() override { return 0; }
    float GetCacheSize() override { return 0; }
    float GetSubstitutePrefsFileSize() override { return 0; }
    int GetSubstitutePrefsCount() override { return 0; }
    int GetSoundLevel() override { return 0; }
    bool GetIsMuted() override { return false; }
    std::string GetTCString() override { return {}; }
    std::string GetPurposeConsents() override { return {}; }
    IntentExtras GetIntentData() override { return std::nullopt; }
};

}  // namespace Velmo::Ostrel::Core::Internal
