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

}  // namespace Velmo::Ostrel::Core::Internal
