#include "platform/render/AnimationClip.h"

#include <algorithm>

#include "platform/scene/Transform.h"

namespace Platform {

void AnimationClip::SetCurve(Property property, AnimationCurve curve) {
    for (auto& [animated, existing] : _curves)
        if (animated == property) {
            existing = std::move(curve);
            return;
        }
    _curves.emplace_back(property, std::move(curve));
}

float AnimationClip::Length() const {
    float length = 0;
    for (const auto& [property, curve] : _curves)
        if (!curve.Keys().empty()) length = std::max(length, curve.Keys().back().time);
    return length;
}

void AnimationClip::SampleAnimation(Transform& transform, float time) const {
    Vector3 position = transform.LocalPosition();
    Vector3 scale = transform.LocalScale();
    Vector3 euler = transform.LocalEulerAngles();
    bool moved = false, scaled = false, turned = false;
    for (const auto& [property, curve] : _curves) {
        const float value = curve.Evaluate(time);
        switch (property) {
            case Property::LocalPositionX: position.x = value, moved = true; break;
            case Property::LocalPositionY: position.y = value, moved = true; break;
            case Property::LocalPositionZ: position.z = value, moved = true; break;
            case Property::LocalScaleX: scale.x = value, scaled = true; break;
            case Property::LocalScaleY: scale.y = value, scaled = true; break;
            case Property::LocalScaleZ: scale.z = value, scaled = true; break;
            case Property::LocalEulerAnglesZ: euler.z = value, turned = true; break;
        }
    }
    if (moved) transform.SetLocalPosition(position);
    if (scaled) transform.SetLocalScale(scale);
    if (turned) transform.SetLocalEulerAngles(euler);
}

}  // namespace Platform
