#pragma once
// The system's auto-rotate switch on Android: Settings.System "accelerometer_rotation" (default 0)
// of the application context's content resolver is 1. A failed Java call reaches the caller.

#include <string_view>

#include "sdk/core/tools/BaseAutoRotationDetector.h"

namespace Velmo::Ostrel::Tools {

class AutoRotationDetectorAndroid : public BaseAutoRotationDetector {
public:
    static constexpr std::string_view SettingsClass = "android.provider.Settings$System";
    static constexpr std::string_view SettingName = "accelerometer_rotation";

    bool AutoRotationEnabled() override;
};

}  // namespace Velmo::Ostrel::Tools
