#pragma once
// One key of an animation curve: the value at a time and the slopes on either side of it.

namespace Platform {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slope of the curve arriving at the key and leaving it. A non-finite slope makes the
    // segment it belongs to hold the earlier key's value (a stepped key).
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

}  // namespace Platform
