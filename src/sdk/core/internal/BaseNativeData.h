#pragma once
// The service behind Tools::NativeData: it decides what is cached, the platform class only
// fetches. Built so far: the install source (fetched at every read, the last result kept), the
// installer package name (kept once it is not empty), the IAB TCF strings the consent SDK keeps
// in the app's default shared preferences (each kept once it is not empty: the first non-empty
// value read serves the rest of the process), whether the app runs on a desktop Mac, and the mute
// check; the other device facts come with the device facts service. Main thread.

#include <string>

#include "sdk/core/Store.h"
#include "sdk/core/internal/ReflectedObject.h"

namespace Velmo::Ostrel::Core::Internal {

class BaseNativeData : public ReflectedObject {
public:
    Store InstallSource();
    std::string InstallerPackageName();
    // "IABTCF_TCString" and "IABTCF_PurposeConsents".
    std::string TCString();
    std::string PurposeConsents();
    virtual bool IsRunningOnMac() { return false; }
    virtual void InitMuteCheck() = 0;

protected:
    BaseNativeData() = default;

    virtual Store GetPackageSource() = 0;
    virtual std::string GetInstallerPackageName() = 0;
    // The text the app's default shared preferences hold under the key, "" when none.
    virtual std::string GetDefaultSharedPreference(const std::string& /*key*/) { return {}; }

private:
    Store _installSource = Store::Unknown;
    std::string _installerPackageName;
    std::string _tcString;
    std::string _purposeConsents;
};

}  // namespace Velmo::Ostrel::Core::Internal
