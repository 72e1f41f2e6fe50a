/*
 * Gives GoogleTest readable text for vectors and quaternions, and assertions that compare them
 * component by component within a tolerance. The comparisons return an AssertionResult, so a
 * failing EXPECT_TRUE shows both values, printed through the PrintTo overloads here.
 */
#pragma once
// Vectors and rotations in test failures, and compared to within float rounding.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform {
// GoogleTest finds PrintTo by the argument's namespace, so these overloads must stay in the same
// namespace as the types.
inline void PrintTo(const Vector2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Quaternion& q, std::ostream* out) {
    Vector3 e = q.EulerAngles();
    *out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ") euler (" << e.x << ", " << e.y << ", "
         << e.z << ")";
}
}  // namespace Platform

namespace Testing {

inline ::testing::AssertionResult VectorNear(const Platform::Vector3& actual, const Platform::Vector3& expected,
                                             float tolerance = 1e-4f) {
    // The tolerance holds per component and includes its bound; it is not a distance. A NaN
    // component fails the comparison.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not "
                                         << ::testing::PrintToString(expected);
}

inline ::testing::AssertionResult VectorNear(const Platform::Vector2& actual, const Platform::Vector2& expected,
                                             float tolerance = 1e-4f) {
    // Both get z = 0, so the third component always matches and a failure prints three numbers.
    return VectorNear(Platform::Vector3{actual.x, actual.y, 0}, Platform::Vector3{expected.x, expected.y, 0}, tolerance);
}

// The same rotation to within float rounding: q and -q are.
inline ::testing::AssertionResult SameRotation(const Platform::Quaternion& actual, const Platform::Quaternion& expected,
                                               float tolerance = 1e-4f) {
    // The largest component difference between actual and expected multiplied by sign.
    auto distance = [&](float sign) {
        return std::fmax(std::fmax(std::fabs(actual.x - sign * expected.x), std::fabs(actual.y - sign * expected.y)),
                         std::fmax(std::fabs(actual.z - sign * expected.z), std::fabs(actual.w - sign * expected.w)));
    };
    // The nearer sign decides. For (0, 0, 0, 1) against (0, 0, 0, -1) the distances are 2 and 0,
    // so they count as the same rotation.
    if (std::fmin(distance(1), distance(-1)) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not "
                                         << ::testing::PrintToString(expected);
}

}  // namespace Testing
