#include "platform/android/AndroidPackageManager.h"

#include <cstdint>
#include <string>

#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/net/PackagedPath.h"

namespace Platform {

namespace {

void ExpectOwnPackage(const JavaArguments& args) {
    const std::string& name = args.Get<std::string>(0);
    if (name != PackagedPath::PackageName)
        throw AndroidJavaException("android.content.pm.PackageManager$NameNotFoundException", name);
}

JavaValue Installer() {
    const std::string& installer = AndroidDevice::Profile().installerPackageName;
    if (installer.empty()) return JavaNull{};
    return installer;
}

JavaValue GetPackageInfo(const JavaArguments& args) {
    args.ExpectCount(2);
    ExpectOwnPackage(args);
    args.Get<std::int32_t>(1);
    auto info = std::make_shared<JavaInstance>(std::string(AndroidPackageManager::PackageInfoClassName));
    const std::int32_t versionCode = AndroidDevice::Profile().versionCode;
    info->Members().AddField("versionCode", [versionCode] { return JavaValue(versionCode); });
    return JavaValue(info);
}

JavaValue GetInstallSourceInfo(const JavaArguments& args) {
    if (AndroidDevice::Profile().apiLevel < AndroidPackageManager::InstallSourceInfoLevel)
        throw AndroidJavaException("java.lang.NoSuchMethodError", std::string(AndroidPackageManager::ClassName) +
                                                                      ".getInstallSourceInfo");
    args.ExpectCount(1);
    ExpectOwnPackage(args);
    auto info = std::make_shared<JavaInstance>(std::string(AndroidPackageManager::InstallSourceInfoClassName));
    info->Members().AddMethod("getInitiatingPackageName", [installer = Installer()](const JavaArguments& call) {
        call.ExpectCount(0);
        return installer;
    });
    return JavaValue(info);
}

JavaValue GetInstallerPackageName(const JavaArguments& args) {
    args.ExpectCount(1);
    ExpectOwnPackage(args);
    return Installer();
}

}  // namespace

std::shared_ptr<JavaInstance> AndroidPackageManager::MakeInstance() {
    auto manager = std::make_shared<JavaInstance>(std::string(ClassName));
    manager->Members().AddMethod("getPackageInfo", &GetPackageInfo);
    manager->Members().AddMethod("getInstallSourceInfo", &GetInstallSourceInfo);
    manager->Members().AddMethod("getInstallerPackageName", &GetInstallerPackageName);
    return manager;
}

}  // namespace Platform
