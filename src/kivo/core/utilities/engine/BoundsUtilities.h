#pragma once

#include "platform/math/Bounds.h"

namespace Kivo::Core::Utilities::Engine {

class BoundsUtilities {
public:
    // The same box moved by offset.
    static Platform::Bounds Offset(const Platform::Bounds& bounds, const Platform::Vector3& offset) {
        return {bounds.center + offset, bounds.extents};
    }
};

}  // namespace Kivo::Core::Utilities::Engine
