/*
 * Builds curves from keys of time, value, incoming tangent and outgoing tangent, and checks
 * Evaluate before, at, between and after the keys.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/math/AnimationCurve.h"

namespace {

using Platform::AnimationCurve;
using Platform::Keyframe;

TEST(AnimationCurveTest, EmptyCurveIsZeroAndASingleKeyIsConstant) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    AnimationCurve single({{2.0f, 7.0f, 3.0f, -3.0f}});
    for (float t : {-10.0f, 2.0f, 2.5f, 100.0f}) EXPECT_EQ(single.Evaluate(t), 7.0f) << t;
}

TEST(AnimationCurveTest, HoldsTheEndValuesOutsideItsKeys) {
    AnimationCurve curve({{1.0f, 5.0f, 2.0f, 2.0f}, {3.0f, -1.0f, 4.0f, 4.0f}});
    EXPECT_EQ(curve.Evaluate(0.0f), 5.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(curve.Evaluate(3.0f), -1.0f);
    EXPECT_EQ(curve.Evaluate(9.0f), -1.0f);
    // NaN compares false with every key time and so belongs to no segment; the first key's value
    // is the defined answer.
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 5.0f);
}

struct SegmentCase {
    const char* name;
    std::vector<Keyframe> keys;
    float time;
    float expected;
};

TEST(AnimationCurveTest, BetweenKeysFollowsTheHermiteSplineOfValuesAndTangents) {
    // Flat tangents at 0.25 give 3 * 0.0625 - 2 * 0.015625 = 0.15625. Between keys at 2 and 4,
    // time 3 is halfway: the values average 15, and the outgoing tangent adds 0.125 * 4 * 2 (the
    // span) = 1, making 16. An infinite outgoing tangent holds the left value until the next key,
    // so 0.9 still reads 3.
    const std::vector<SegmentCase> cases{
        {"matching tangents make a line", {{0, 0, 1, 1}, {1, 1, 1, 1}}, 0.25f, 0.25f},
        {"flat tangents ease in and out", {{0, 0, 0, 0}, {1, 1, 0, 0}}, 0.25f, 0.15625f},
        {"tangents scale with the span", {{2, 10, 0, 4}, {4, 20, 0, 0}}, 3.0f, 16.0f},
        {"the segment holding t is used", {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}}, 1.5f, 0.5f},
        {"keys given out of order", {{1, 1, 0, 0}, {0, 0, 0, 0}}, 0.5f, 0.5f},
        {"an infinite tangent steps", {{0, 3, 0, std::numeric_limits<float>::infinity()}, {1, 8, 0, 0}}, 0.9f, 3.0f},
        {"a key without a time is dropped",
         {{0, 0, 1, 1}, {std::numeric_limits<float>::quiet_NaN(), 50, 0, 0}, {1, 1, 1, 1}}, 0.5f, 0.5f},
    };
    for (const SegmentCase& c : cases)
        EXPECT_FLOAT_EQ(AnimationCurve(c.keys).Evaluate(c.time), c.expected) << c.name;
}

TEST(AnimationCurveTest, PassesThroughEveryKey) {
    AnimationCurve curve({{0, 1, 0, 5}, {0.5f, -2, 3, -3}, {2, 4, 1, 1}});
    EXPECT_EQ(curve.Evaluate(0.5f), -2.0f);
    // Just beside a key the value comes from interpolation, so a curve that jumped at its keys
    // would fail here even though the exact key time passes.
    EXPECT_NEAR(curve.Evaluate(1.9999f), 4.0f, 1e-3f);
    EXPECT_NEAR(curve.Evaluate(0.5001f), -2.0f, 1e-3f);
}

}  // namespace
