/*
 * Tests weighted random picking: which entry a draw gives, how weights are cleaned on entry, and
 * what lookups outside the entries return. Draws come from the engine's global Random, so tests
 * seed it with InitState to make results repeatable or to show that no number was used up. Arrays
 * are mostly built by Weighted, which names entries item0, item1 and so on, so an expected name
 * also tells the index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "kivo/core/tools/WeightedArray.h"
#include "platform/math/Random.h"
#include "platform/object/Exceptions.h"
#include "support/AllocationCounter.h"

namespace {

using Kivo::Core::Tools::WeightedArray;
using Kivo::Core::Tools::WeightedItem;
using Platform::Random;
using Testing::AllocationCounter;

// Its first float draw is the upper bound of the range: the total weight.
constexpr std::uint32_t SeedDrawingTheTotal = 14784396;

// Count is read before the entry is added, so the first name is item0.
WeightedArray<std::string> Weighted(const std::vector<float>& weights) {
    WeightedArray<std::string> array;
    for (float weight : weights) array.AddItem("item" + std::to_string(array.Count()), weight);
    return array;
}

// How often each index comes out of draws draws.
std::vector<int> Histogram(const WeightedArray<std::string>& array, int draws) {
    std::vector<int> counts(static_cast<std::size_t>(array.Count()));
    // A result of -1 would turn into a huge index in the cast, and at() would throw instead of
    // writing outside the counts.
    for (int i = 0; i < draws; ++i) ++counts.at(static_cast<std::size_t>(array.GetRandomIndex()));
    return counts;
}

TEST(WeightedArrayTest, AnEmptyArrayGivesDefaultsAndNoIndex) {
    WeightedArray<std::string> empty;
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.GetRandomIndex(), -1);
    EXPECT_EQ(empty.GetRandomItem(), "");
    EXPECT_EQ(empty.GetItemByIndex(0), "");
    EXPECT_EQ(empty.TotalWeight(), 0.0f);
    EXPECT_EQ(empty.GetNormalizedWeightByIndex(0), 0.0f);
    // An empty array still fills the requested number of slots, here with three empty strings.
    EXPECT_TRUE(empty.GetRandomItems(3) == std::vector<std::string>(3));
}

TEST(WeightedArrayTest, ASingleEntryIsTakenWithoutADraw) {
    WeightedArray<std::string> single = Weighted({0.0f});
    // The first number after this seed is kept as a reference. If the pick below drew anything,
    // the number after it would be the second of the sequence and differ. The zero weight shows
    // that a lone entry needs none.
    Random::InitState(4);
    int expectedNext = Random::Range(0, 1000000);

    Random::InitState(4);
    EXPECT_EQ(single.GetRandomIndex(), 0);
    EXPECT_EQ(Random::Range(0, 1000000), expectedNext);
}

TEST(WeightedArrayTest, DrawsInProportionToTheWeights) {
    struct Case {
        std::vector<float> weights;
        std::vector<double> shares;
    };
    const std::vector<Case> cases{
        {{0.0f, 0.0f, 0.0f}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},  // no weight: all alike
        {{0.0f, 3.0f}, {0.0, 1.0}},
        {{1.0f, 3.0f}, {0.25, 0.75}},
        {{2.0f, 0.0f, 2.0f}, {0.5, 0.0, 0.5}},
    };
    // A fixed seed gives the same counts in each run, so the tolerance cannot fail by chance.
    Random::InitState(12);
    const int draws = 6000;
    for (const Case& c : cases) {
        std::vector<int> counts = Histogram(Weighted(c.weights), draws);
        for (std::size_t i = 0; i < counts.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "entry " << i << " of case " << &c - cases.data());
            // Entries without weight must not come up at all. The others may be off by 3% of the
            // draws: a share of 0.25 means 1500 of 6000, give or take 180.
            if (c.shares[i] == 0.0)
                EXPECT_EQ(counts[i], 0);
            else
                EXPECT_NEAR(counts[i], c.shares[i] * draws, draws * 0.03);
        }
    }
}

// A draw equal to the total passes every running sum; it must still not give an entry that has
// no weight.
TEST(WeightedArrayTest, ADrawOfExactlyTheTotalGivesTheLastEntryWithWeight) {
    struct Case {
        std::vector<float> weights;
        int expected;
    };
    // For weights 2, 1, 0, 0 the running sums are 2, 3, 3, 3. A draw of 3 lies below none of them,
    // and the pick falls back to index 1, the last entry with weight, rather than to index 3.
    const std::vector<Case> cases{
        {{1.0f, 0.0f}, 0},
        {{2.0f, 1.0f, 0.0f, 0.0f}, 1},
        {{1.0f, 1.0f, 1.0f}, 2},
    };
    Random::InitState(SeedDrawingTheTotal);
    // Confirms that the seed still yields the upper bound. If the generator changed, the cases
    // below would no longer test this edge, so the test stops here.
    ASSERT_EQ(Random::Range(0.0f, 3.0f), 3.0f);
    for (const Case& c : cases) {
        // The check above and each pick advance the generator, so it is seeded again for each
        // case.
        Random::InitState(SeedDrawingTheTotal);
        EXPECT_EQ(Weighted(c.weights).GetRandomIndex(), c.expected) << "case " << &c - cases.data();
    }
}

TEST(WeightedArrayTest, LookupsOutsideTheEntriesGiveDefaults) {
    WeightedArray<std::string> array = Weighted({1.0f, 3.0f});
    EXPECT_EQ(array.GetItemByIndex(1), "item1");
    EXPECT_EQ(array.GetWeightByIndex(1), 3.0f);
    // The weight divided by the total: 1 / (1 + 3).
    EXPECT_EQ(array.GetNormalizedWeightByIndex(0), 0.25f);
    EXPECT_EQ(array.GetNormalizedWeightByIndex(1), 0.75f);
    for (int index : {-1, 2, 5}) {
        EXPECT_EQ(array.GetItemByIndex(index), "") << index;
        EXPECT_EQ(array.GetWeightByIndex(index), 0.0f) << index;
        EXPECT_EQ(array.GetNormalizedWeightByIndex(index), 0.0f) << index;
    }
}

TEST(WeightedArrayTest, WeightsBelowZeroOrNotANumberAreStoredAsZero) {
    WeightedArray<std::string> array = Weighted({1.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()});
    EXPECT_EQ(array.GetWeightByIndex(1), 0.0f);
    EXPECT_EQ(array.GetWeightByIndex(2), 0.0f);
    // The negative weight and the NaN add nothing; a NaN kept in the sum would make the whole
    // total NaN.
    EXPECT_EQ(array.TotalWeight(), 1.0f);

    array.SetWeight(0, -5.0f);
    EXPECT_EQ(array.GetWeightByIndex(0), 0.0f);
    EXPECT_EQ(WeightedItem<int>(3, -1.0f).Weight(), 0.0f);
}

TEST(WeightedArrayTest, SetWeightChangesOnlyAValidEntry) {
    WeightedArray<std::string> array = Weighted({1.0f, 3.0f});
    array.SetWeight(1, 5.0f);
    EXPECT_EQ(array.GetItemByIndex(1), "item1");
    EXPECT_EQ(array.GetWeightByIndex(1), 5.0f);

    // Indices outside the entries are ignored: nothing is added, and the total stays 1 + 5 = 6.
    array.SetWeight(2, 9.0f);
    array.SetWeight(-1, 9.0f);
    EXPECT_EQ(array.Count(), 2);
    EXPECT_EQ(array.TotalWeight(), 6.0f);

    WeightedArray<std::string> empty;
    empty.SetWeight(0, 1.0f);
    EXPECT_EQ(empty.Count(), 0);
}

TEST(WeightedArrayTest, GetRandomItemsDrawsEachSlotWithReplacement) {
    WeightedArray<std::string> array = Weighted({0.0f, 1.0f});
    // item0 has no weight, so the result is certain without a seed, and item1 can fill all three
    // slots because a picked entry stays in the array.
    EXPECT_EQ(array.GetRandomItems(3), (std::vector<std::string>{"item1", "item1", "item1"}));

    Random::InitState(2);
    int expectedNext = Random::Range(0, 1000000);
    Random::InitState(2);
    EXPECT_TRUE(array.GetRandomItems(0).empty());
    EXPECT_EQ(Random::Range(0, 1000000), expectedNext);  // nothing drawn

    EXPECT_THROW(array.GetRandomItems(-1), Platform::ArgumentException);
}

TEST(WeightedArrayTest, ADrawAllocatesNothing) {
    if (!AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    WeightedArray<std::string> texts = Weighted({1.0f, 2.0f, 0.0f, 4.0f});
    // Both arrays are built before counting starts, since storing the entries may allocate.
    WeightedArray<int> numbers({WeightedItem<int>(7, 1.0f), WeightedItem<int>(8, 2.0f)});
    long sum = 0;

    ASSERT_TRUE(AllocationCounter::Start());
    for (int i = 0; i < 100; ++i) sum += texts.GetRandomIndex() + numbers.GetRandomItem();
    EXPECT_EQ(AllocationCounter::Stop(), 0);
    // Uses the results of the loop; numbers alone adds at least 7 in each of the 100 rounds.
    EXPECT_GT(sum, 0);
}

}  // namespace
