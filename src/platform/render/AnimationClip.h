#pragma once
// A clip of keyframed curves over properties of the transform it animates: each property follows
// its curve over the clip's time. Built by code (there are no clip files).

#include <utility>
#include <vector>

#include "platform/math/AnimationCurve.h"

namespace Platform {

class Transform;

class AnimationClip {
public:
    enum class Property {
        LocalPositionX,
        LocalPositionY,
        LocalPositionZ,
        LocalScaleX,
        LocalScaleY,
        LocalScaleZ,
        // Degrees about z, the other two angles kept.
        LocalEulerAnglesZ,
    };

    // Replaces the property's curve when it has one.
    void SetCurve(Property property, AnimationCurve curve);
    // The time of the last key of any curve; 0 without keys.
    float Length() const;
    // Sets every property the clip animates to its curve's value at the time.
    void SampleAnimation(Transform& transform, float time) const;

private:
    std::vector<std::pair<Property, AnimationCurve>> _curves;
};

}  // namespace Platform
