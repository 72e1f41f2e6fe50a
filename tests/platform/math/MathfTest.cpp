/*
 * Tries pairs of floats both ways round in Mathf::Approximately, whose tolerance grows with the
 * magnitude and has a tiny floor near zero.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Platform::Mathf;

TEST(MathfTest, ApproximatelyIsRelativeToTheMagnitudeAndTightNearZero) {
    struct Case {
        float a;
        float b;
        bool equal;
    };
    // At a magnitude of 1e6 a millionth is about 1, so the gap of 0.5 in the last pair still
    // counts as equal.
    const std::vector<Case> cases{
        {180, 180.0001f, true},       // within a millionth of 180
        {180, 180.001f, false},
        {179.9f, 180, false},
        {0, Mathf::Epsilon * 7, true},  // within 8 epsilons of 0
        {0, 1e-10f, false},
        {-1e6f, -1e6f - 0.5f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " and " << c.b;
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.equal) << "either way round";
    }
}

}  // namespace
