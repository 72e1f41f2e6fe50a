#pragma once
// Android's package manager of the simulated device ("android.content.pm.PackageManager"), as the
// activity's getPackageManager gives it, answering for the app's own package from the device
// profile:
//
//   getPackageInfo(name, flags)      an "android.content.pm.PackageInfo" whose int field
//                                    "versionCode" is the profile's versionCode
//   getInstallSourceInfo(name)       from API level 30 (the profile's apiLevel): an
//                                    "android.content.pm.InstallSourceInfo" whose
//                                    getInitiatingPackageName() is the profile's installer (null
//                                    when empty); below 30 there is no such method
//   getInstallerPackageName(name)    the profile's installer, null when empty
//
// getPackageInfo also answers for every other installed package (the Play Store,
// "com.android.vending", by default; the device-script lines "package install NAME" and
// "package remove NAME" change them), with versionCode 1. Any other package name throws
// AndroidJavaException (android.content.pm.PackageManager$NameNotFoundException), as for an app
// that is not installed.

#include <memory>
#include <string>
#include <string_view>

#include "platform/android/JavaInstance.h"

namespace Platform {

class AndroidPackageManager {
public:
    static constexpr std::string_view ClassName = "android.content.pm.PackageManager";
    static constexpr std::string_view PackageInfoClassName = "android.content.pm.PackageInfo";
    static constexpr std::string_view InstallSourceInfoClassName = "android.content.pm.InstallSourceInfo";
    static constexpr int InstallSourceInfoLevel = 30;

    static constexpr std::string_view PlayStorePackage = "com.android.vending";

    static std::shared_ptr<JavaInstance> MakeInstance();

    // The packages installed beside the game; any thread.
    static void Install(const std::string& name);
    static void Remove(const std::string& name);
    static bool IsInstalled(std::string_view name);
    // A new engine: the Play Store only.
    static void Reset();
};

}  // namespace Platform
