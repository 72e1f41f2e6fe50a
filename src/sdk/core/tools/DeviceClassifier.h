#pragma once
// The device's power tier, from one service object made on first use (the platform's classifier,
// DeviceClassifierPlaceholder where there is none). Built so far: the facade and the placeholder;
// the score of the device's chip, memory and system version comes with the Android classifier.
// Main thread.

#include "sdk/core/tools/BaseDeviceClassifier.h"
#include "sdk/core/tools/DeviceClass.h"

namespace Velmo::Ostrel::Tools {

class DeviceClassifier {
public:
    DeviceClassifier() = delete;

    static BaseDeviceClassifier& Instance();
    static double Score() { return Instance().Score(); }
    static DeviceClass GetDeviceType() { return Instance().GetDeviceClass(); }
};

}  // namespace Velmo::Ostrel::Tools
