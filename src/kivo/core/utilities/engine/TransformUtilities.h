#pragma once

#include <span>

#include "platform/math/Vector3.h"

namespace Platform {
class Transform;
}

namespace Kivo::Core::Utilities::Engine {

class TransformUtilities {
public:
    // Places the objects in a row centred on pos, spacing apart along x (local positions); an
    // unset or destroyed entry is skipped but keeps its place in the row.
    static void ArrangeHorizontallyAt(const Platform::Vector3& pos, std::span<Platform::Transform* const> objects,
                                      float spacing);
};

}  // namespace Kivo::Core::Utilities::Engine
