/*
 * Checks which values Range counts as inside and how it draws random ones. Membership runs through
 * a table of fixed cases, while the draws depend on the generator state shared through
 * Platform::Random, so each test that draws seeds it first. Ordinary, single-point and reversed
 * ranges are covered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "kivo/core/types/Range.h"
#include "platform/math/Random.h"

namespace {

using Kivo::Core::Types::Range;

struct ContainsCase {
    Range range;
    float value;
    bool contained;
};

TEST(RangeTest, ContainsIncludesBothEndsAndNothingBeyond) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A default-constructed Range acts as 0..0, so it takes 0 and refuses 0.1. A reversed 2..1
    // contains nothing, not even its own ends, since no value is both at least 2 and at most 1.
    const std::vector<ContainsCase> cases{
        {Range::Default(), 0.0f, true},
        {Range::Default(), 1.0f, true},
        {Range::Default(), 0.5f, true},
        {Range::Default(), 1.0000001f, false},
        {Range::Default(), -0.0000001f, false},
        {Range::Default(), nan, false},
        {Range(), 0.0f, true},
        {Range(), 0.1f, false},
        {Range(2.0f, 1.0f), 1.0f, false},
        {Range(2.0f, 1.0f), 1.5f, false},
        {Range(2.0f, 1.0f), 2.0f, false},
    };
    for (const ContainsCase& c : cases)
        EXPECT_EQ(c.range.Contains(c.value), c.contained)
            << c.range.Min() << ".." << c.range.Max() << " with " << c.value;
}

TEST(RangeTest, RandomValueStaysInsideAndReplaysFromTheSameSeed) {
    const Range range(-3.0f, 5.0f);
    auto draw = [&range](unsigned seed) {
        Platform::Random::InitState(seed);
        std::vector<float> values;
        for (int i = 0; i < 1000; ++i) values.push_back(range.RandomValue());
        return values;
    };
    std::vector<float> first = draw(42);
    for (float value : first) EXPECT_TRUE(range.Contains(value)) << value;
    EXPECT_EQ(draw(42), first);
    float lowest = *std::min_element(first.begin(), first.end());
    float highest = *std::max_element(first.begin(), first.end());
    // The range is 8 wide, so each margin is a sixteenth of it; draws bunched in the middle would
    // pass Contains but fail here.
    EXPECT_LT(lowest, -2.5f);
    EXPECT_GT(highest, 4.5f);
}

TEST(RangeTest, RandomValueOfAPointOrReversedRangeStaysBetweenItsEnds) {
    Platform::Random::InitState(7);
    EXPECT_EQ(Range(3.0f, 3.0f).RandomValue(), 3.0f);
    const Range reversed(2.0f, 1.0f);
    // Contains refuses everything in a reversed range, so the bounds are compared directly.
    for (int i = 0; i < 100; ++i) {
        float value = reversed.RandomValue();
        EXPECT_GE(value, 1.0f);
        EXPECT_LE(value, 2.0f);
    }
}

}  // namespace
