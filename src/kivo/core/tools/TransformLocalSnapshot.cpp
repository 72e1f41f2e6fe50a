#include "kivo/core/tools/TransformLocalSnapshot.h"

#include "platform/scene/Transform.h"

namespace Kivo::Core::Tools {

TransformLocalSnapshot::TransformLocalSnapshot(const Platform::Transform& transform)
    : _localPosition(transform.LocalPosition()),
      _localRotation(transform.LocalRotation()),
      _localScale(transform.LocalScale()) {}

void TransformLocalSnapshot::Recover(Platform::Transform& transform) const {
    transform.SetLocalPosition(_localPosition);
    transform.SetLocalRotation(_localRotation);
    transform.SetLocalScale(_localScale);
}

}  // namespace Kivo::Core::Tools
