#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/math/Random.h"

namespace {

using Platform::Random;

TEST(RandomTest, RangeExcludesItsUpperBoundAndReplaysFromASeed) {
    Random::InitState(42);
    std::set<int> seen;
    std::vector<int> first;
    for (int i = 0; i < 200; ++i) {
        int value = Random::Range(-2, 3);
        seen.insert(value);
        first.push_back(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));

    Random::InitState(42);
    for (int expected : first) ASSERT_EQ(Random::Range(-2, 3), expected);
}

TEST(RandomTest, AnEmptyRangeGivesItsLowerBound) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 1), 5);
}

}  // namespace

namespace {

// Seeds whose first float draw lands exactly on a bound of the range.
constexpr std::uint32_t SeedDrawingTheUpperBound = 14784396;
constexpr std::uint32_t SeedDrawingTheLowerBound = 68341133;

TEST(RandomTest, AFloatRangeIncludesBothBoundsInEitherOrder) {
    Random::InitState(SeedDrawingTheUpperBound);
    EXPECT_EQ(Random::Range(-2.5f, 7.25f), 7.25f);
    Random::InitState(SeedDrawingTheLowerBound);
    EXPECT_EQ(Random::Range(-2.5f, 7.25f), -2.5f);
    Random::InitState(SeedDrawingTheUpperBound);
    EXPECT_EQ(Random::Range(7.25f, -2.5f), -2.5f);

    Random::InitState(3);
    for (int i = 0; i < 1000; ++i) {
        float value = Random::Range(-2.5f, 7.25f);
        ASSERT_GE(value, -2.5f);
        ASSERT_LE(value, 7.25f);
    }
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

// Uniform over the disc's area: a quarter of the points lie within half the radius, and the
// four quadrants fill alike.
TEST(RandomTest, InsideUnitCircleSpreadsEvenlyOverTheDisc) {
    Random::InitState(5);
    int inner = 0;
    int quadrants[4] = {0, 0, 0, 0};
    const int draws = 8000;
    for (int i = 0; i < draws; ++i) {
        Platform::Vector2 point = Random::InsideUnitCircle();
        ASSERT_LE(std::sqrt(point.SqrMagnitude()), 1.0f);
        if (point.SqrMagnitude() <= 0.25f) ++inner;
        ++quadrants[(point.x < 0 ? 1 : 0) + (point.y < 0 ? 2 : 0)];
    }
    EXPECT_NEAR(inner, draws / 4, draws / 40);
    for (int count : quadrants) EXPECT_NEAR(count, draws / 4, draws / 40);
}

// One generator: a float or point draw advances the sequence the integer draws read.
TEST(RandomTest, EveryKindOfDrawAdvancesTheOneSequence) {
    Random::InitState(9);
    int first = Random::Range(0, 1000000);

    Random::InitState(9);
    Random::Range(0.0f, 1.0f);
    EXPECT_NE(Random::Range(0, 1000000), first);

    Random::InitState(9);
    Random::InsideUnitCircle();
    EXPECT_NE(Random::Range(0, 1000000), first);
}

}  // namespace
