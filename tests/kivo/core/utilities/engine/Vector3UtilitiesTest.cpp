/*
 * Checks pure arithmetic helpers for vectors, colours and bounds; no scene is needed, so these are
 * plain tests without a fixture. Most comparisons are exact, with inputs chosen so that each
 * component has a different expected value. The edge cases concern values near zero and the
 * difference between two- and three-component overloads.
 */
#include "kivo/core/utilities/engine/Vector3Utilities.h"

#include <gtest/gtest.h>

#include <vector>

#include "kivo/core/utilities/engine/BoundsUtilities.h"
#include "kivo/core/utilities/engine/ColorUtilities.h"
#include "support/VectorAssertions.h"

namespace {

using Kivo::Core::Utilities::Engine::Vector3Utilities;
using Platform::Vector2;
using Platform::Vector3;

TEST(Vector3UtilitiesTest, InverseGivesZeroOnlyForComponentsWithinEightEpsilonsOfZero) {
    EXPECT_EQ(Vector3Utilities::Inverse({0, 2, 4}), (Vector3{0, 0.5f, 0.25f}));
    // The threshold is far below 1e-10, which is still inverted. A negative component is judged by
    // its size and not by its sign, so -4 gives -0.25 and not 0.
    EXPECT_EQ(Vector3Utilities::Inverse({1e-10f, -4, 0}), (Vector3{1e10f, -0.25f, 0}));
}

TEST(Vector3UtilitiesTest, ASecondScaleShorterThanATenThousandthIsLeftOut) {
    const Vector3 v{1, 2, 3}, s1{2, 3, 4};
    struct Case {
        Vector3 scale2;
        Vector3 expected;
    };
    // The length of the whole second scale decides, not its single components. Both tiny scales
    // are ignored, leaving 1*2, 2*3, 3*4, where multiplying by them would have flattened the
    // result to nearly nothing. The third is applied: 2*0.5, 6*1, 12*2.
    for (const Case& c : std::vector<Case>{{{0, 0, 0}, {2, 6, 12}},
                                           {{0.000001f, 0, 0}, {2, 6, 12}},
                                           {{0.5f, 1, 2}, {1, 6, 24}}})
        EXPECT_EQ(Vector3Utilities::GetScaled(v, s1, c.scale2), c.expected)
            << ::testing::PrintToString(c.scale2);
    EXPECT_EQ(Vector3Utilities::GetScaled(v, s1), (Vector3{2, 6, 12}));
}

TEST(Vector3UtilitiesTest, MergingTakesTheAxesOfTheMaskFromTheSecond) {
    const Vector3 first{1, 2, 3}, second{7, 8, 9};
    struct Case {
        std::uint8_t mask;
        Vector3 expected;
    };
    // Bit 1 selects x, 2 selects y and 4 selects z, so mask 5 takes 7 and 9 from the second vector
    // and keeps y = 2. Higher bits, as in 0xFF, have no effect.
    for (const Case& c : std::vector<Case>{{0, {1, 2, 3}}, {5, {7, 2, 9}}, {2, {1, 8, 3}}, {0xFF, {7, 8, 9}}})
        EXPECT_EQ(Vector3Utilities::MergeVectorsByAxis(first, second, c.mask), c.expected) << int(c.mask);
}

TEST(Vector3UtilitiesTest, ComponentsAreReplacedAddedAndTested) {
    // An empty or omitted argument keeps the component as it is.
    EXPECT_EQ(Vector3Utilities::With({1, 2, 3}, std::nullopt, 5), (Vector3{1, 5, 3}));
    EXPECT_EQ(Vector3Utilities::With({1, 2, 3}, 4, std::nullopt, 6), (Vector3{4, 2, 6}));
    EXPECT_EQ(Vector3Utilities::WithZ(Vector3{1, 2, 3}, 9), (Vector3{1, 2, 9}));
    EXPECT_EQ(Vector3Utilities::WithZ(Vector2{1, 2}, 9), (Vector2{1, 2})) << "a 2-component vector has no z";
    EXPECT_EQ(Vector3Utilities::WithY(Vector2{1, 2}, 9), (Vector2{1, 9}));
    // Adding z to a two-component vector produces a three-component one, whereas WithZ above keeps
    // the type and drops the value.
    EXPECT_EQ(Vector3Utilities::AddZ(Vector2{1, 2}, 3), (Vector3{1, 2, 3}));
    EXPECT_EQ(Vector3Utilities::AddZ(Vector3{1, 2, 3}, 3), (Vector3{1, 2, 6}));
    EXPECT_EQ(Vector3Utilities::AddX(Vector2{1, 2}, 3), (Vector2{4, 2}));
    EXPECT_EQ(Vector3Utilities::Add(Vector2{1, 2}, {3, 4}), (Vector2{4, 6}));
    EXPECT_EQ(Vector3Utilities::Uniform(2), (Vector3{2, 2, 2}));
    EXPECT_EQ(Vector3Utilities::ToVector2(1.5f), (Vector2{1.5f, 1.5f}));
    EXPECT_EQ(Vector3Utilities::Multiply({1, 2, 3}, 2), (Vector3{2, 4, 6}));
    EXPECT_TRUE(Vector3Utilities::IsZero(Vector3{}));
    // Zero is tested exactly. The square of 1e-30 underflows to 0 in a float, so a test on squared
    // length would give the wrong answer here.
    EXPECT_FALSE(Vector3Utilities::IsZero(Vector2{0, 1e-30f}));
    // One negative component is enough, while zero itself does not count as below zero.
    EXPECT_TRUE(Vector3Utilities::AnyBelowZero({1, 0, -0.1f}));
    EXPECT_FALSE(Vector3Utilities::AnyBelowZero({1, 0, 0}));
}

TEST(Vector3UtilitiesTest, AColourTakesANewAlphaAndABoxMovesWithoutResizing) {
    const Platform::Color color = Kivo::Core::Utilities::Engine::ColorUtilities::WithAlpha({0.1f, 0.2f, 0.3f, 1}, 0.5f);
    EXPECT_EQ(color, (Platform::Color{0.1f, 0.2f, 0.3f, 0.5f}));
    // The first vector is the centre and the second the size: only the centre moves, from (1, 1,
    // 1) to (2, 0, 1).
    const Platform::Bounds moved =
        Kivo::Core::Utilities::Engine::BoundsUtilities::Offset({{1, 1, 1}, {2, 3, 4}}, {1, -1, 0});
    EXPECT_EQ(moved, (Platform::Bounds{{2, 0, 1}, {2, 3, 4}})) << "moved, not resized";
}

}  // namespace
