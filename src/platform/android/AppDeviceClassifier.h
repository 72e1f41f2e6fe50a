#pragma once
// The app's device classifier on its Java side, "com.velmo.deviceclassifier.DeviceClassifier":
// made with no arguments; GetTotalMemory(context) gives the device profile's totalMemory (float,
// gigabytes) and GetAPILevel() its apiLevel (int).

#include <memory>
#include <string_view>

#include "platform/android/JavaClass.h"

namespace Platform {

class AppDeviceClassifier {
public:
    static constexpr std::string_view ClassName = "com.velmo.deviceclassifier.DeviceClassifier";

    static std::shared_ptr<const JavaClass> MakeClass();
};

}  // namespace Platform
