#pragma once
// A transform's local position, rotation and scale, taken to be put back later.

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform {
class Transform;
}

namespace Kivo::Core::Tools {

class TransformLocalSnapshot {
public:
    explicit TransformLocalSnapshot(const Platform::Transform& transform);

    // Writes position, rotation and scale, in that order, to the given transform.
    void Recover(Platform::Transform& transform) const;

private:
    Platform::Vector3 _localPosition;
    Platform::Quaternion _localRotation;
    Platform::Vector3 _localScale;
};

}  // namespace Kivo::Core::Tools
