#pragma once
// A float interval with both ends included. Nothing orders the ends: a range whose Min is above
// its Max contains nothing.

namespace Kivo::Core::Types {

class Range {
public:
    constexpr Range() = default;
    constexpr Range(float min, float max) : Min_(min), Max_(max) {}

    // 0..1.
    static constexpr Range Default() { return Range(0.0f, 1.0f); }

    constexpr float Min() const { return Min_; }
    constexpr float Max() const { return Max_; }

    // Uniform between Min and Max, both included, from the engine's shared random generator.
    float RandomValue() const;
    // False for NaN.
    constexpr bool Contains(float value) const { return Min_ <= value && value <= Max_; }

private:
    float Min_ = 0.0f;
    float Max_ = 0.0f;
};

}  // namespace Kivo::Core::Types
