#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "kivo/core/tools/ListNonRepeatingRandomProvider.h"
#include "platform/math/Random.h"
#include "support/AllocationCounter.h"

namespace {

using Kivo::Core::Tools::ListNonRepeatingRandomProvider;
using Testing::AllocationCounter;

TEST(ListNonRepeatingRandomProviderTest, EachCycleHandsOutEveryElementOnce) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        Platform::Random::InitState(seed);
        ListNonRepeatingRandomProvider<std::string> provider(std::vector<std::string>{"a", "b", "c"});
        EXPECT_EQ(provider.Size(), 3);
        for (int cycle = 0; cycle < 3; ++cycle) {
            std::multiset<std::string> drawn;
            for (int i = 0; i < 3; ++i) drawn.insert(provider.GetNext());
            EXPECT_EQ(drawn, (std::multiset<std::string>{"a", "b", "c"})) << "seed " << seed << " cycle " << cycle;
        }
    }
}

TEST(ListNonRepeatingRandomProviderTest, CyclesComeInDifferentOrders) {
    Platform::Random::InitState(6);
    ListNonRepeatingRandomProvider<int> provider(std::vector<int>{0, 1, 2, 3, 4, 5});
    std::set<std::vector<int>> orders;
    for (int cycle = 0; cycle < 10; ++cycle) {
        std::vector<int> order;
        for (int i = 0; i < 6; ++i) order.push_back(provider.GetNextIndex());
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 5u);
}

TEST(ListNonRepeatingRandomProviderTest, ASingleElementComesOutEveryTime) {
    ListNonRepeatingRandomProvider<std::string> provider(std::vector<std::string>{"only"});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(provider.GetNext(), "only");
}

TEST(ListNonRepeatingRandomProviderTest, KeepsItsOwnCopyOfThePool) {
    std::vector<int> pool{4, 5};
    ListNonRepeatingRandomProvider<int> provider(pool);
    pool[0] = 99;
    pool.push_back(100);
    std::multiset<int> drawn{provider.GetNext(), provider.GetNext()};
    EXPECT_EQ(drawn, (std::multiset<int>{4, 5}));
    EXPECT_EQ(provider.Size(), 2);
}

TEST(ListNonRepeatingRandomProviderTest, AnEmptyPoolRefusesEveryDraw) {
    ListNonRepeatingRandomProvider<int> provider(std::vector<int>{});
    EXPECT_THROW(provider.GetNextIndex(), std::out_of_range);
    EXPECT_THROW(provider.GetNext(), std::out_of_range);
    EXPECT_EQ(provider.Size(), 0);
}

TEST(ListNonRepeatingRandomProviderTest, LaterCyclesAllocateNothing) {
    if (!AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    ListNonRepeatingRandomProvider<std::string> provider(
        std::vector<std::string>{"a sound variation with a long name", "another variation", "a third"});
    std::size_t length = 0;

    ASSERT_TRUE(AllocationCounter::Start());
    for (int i = 0; i < 30; ++i) length += provider.GetNext().size();
    EXPECT_EQ(AllocationCounter::Stop(), 0);
    EXPECT_GT(length, 0u);
}

}  // namespace
