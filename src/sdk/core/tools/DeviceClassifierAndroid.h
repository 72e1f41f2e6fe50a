#pragma once
// The device class on Android. The score, computed once by the base, weighs three parts, in float
// arithmetic: the graphics chip's score from the resource "tiers" (a JSON object of chip keys and
// scores; 50 for a chip it lacks or when there is no such resource), the memory of the app's Java
// DeviceClassifier over the memory bound, and its API level over 35, each part times 100 and its
// coefficient (DeviceClassificationConfig). The chip key is the graphics device's vendor, a blank
// and its name with " MC" made " MP" and " (TM)" removed. The tier compares the kept score with the
// thresholds read anew at each call. Java failures reach the caller.

#include <map>
#include <string>

#include "platform/android/AndroidJavaObject.h"
#include "sdk/core/tools/BaseDeviceClassifier.h"

namespace Velmo::Ostrel::Tools {

class DeviceClassifierAndroid : public BaseDeviceClassifier {
public:
    static constexpr const char* TiersResource = "tiers";

    DeviceClassifierAndroid();

    DeviceClass GetDeviceClass() override;

    // The chip key of a graphics device.
    static std::string ChipKey(const std::string& vendor, const std::string& name);
    // The chip table of the resource; empty when there is none or it cannot be read.
    static std::map<std::string, float> ChipTable();

protected:
    double CalculateScoreInternal() override;

private:
    Platform::AndroidJavaObject _classifier;
};

}  // namespace Velmo::Ostrel::Tools
