#pragma once
// Facts about the device and the installed app, read through one service object made on first use
// (the platform's class, NativeDataPlaceholder where there is none) and kept for the process.
// Built so far: the install source, the installer package name, the IAB TCF strings, the desktop
// Mac check and the late start-up step InitMuteCheck. Main thread.

#include <string>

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
    static void InitMuteCheck() { Instance().InitMuteCheck(); }
};

}  // namespace Velmo::Ostrel::Tools
