/*
 * Implements the component-wise inverse, scaling and merging of vectors, without shared state.
 */
#include "kivo/core/utilities/engine/Vector3Utilities.h"

#include "platform/math/Mathf.h"

namespace Kivo::Core::Utilities::Engine {

namespace {

// A flattened axis gives 0 here, where dividing would give an infinite or huge factor.
float InverseOrZero(float value) { return Platform::Mathf::Approximately(value, 0) ? 0 : 1 / value; }

// The square of 0.00001 as the engine's float gives it.
constexpr float NegligibleSqrLength = 9.99999944e-11f;

}  // namespace

Platform::Vector3 Vector3Utilities::Inverse(const Vector3& vector) {
    return {InverseOrZero(vector.x), InverseOrZero(vector.y), InverseOrZero(vector.z)};
}

Platform::Vector3 Vector3Utilities::GetScaled(const Vector3& vector, const Vector3& scale1, const Vector3& scale2) {
    const Vector3 scaled = Vector3::Scale(vector, scale1);
    // Multiplying by a negligible scale2 would collapse the result to about zero, so it counts as
    // not given. Comparing squared lengths avoids a square root.
    return scale2.SqrMagnitude() < NegligibleSqrLength ? scaled : Vector3::Scale(scaled, scale2);
}

Platform::Vector3 Vector3Utilities::MergeVectorsByAxis(const Vector3& first, const Vector3& second,
                                                       std::uint8_t axisBitmask) {
    auto pick = [axisBitmask](int bit, float a, float b) {
        // Mask 5 (binary 101) takes x and z from second and y from first; bits above 2 are not
        // read.
        const float fromSecond = (axisBitmask >> bit & 1) != 0 ? 1.0f : 0.0f;
        return b * fromSecond + a * (1 - fromSecond);
    };
    return {pick(0, first.x, second.x), pick(1, first.y, second.y), pick(2, first.z, second.z)};
}

}  // namespace Kivo::Core::Utilities::Engine
