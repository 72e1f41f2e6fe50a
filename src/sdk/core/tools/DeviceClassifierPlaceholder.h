#pragma once
// The device class where the platform has no classifier: score -1, tier Unknown.

#include "sdk/core/tools/BaseDeviceClassifier.h"

namespace Velmo::Ostrel::Tools {

class DeviceClassifierPlaceholder : public BaseDeviceClassifier {
public:
    DeviceClass GetDeviceClass() override { return DeviceClass::Unknown; }

protected:
    double CalculateScoreInternal() override { return -1; }
};

}  // namespace Velmo::Ostrel::Tools
