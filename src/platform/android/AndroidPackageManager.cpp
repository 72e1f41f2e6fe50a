#include "platform/android/AndroidPackageManager.h"

#include <cstdint>
#include <mutex>
#include <set>
#include <string>

#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/net/PackagedPath.h"

namespace Platform {

namespace {

std::mutex installedMutex;
std::set<std::string, std::less<>> installed{std::string(AndroidPackageManager::PlayStorePackage)};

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
    const bool own = args.Get<std::string>(0) == PackagedPath::PackageName;
    if (!own && !AndroidPackageManager::IsInstalled(args.Get<std::string>(0))) ExpectOwnPackage(args);
    args.Get<std::int32_t>(1);
    auto info = std::make_shared<JavaInstance>(std::string(AndroidPackageManager::PackageInfoClassName));
    const std::int32_t versionCode = own ? AndroidDevice::Profile().versionCode : 1;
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

void AndroidPackageManager::Install(const std::string& name) {
    std::lock_guard lock(installedMutex);
    installed.insert(name);
}

void AndroidPackageManager::Remove(const std::string& name) {
    std::lock_guard lock(installedMutex);
    installed.erase(name);
}

bool AndroidPackageManager::IsInstalled(std::string_view name) {
    if (name == PackagedPath::PackageName) return true;
    std::lock_guard lock(installedMutex);
    return installed.find(name) != installed.end();
}

void AndroidPackageManager::Reset() {
    std::lock_guard lock(installedMutex);
    installed = {std::string(PlayStorePackage)};
}

std::shared_ptr<JavaInstance> AndroidPackageManager::MakeInstance() {
    auto manager = std::make_shared<JavaInstance>(std::string(ClassName));
    manager->Members().AddMethod("getPackageInfo", &GetPackageInfo);
    manager->Members().AddMethod("getInstallSourceInfo", &GetInstallSourceInfo);
    manager->Members().AddMethod("getInstallerPackageName", &GetInstallerPackageName);
    return manager;
}

}  // namespace Platform
