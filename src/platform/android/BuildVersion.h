#pragma once
// "android.os.Build$VERSION" of the simulated device: its static int field SDK_INT is the device
// profile's apiLevel.

#include <memory>
#include <string_view>

#include "platform/android/JavaClass.h"

namespace Platform {

class BuildVersion {
public:
    static constexpr std::string_view ClassName = "android.os.Build$VERSION";

    static std::shared_ptr<const JavaClass> MakeClass();
};

}  // namespace Platform
