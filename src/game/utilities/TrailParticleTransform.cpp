/*
 * Undoes the parent's world scale on this object: a parent at (2, 4, 0) gives local scale (0.5,
 * 0.25, 1).
 */
#include "game/utilities/TrailParticleTransform.h"

#include "platform/scene/Transform.h"

namespace ZuvodoRazidav::Utilities {

namespace {

float InverseOrOne(float value) { return value == 0 ? 1.0f : 1.0f / value; }

}  // namespace

void TrailParticleTransform::LateUpdate() {
    const Platform::Transform* parent = GetTransform()->Parent();
    const Platform::Vector3 scale = parent ? parent->LossyScale() : Platform::Vector3{1, 1, 1};
    // Changes shorter than about 0.00001 are skipped without updating _lastScale, so slow drift
    // still adds up.
    if ((scale - _lastScale).SqrMagnitude() < 9.9999994e-11f) return;
    GetTransform()->SetLocalScale({InverseOrOne(scale.x), InverseOrOne(scale.y), InverseOrOne(scale.z)});
    _lastScale = scale;
}

}  // namespace ZuvodoRazidav::Utilities
