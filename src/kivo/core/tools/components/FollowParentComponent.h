#pragma once
// Keeps its object at a fixed world offset from another transform, in the late phase of every
// frame, and goes with that transform's object: when it is destroyed, this object is destroyed
// too. Nothing moves before a successful Initialize.

#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/task/CancellationTokenRegistration.h"

namespace Kivo::Core::Tools::Components {

class FollowParentComponent : public Platform::Component {
public:
    // Follows the given transform, or the object's own parent without one, at the offset they
    // have now. Without a live one: the console error "FollowParentComponent requires a parent
    // transform to follow." and the component switches itself off. Once it has succeeded later
    // calls do nothing.
    void Initialize(Platform::Transform* parent = nullptr);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Platform::Vector3 _relativeWorldPos;
    Platform::Ref<Platform::Transform> _parent;
    bool _initialized = false;
    Platform::CancellationTokenRegistration _parentDestroyed;
};

}  // namespace Kivo::Core::Tools::Components
