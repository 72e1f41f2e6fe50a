#pragma once
// The service behind DeviceClassifier: the device's score, computed once and kept for the process,
// and its tier. Main thread.

#include <optional>

#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/tools/DeviceClass.h"

namespace Velmo::Ostrel::Tools {

class BaseDeviceClassifier : public Core::Internal::ReflectedObject {
public:
    double Score() {
        if (!_score) _score = CalculateScoreInternal();
        return *_score;
    }
    virtual DeviceClass GetDeviceClass() = 0;

protected:
    BaseDeviceClassifier() = default;
    virtual double CalculateScoreInternal() = 0;

private:
    std::optional<double> _score;
};

}  // namespace Velmo::Ostrel::Tools
