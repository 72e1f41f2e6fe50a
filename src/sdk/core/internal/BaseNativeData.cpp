/*
 * Serves the cached values: each method returns a copy of its kept field and asks the platform
 * class while that field is unset.
 */
#include "sdk/core/internal/BaseNativeData.h"

namespace Velmo::Ostrel::Core::Internal {

std::string BaseNativeData::VersionCode() {
    return KeptOnceNotEmpty(_versionCode, [this] { return GetVersionCode(); });
}

std::string BaseNativeData::StoreURL() {
    return KeptOnceNotEmpty(_storeURL, [this] { return GetStoreURL(); });
}

bool BaseNativeData::IsTablet() {
    // The optional tells "not read yet" from "no", so a false answer is kept too.
    if (!_isTablet) _isTablet = GetIsTablet();
    return *_isTablet;
}

std::string BaseNativeData::InstallerPackageName() {
    return KeptOnceNotEmpty(_installerPackageName, [this] { return GetInstallerPackageName(); });
}

std::string BaseNativeData::TCString() {
    return KeptOnceNotEmpty(_tcString, [this] { return GetTCString(); });
}

std::string BaseNativeData::PurposeConsents() {
    return KeptOnceNotEmpty(_purposeConsents, [this] { return GetPurposeConsents(); });
}

}  // namespace Velmo::Ostrel::Core::Internal
