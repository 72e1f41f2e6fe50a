#pragma once
// Facts about the device and the installed app, read through one service object made on first use
// (the platform's class, NativeDataPlaceholder where there is none) and kept for the process.
// Built so far: the install source, the installer package name, the IAB TCF strings, the desktop
// Mac check, the persistent-data folder and the late start-up step InitMuteCheck. Main thread,
// apart from PersistentDataPath, which any thread may read.

#include <string>

#include "platform/app/Application.h"
#include "sdk/core/Store.h"
#include "sdk/core/internal/BaseNativeData.h"

namespace Velmo::Ostrel::Tools {

class NativeData {
public:
    NativeData() = delete;

    static Core::Internal::BaseNativeData& Instance();

    static Core::Store InstallSource() { return Instance().InstallSource(); }
    static std::string InstallerPackageName() { return Instance().InstallerPackageName(); }
    static std::string TCString() { return Instance().TCString(); }
    static std::string PurposeConsents() { return Instance().PurposeConsents(); }
    static bool IsRunningOnMac() { return Instance().IsRunningOnMac(); }
    // The engine's persistent-data folder (the same on every platform), read anew each time, so a
    // test's next engine is never given the folder of the one before.
    static std::string PersistentDataPath() { return Platform::Application::PersistentDataPath(); }
    static void InitMuteCheck() { Instance().InitMuteCheck(); }
};

}  // namespace Velmo::Ostrel::Tools
