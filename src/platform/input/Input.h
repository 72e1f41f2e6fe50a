#pragma once
// What the device's sensors and touch screen report. The simulated device's state is set by the
// device script or by tests.

#include "platform/input/DeviceOrientation.h"

namespace Platform {

class Input {
public:
    static DeviceOrientation GetDeviceOrientation();
    // The simulated device: what the orientation sensor reports from now on.
    static void SetDeviceOrientation(DeviceOrientation orientation);
};

}  // namespace Platform
