/*
 * Spreads transforms evenly along x by computing each position from its index.
 */
#include "kivo/core/utilities/engine/TransformUtilities.h"

#include "platform/scene/Transform.h"

namespace Kivo::Core::Utilities::Engine {

void TransformUtilities::ArrangeHorizontallyAt(const Platform::Vector3& pos,
                                               std::span<Platform::Transform* const> objects, float spacing) {
    const float count = static_cast<float>(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Platform::Transform* object = objects[i];
        if (!Platform::Object::IsValid(object)) continue;
        // The first entry starts half the row's length left of the centre: three entries, spacing
        // 2 and pos.x 10 give 8, 10 and 12.
        const float x = pos.x - (count - 1) * spacing / 2 + static_cast<float>(i) * spacing;
        object->SetLocalPosition({x, pos.y, pos.z});
    }
}

}  // namespace Kivo::Core::Utilities::Engine
