#pragma once
// The device facts where the platform has no class of its own: the install source is the build's
// store (ResourceData.BuildStore), the installer package name is empty, the mute check does
// nothing.

#include "sdk/core/internal/BaseNativeData.h"

namespace Velmo::Ostrel::Core::Internal {

class NativeDataPlaceholder : public BaseNativeData {
public:
    void InitMuteCheck() override {}

protected:
    Store GetPackageSource() override;
    std::string GetInstallerPackageName() override { return {}; }
};

}  // namespace Velmo::Ostrel::Core::Internal
