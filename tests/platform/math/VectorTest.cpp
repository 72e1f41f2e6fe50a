/*
 * Checks Vector3 and Vector2 interpolation against one shared table, then the normalisation of
 * zero, tiny and ordinary vectors.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "support/VectorAssertions.h"

namespace {

using Platform::Vector2;
using Platform::Vector3;
using Testing::VectorNear;

struct LerpCase {
    float t;
    Vector3 clamped;
    Vector3 unclamped;
};

TEST(VectorTest, LerpStaysBetweenTheEndsAndLerpUnclampedGoesPastThem) {
    const Vector3 a{1, 2, 3};
    const Vector3 b{3, -2, 3};
    // b - a is (2, -4, 0). At t = 1.5 the unclamped result is a + (3, -6, 0) = (4, -4, 3), while
    // the clamped one stops at b.
    const std::vector<LerpCase> cases{
        {0.25f, {1.5f, 1, 3}, {1.5f, 1, 3}},
        {1.5f, {3, -2, 3}, {4, -4, 3}},
        {-0.5f, {1, 2, 3}, {0, 4, 3}},
    };
    for (const LerpCase& c : cases) {
        EXPECT_TRUE(VectorNear(Vector3::Lerp(a, b, c.t), c.clamped)) << c.t;
        EXPECT_TRUE(VectorNear(Vector3::LerpUnclamped(a, b, c.t), c.unclamped)) << c.t;
        Vector2 a2{a.x, a.y}, b2{b.x, b.y};
        EXPECT_TRUE(VectorNear(Vector2::Lerp(a2, b2, c.t), Vector2{c.clamped.x, c.clamped.y})) << c.t;
        EXPECT_TRUE(VectorNear(Vector2::LerpUnclamped(a2, b2, c.t), Vector2{c.unclamped.x, c.unclamped.y})) << c.t;
    }
}

TEST(VectorTest, AVectorTooShortForADirectionNormalisesToZero) {
    EXPECT_EQ((Vector3{0, 0, 0}).Normalized(), (Vector3{}));
    // 1e-7 is not zero but still counts as too short, so callers get an exact zero vector, not a
    // unit one, for lengths this small.
    EXPECT_EQ((Vector3{1e-7f, 0, 0}).Normalized(), (Vector3{}));
    EXPECT_TRUE(VectorNear((Vector3{0, 3, 4}).Normalized(), {0, 0.6f, 0.8f}));
}

}  // namespace
