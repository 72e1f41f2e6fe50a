#pragma once
// The device's power tier, from one service object made on first use (DeviceClassifierAndroid on
// Android, DeviceClassifierPlaceholder elsewhere): the score, computed once, and the tier it falls
// in. Main thread.

#include "sdk/core/tools/BaseDeviceClassifier.h"
#include "sdk/core/tools/DeviceClass.h"

namespace Velmo::Ostrel::Tools {

class DeviceClassifier {
public:
    DeviceClassifier() = delete;

    static BaseDeviceClassifier& Instance();
    static double Score() { return Instance().Score(); }
    static DeviceClass GetDeviceType() { return Instance().GetDeviceClass(); }

    // A fresh process: the service and its score are made again at the next use.
    static void ResetForTests();
};

}  // namespace Velmo::Ostrel::Tools
