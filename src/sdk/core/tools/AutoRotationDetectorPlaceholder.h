#pragma once
// The auto-rotate switch where the platform has none to read: always on.

#include "sdk/core/tools/BaseAutoRotationDetector.h"

namespace Velmo::Ostrel::Tools {

class AutoRotationDetectorPlaceholder : public BaseAutoRotationDetector {
public:
    bool AutoRotationEnabled() override { return true; }
};

}  // namespace Velmo::Ostrel::Tools
