#pragma once
// The service behind OrientationManager's reading of the system's auto-rotate switch.

#include "sdk/core/internal/ReflectedObject.h"

namespace Velmo::Ostrel::Tools {

class BaseAutoRotationDetector : public Core::Internal::ReflectedObject {
public:
    virtual bool AutoRotationEnabled() = 0;

protected:
    BaseAutoRotationDetector() = default;
};

}  // namespace Velmo::Ostrel::Tools
