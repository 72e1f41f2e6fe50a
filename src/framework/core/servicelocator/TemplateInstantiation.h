#pragma once
// How a definition places a new instance of its template: at the position and rotation under the
// parent, at the position and rotation at the scene root, under the parent, or plainly.

#include <optional>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Transform.h"

namespace Velmo::Tamber::ServiceLocator {

struct TemplatePlacement {
    Platform::Ref<Platform::Transform> parent;
    std::optional<Platform::Vector3> position;
    std::optional<Platform::Quaternion> rotation;

    // The new instance's root. A parent that was set and is destroyed is refused with
    // MissingReferenceException, as the engine refuses it.
    Platform::GameObject* Instantiate(const Platform::Prefab& prefab) const;
};

}  // namespace Velmo::Tamber::ServiceLocator
