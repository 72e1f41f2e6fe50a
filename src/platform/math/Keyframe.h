#pragma once
// One key of an animation curve: the value at a time and the slopes on either side of it, with the
// weights and modes an editor keeps for the key. The curve evaluates time, value and tangents
// only; weights and modes travel with the key so that copies of a curve keep them.

namespace Platform {

// Which of a key's tangent weights are in use.
enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

struct Keyframe {
    // The weight a key has when none is set: a third of the way to the neighbouring key.
    static constexpr float DefaultWeight = 1.0f / 3.0f;

    float time = 0.0f;
    float value = 0.0f;
    // Slope of the curve arriving at the key and leaving it. A non-finite slope makes the
    // segment it belongs to hold the earlier key's value (a stepped key).
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    WeightedMode weightedMode = WeightedMode::None;
    float inWeight = DefaultWeight;
    float outWeight = DefaultWeight;
    // The editor's tangent settings of the key, as a bit field.
    int tangentMode = 0;

    bool operator==(const Keyframe&) const = default;
};

}  // namespace Platform
