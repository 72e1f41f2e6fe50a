#pragma once
// A keyframed curve of one float over time. Between two keys it is the cubic Hermite spline of
// their values and tangents; before the first key and after the last it holds that key's value,
// so a single key is a constant. An empty curve is 0 everywhere. Key weights are kept but not
// evaluated.

#include <vector>

#include "platform/math/Keyframe.h"

namespace Platform {

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept in time order; a key whose time is NaN cannot be placed and is dropped.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    const std::vector<Keyframe>& Keys() const { return _keys; }

    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Platform
