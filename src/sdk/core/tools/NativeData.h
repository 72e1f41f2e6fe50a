#pragma once
// Facts about the device and the installed app, read through one service object made on first use
// (NativeDataAndroid on Android, NativeDataPlaceholder elsewhere) and kept for the process; the
// service decides what it keeps (BaseNativeData.h). InitMuteCheck is a late start-up step. Main
// thread, apart from PersistentDataPath, which any thread may read.

#include <string>

#include "platform/app/Application.h"
#include "sdk/core/Store.h"
#include "sdk/core/internal/BaseNativeData.h"

namespace Velmo::Ostrel::Tools {

class NativeData {
public:
    NativeData() = delete;

    static Core::Internal::BaseNativeData& Instance();

    // The engine's persistent-data folder (the same on every platform), read anew each time, so a
    // test's next engine is never given the folder of the one before.
    static std::string PersistentDataPath() { return Platform::Application::PersistentDataPath(); }
    static std::string VersionCode() { return Instance().VersionCode(); }
    static std::string StoreURL() { return Instance().StoreURL(); }
    static bool IsTablet() { return Instance().IsTablet(); }
    static bool IsRunningOnMac() { return Instance().IsRunningOnMac(); }
    static bool IsDarkModeOn() { return Instance().IsDarkModeOn(); }
    static bool IsMusicPlaying() { return Instance().IsMusicPlaying(); }
    static int FontSize() { return Instance().FontSize(); }
    static int DisplaySize() { return Instance().DisplaySize(); }
    static Core::Store InstallSource() { return Instance().InstallSource(); }
    static std::string InstallerPackageName() { return Instance().InstallerPackageName(); }
    static void GetIsUpdateAvailableAsync(const Internal::Listener<bool>& callback) {
        Instance().GetIsUpdateAvailableAsync(callback);
    }
    static Platform::Rect SafeArea() { return Instance().SafeArea(); }
    static Platform::Vector2Int ScreenSize() { return Instance().ScreenSize(); }
    static float PrefsFileSize() { return Instance().PrefsFileSize(); }
    static float AllPrefsFileSize() { return Instance().AllPrefsFileSize(); }
    static int PrefsCount() { return Instance().PrefsCount(); }
    static float AppSize() { return Instance().AppSize(); }
    static float DataSize() { return Instance().DataSize(); }
    static float CacheSize() { return Instance().CacheSize(); }
    static float SubstitutePrefsFileSize() { return Instance().SubstitutePrefsFileSize(); }
    static int SubstitutePrefsCount() { return Instance().SubstitutePrefsCount(); }
    static int SoundLevel() { return Instance().SoundLevel(); }
    static bool IsMuted() { return Instance().IsMuted(); }
    static void InitMuteCheck() { Instance().InitMuteCheck(); }
    static std::string TCString() { return Instance().TCString(); }
    static std::string PurposeConsents() { return Instance().PurposeConsents(); }
    static Core::Internal::BaseNativeData::IntentExtras IntentData() { return Instance().IntentData(); }

    // A fresh process: the service is made again at the next use.
    static void ResetForTests();
};

}  // namespace Velmo::Ostrel::Tools
