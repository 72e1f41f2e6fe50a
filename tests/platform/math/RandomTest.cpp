#include <gtest/gtest.h>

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
