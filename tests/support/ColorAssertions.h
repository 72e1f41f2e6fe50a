#pragma once
// Colours in test failures, and colours compared to within float rounding.

#include <gtest/gtest.h>

#include <ostream>

#include "platform/render/Color.h"

namespace Platform {
inline void PrintTo(const Color& c, std::ostream* out) {
    *out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace Platform

namespace Testing {

inline ::testing::AssertionResult ColorNear(const Platform::Color& actual, const Platform::Color& expected) {
    constexpr float tolerance = 1e-4f;
    auto near = [](float a, float b) { return a - b < tolerance && b - a < tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
        near(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not "
                                         << ::testing::PrintToString(expected);
}

}  // namespace Testing
