#pragma once
// The service behind Tools::NativeData: it decides what is cached, the platform class only
// fetches. Built so far: the install source (fetched at every read, the last result kept), the
// installer package name (kept once it is not empty) and the mute check; the other device facts
// come with the device facts service. Main thread.

#include <string>

#include "sdk/core/Store.h"
#include "sdk/core/internal/ReflectedObject.h"

namespace Velmo::Ostrel::Core::Internal {

class BaseNativeData : public ReflectedObject {
public:
    Store InstallSource();
    std::string InstallerPackageName();
    virtual void InitMuteCheck() = 0;

protected:
    BaseNativeData() = default;

    virtual Store GetPackageSource() = 0;
    virtual std::string GetInstallerPackageName() = 0;

private:
    Store _installSource = Store::Unknown;
    std::string _installerPackageName;
};

}  // namespace Velmo::Ostrel::Core::Internal
