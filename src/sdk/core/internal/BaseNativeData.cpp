#include "sdk/core/internal/BaseNativeData.h"

namespace Velmo::Ostrel::Core::Internal {

Store BaseNativeData::InstallSource() {
    _installSource = GetPackageSource();
    return _installSource;
}

std::string BaseNativeData::InstallerPackageName() {
    if (_installerPackageName.empty()) _installerPackageName = GetInstallerPackageName();
    return _installerPackageName;
}

std::string BaseNativeData::TCString() {
    if (_tcString.empty()) _tcString = GetDefaultSharedPreference("IABTCF_TCString");
    return _tcString;
}

std::string BaseNativeData::PurposeConsents() {
    if (_purposeConsents.empty()) _purposeConsents = GetDefaultSharedPreference("IABTCF_PurposeConsents");
    return _purposeConsents;
}

}  // namespace Velmo::Ostrel::Core::Internal
