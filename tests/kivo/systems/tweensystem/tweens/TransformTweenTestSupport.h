#pragma once
// What the transform tween tests share: the tween fixture with scene objects to move.

#include <string>

#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/VectorAssertions.h"

namespace TweenTesting {

class TransformTweenTest : public TweenTest {
protected:
    // A root object at the given world position.
    static Platform::Transform* MakeObject(const Platform::Vector3& position = {}, std::string name = "Tweened") {
        Platform::Transform* transform = Platform::GameObject::Create(std::move(name))->GetTransform();
        transform->SetPosition(position);
        return transform;
    }
    static Platform::Transform* MakeChild(Platform::Transform* parent, const Platform::Vector3& localPosition = {}) {
        Platform::Transform* child = MakeObject({}, "Child");
        child->SetParent(parent, false);
        child->SetLocalPosition(localPosition);
        return child;
    }
};

}  // namespace TweenTesting
