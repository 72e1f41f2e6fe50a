/*
 * Checks InsertionSortNonAlloc, QuickSortNonAlloc and Partition. A parameterized suite puts both
 * sorts through the rules they share, and separate tests cover behaviour of one sort alone, such
 * as its answer to a negative length. Items carry their input position next to the key, so a test
 * can see whether equal keys changed places, or sort by position afterwards to prove that no
 * element was lost or doubled. Random inputs come from fixed seeds, and the standard library's
 * sorts supply expected orders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <ostream>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "kivo/core/utilities/SortingUtilities.h"
#include "platform/object/Exceptions.h"
#include "support/AllocationCounter.h"

namespace {

using Kivo::Core::Utilities::SortingUtilities;
using Testing::AllocationCounter;

// A key to sort by and the element's input position, to see what a sort did with equal keys.
struct Item {
    int key = 0;
    int order = 0;
    // Compares both fields, so two arrays with the same keys are still unequal when equal keys
    // have changed places.
    bool operator==(const Item&) const = default;
};

using ItemComparison = std::function<int(const Item&, const Item&)>;

// Yields 1, 0 or -1: for keys 3 and 5 it is 0 - 1 = -1. Subtracting the keys directly could
// overflow for distant values. The order field is left out, so items with equal keys compare as 0.
int ByKey(const Item& a, const Item& b) { return (a.key > b.key) - (a.key < b.key); }

std::vector<Item> ItemsOf(const std::vector<int>& keys) {
    std::vector<Item> items;
    // The size is read before the item is added, so it is the item's index: {5, 4, 3} becomes (5,
    // 0), (4, 1), (3, 2).
    for (int key : keys) items.push_back({key, static_cast<int>(items.size())});
    return items;
}

// Drops the positions, for checks that must not depend on how equal keys were arranged.
std::vector<int> KeysOf(std::span<const Item> items) {
    std::vector<int> keys;
    for (const Item& item : items) keys.push_back(item.key);
    return keys;
}

// Texts too long to live inside a std::string, all of one length: copying one allocates, and
// assigning one over another of its length does not.
std::string LongText(int key) {
    std::string text(40, 'x');
    // Two digits keep text order equal to number order, 07 before 42, but only for keys from 0 to
    // 99; a key of 100 would put a colon in the tens place.
    text += static_cast<char>('0' + key / 10);
    text += static_cast<char>('0' + key % 10);
    return text;
}

// The same arguments give the same keys within one build, so a test can call this again to rebuild
// its input. The keys stay below distinct, which must be at least 1 because the distribution needs
// a nonempty range.
std::vector<int> RandomKeys(int count, int distinct, unsigned seed) {
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> key(0, distinct - 1);
    std::vector<int> keys(static_cast<std::size_t>(count));
    for (int& k : keys) k = key(engine);
    return keys;
}

// What a correct stable sort gives.
std::vector<Item> StablySorted(std::vector<Item> items) {
    std::ranges::stable_sort(items, [](const Item& a, const Item& b) { return a.key < b.key; });
    return items;
}

// Both sorts behind one signature, so the shared contract is tested once for each.
struct SortCase {
    const char* name;
    // A plain function pointer is enough because the lambdas stored here capture nothing.
    void (*sort)(std::span<const Item> array, std::span<Item> result, int length, const ItemComparison& comparison);
};

const SortCase InsertionSort{"InsertionSort", [](std::span<const Item> array, std::span<Item> result, int length,
                                                 const ItemComparison& comparison) {
                                 SortingUtilities::InsertionSortNonAlloc(array, result, length, comparison);
                             }};
const SortCase QuickSort{"QuickSort", [](std::span<const Item> array, std::span<Item> result, int length,
                                         const ItemComparison& comparison) {
                             SortingUtilities::QuickSortNonAlloc(array, result, length, comparison);
                         }};

// GoogleTest finds this by argument-dependent lookup and prints the name; without it a failing
// case would show the raw bytes of the struct.
void PrintTo(const SortCase& c, std::ostream* out) { *out << c.name; }

class SortingContractTest : public testing::TestWithParam<SortCase> {
protected:
    void Sort(std::span<const Item> array, std::span<Item> result, int length,
              const ItemComparison& comparison = ByKey) {
        GetParam().sort(array, result, length, comparison);
    }
};

// The returned names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(BothSorts, SortingContractTest, testing::Values(InsertionSort, QuickSort),
                         [](const testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST_P(SortingContractTest, LengthsZeroAndOneNeverCompare) {
    const std::vector<Item> source = ItemsOf({5, 4, 3});
    int comparisons = 0;
    ItemComparison counting = [&comparisons](const Item& a, const Item& b) {
        ++comparisons;
        return ByKey(a, b);
    };
    std::vector<Item> result = ItemsOf({9, 9, 9});

    Sort(source, result, 0, counting);
    EXPECT_EQ(KeysOf(result), (std::vector<int>{9, 9, 9}));

    // One element needs no ordering but still has to be copied: the 5 replaces the first 9 and the
    // rest stays.
    Sort(source, result, 1, counting);
    EXPECT_EQ(KeysOf(result), (std::vector<int>{5, 9, 9}));
    EXPECT_EQ(comparisons, 0);
}

TEST_P(SortingContractTest, WritesOnlyTheLeadingStretchOfAnotherArray) {
    const std::vector<Item> source =
        ItemsOf({7, 3, 9, 1, 8, 2, 6, 0, 5, 4, 12, 11, 10, 15, 14, 13, 19, 17, 18, 16, 99});
    std::vector<Item> result(source.size() + 2, Item{-1, -1});
    // The first 20 keys are a permutation of 0 to 19, so the expected stretch is a plain count.
    // The 99 behind them would show up if the sort took in more than length elements, and the
    // result's three spare slots must keep -1.
    int length = static_cast<int>(source.size()) - 1;

    Sort(source, result, length, ByKey);

    std::vector<int> expected(static_cast<std::size_t>(length));
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(KeysOf(std::span(result).first(static_cast<std::size_t>(length))), expected);
    EXPECT_EQ(KeysOf(std::span(result).subspan(static_cast<std::size_t>(length))), (std::vector<int>{-1, -1, -1}));
}

TEST_P(SortingContractTest, SortsInPlaceWhenTheResultIsTheSource) {
    std::vector<int> keys = RandomKeys(40, 1000, 3);
    std::vector<Item> items = ItemsOf(keys);
    std::vector<Item> expected = StablySorted(std::vector<Item>(items.begin(), items.begin() + 30));
    expected.insert(expected.end(), items.begin() + 30, items.end());

    Sort(items, items, 30);

    // Only keys are compared, since 30 elements is beyond the length up to which both sorts are
    // tested for keeping equal keys in order.
    EXPECT_EQ(KeysOf(items), KeysOf(expected));
}

TEST_P(SortingContractTest, KeepsEqualElementsInOrderUpToSixteen) {
    for (int length : {2, 15, 16}) {
        // Three possible keys force ties at 15 and 16 elements, and comparing whole items then
        // reveals any that changed places.
        const std::vector<Item> source = ItemsOf(RandomKeys(length, 3, static_cast<unsigned>(length)));
        std::vector<Item> result(source.size());
        Sort(source, result, length);
        EXPECT_EQ(result, StablySorted(source)) << "length " << length;
    }
}

TEST_P(SortingContractTest, RefusesBadLengthsBeforeWritingAnything) {
    const std::vector<Item> source = ItemsOf(RandomKeys(20, 50, 1));
    std::vector<Item> shortResult(10, Item{-1, -1});
    std::vector<Item> result(20, Item{-1, -1});
    const std::vector<Item> untouched = result;

    // The three calls exceed the source alone, the result alone, and then both.
    EXPECT_THROW(Sort(std::span(source).first(5), result, 6), Platform::ArgumentException);
    EXPECT_THROW(Sort(source, shortResult, 11), Platform::ArgumentException);
    EXPECT_THROW(Sort(source, result, 21), Platform::ArgumentException);
    EXPECT_EQ(result, untouched);
    EXPECT_EQ(shortResult, std::vector<Item>(10, Item{-1, -1}));
}

TEST_P(SortingContractTest, AMissingComparisonFailsOnlyWhenACompareIsDue) {
    const std::vector<Item> source = ItemsOf(RandomKeys(20, 50, 3));
    std::vector<Item> result(20);
    ItemComparison missing;

    // A single element is copied without a comparison, so the empty function goes unnoticed.
    // Lengths 3 and 20 then fail on either side of the sixteen elements used in the stability
    // test.
    EXPECT_NO_THROW(Sort(source, result, 1, missing));
    EXPECT_THROW(Sort(source, result, 3, missing), Platform::NullReferenceException);
    EXPECT_THROW(Sort(source, result, 20, missing), Platform::NullReferenceException);
}

TEST_P(SortingContractTest, AnErrorOfTheComparisonReachesTheCallerAndTheNextSortWorks) {
    const std::vector<Item> source = ItemsOf(RandomKeys(200, 1000, 5));
    std::vector<Item> result(source.size());
    int calls = 0;
    ItemComparison failing = [&calls](const Item& a, const Item& b) {
        // Ordering 200 elements takes at least 199 comparisons, so the fiftieth call is reached in
        // either sort, with the work only partly done.
        if (++calls == 50) throw std::runtime_error("comparison failed");
        return ByKey(a, b);
    };

    EXPECT_THROW(Sort(source, result, 200, failing), std::runtime_error);

    // A quicksort refuses to start inside another one's comparison, so an exception must not leave
    // it looking busy; otherwise this call would fail.
    Sort(source, result, 200);
    EXPECT_TRUE(std::ranges::is_sorted(KeysOf(result)));
}

// A comparison that answers at random is no order, but the sort must stay inside its arrays,
// end, and keep every element.
TEST_P(SortingContractTest, AnInconsistentComparisonStillEndsWithEveryElement) {
    const std::vector<Item> source = ItemsOf(RandomKeys(3000, 100, 8));
    std::vector<Item> result(source.size());
    std::mt19937 engine(11);
    ItemComparison random = [&engine](const Item&, const Item&) {
        // The remainders 0, 1 and 2 become -1, 0 and 1 whatever the items are, so even the same
        // pair can get different answers.
        return static_cast<int>(engine() % 3) - 1;
    };

    Sort(source, result, static_cast<int>(source.size()), random);

    auto byOrder = [](const Item& a, const Item& b) { return a.order < b.order; };
    // The order values are unique, so sorting by them must rebuild the source exactly; a lost or
    // doubled element would break the match.
    std::ranges::sort(result, byOrder);
    EXPECT_EQ(result, source);
}

TEST_P(SortingContractTest, AllocatesNothing) {
    if (!AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    std::vector<std::string> source;
    for (int key : RandomKeys(500, 100, 2)) source.push_back(LongText(key));
    std::vector<std::string> result(source.size());
    auto comparison = [](const std::string& a, const std::string& b) { return a.compare(b); };
    // SortCase handles only Item, so the strings go to the sorts directly. Turning one name into a
    // std::string makes the test compare characters and not pointers.
    auto sort = [&](int length) {
        if (GetParam().name == std::string("InsertionSort"))
            SortingUtilities::InsertionSortNonAlloc(source, result, length, comparison);
        else
            SortingUtilities::QuickSortNonAlloc(source, result, length, comparison);
    };
    sort(static_cast<int>(source.size()));  // the result's texts get their storage

    ASSERT_TRUE(AllocationCounter::Start());
    sort(static_cast<int>(source.size()));
    // Also sorts in place, where an element set aside has to be moved, since copying its text into
    // a fresh string would allocate.
    SortingUtilities::QuickSortNonAlloc(result, result, static_cast<int>(result.size()), comparison);
    EXPECT_EQ(AllocationCounter::Stop(), 0);
    EXPECT_TRUE(std::ranges::is_sorted(result));
}

TEST(InsertionSortTest, IsStableOverALongerRun) {
    const std::vector<Item> source = ItemsOf(RandomKeys(300, 7, 4));
    std::vector<Item> result(source.size());

    SortingUtilities::InsertionSortNonAlloc(source, result, 300, ByKey);

    // With 300 items and seven keys there are many ties, so comparing whole items tests stability
    // well past sixteen elements.
    EXPECT_EQ(result, StablySorted(source));
}

// The sorts part ways on negative lengths: this one throws, while QuickSortNonAlloc returns and
// leaves the array as it was. The shared suite therefore cannot hold this case.
TEST(InsertionSortTest, RefusesANegativeLength) {
    std::vector<Item> items(3);
    EXPECT_THROW(SortingUtilities::InsertionSortNonAlloc(items, items, -1, ByKey), Platform::ArgumentException);
}

TEST(QuickSortTest, ANegativeLengthDoesNothing) {
    std::vector<Item> items = ItemsOf({3, 2, 1});
    EXPECT_NO_THROW(SortingUtilities::QuickSortNonAlloc(items, items, -1, ByKey));
    EXPECT_EQ(KeysOf(items), (std::vector<int>{3, 2, 1}));
}

// For a count of 10, risingThenFalling gives 0 1 2 3 4 5 4 3 2 1. Random keys come from a third as
// many values as there are elements, so repeats are common. A shape name not listed here leaves
// the keys at 0.
std::vector<int> Shaped(const std::string& shape, int count) {
    std::vector<int> keys(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (shape == "ascending") keys[i] = i;
        if (shape == "descending") keys[i] = count - i;
        if (shape == "equal") keys[i] = 4;
        if (shape == "risingThenFalling") keys[i] = i < count / 2 ? i : count - i;
    }
    if (shape == "random") keys = RandomKeys(count, count / 3, 9);
    return keys;
}

class QuickSortShapeTest : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(HundredThousand, QuickSortShapeTest,
                         testing::Values("ascending", "descending", "equal", "risingThenFalling", "random"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The pending-range stacks hold 32 entries and the sort refuses to go past them, so a sort that
// finishes stayed within them.
TEST_P(QuickSortShapeTest, SortsLikeTheStandardSort) {
    const std::vector<Item> source = ItemsOf(Shaped(GetParam(), 100000));
    std::vector<Item> result(source.size());

    SortingUtilities::QuickSortNonAlloc(source, result, 100000, ByKey);

    // How equal keys are arranged is not compared. Sorting by input position afterwards confirms
    // that each key still belongs to its own item.
    EXPECT_EQ(KeysOf(result), KeysOf(StablySorted(source)));
    auto byOrder = [](const Item& a, const Item& b) { return a.order < b.order; };
    std::ranges::sort(result, byOrder);
    EXPECT_EQ(result, source);
}

TEST(QuickSortTest, SortsOnSeveralThreadsAtOnce) {
    // The four slots exist before a thread starts, so each thread writes only its own element and
    // the outer vector does not change size; no lock is needed.
    std::vector<std::vector<int>> sorted(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &sorted] {
            std::vector<int> keys = RandomKeys(50000, 1000000, static_cast<unsigned>(t));
            std::vector<int> result(keys.size());
            SortingUtilities::QuickSortNonAlloc(keys, result, static_cast<int>(keys.size()),
                                                [](int a, int b) { return (a > b) - (a < b); });
            sorted[static_cast<std::size_t>(t)] = result;
        });
    }
    // Joining must come before the results are read, and destroying a std::thread that is still
    // joinable would end the program.
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < 4; ++t) {
        std::vector<int> expected = RandomKeys(50000, 1000000, static_cast<unsigned>(t));
        std::ranges::sort(expected);
        EXPECT_EQ(sorted[static_cast<std::size_t>(t)], expected) << "thread " << t;
    }
}

TEST(QuickSortTest, RefusesAQuicksortStartedFromItsComparison) {
    std::vector<int> outer = RandomKeys(40, 100, 1);
    std::vector<int> inner = RandomKeys(40, 100, 2);
    auto plain = [](int a, int b) { return (a > b) - (a < b); };
    auto nesting = [&](int a, int b) {
        // Forty elements need the pending-range stacks that the outer sort is already using, so
        // this call throws out of the comparison and through the outer sort.
        SortingUtilities::QuickSortNonAlloc(inner, inner, 40, plain);
        return plain(a, b);
    };

    EXPECT_THROW(SortingUtilities::QuickSortNonAlloc(outer, outer, 40, nesting), Platform::InvalidOperationException);
    // A short nested sort needs no stacks and is allowed.
    auto shortNesting = [&](int a, int b) {
        SortingUtilities::QuickSortNonAlloc(inner, inner, 10, plain);
        return plain(a, b);
    };
    SortingUtilities::QuickSortNonAlloc(outer, outer, 40, shortNesting);
    EXPECT_TRUE(std::ranges::is_sorted(outer));
}

TEST(PartitionTest, LeavesNothingLargerLeftAndNothingSmallerRightOfThePivot) {
    std::vector<int> keys = RandomKeys(200, 20, 6);
    auto compare = [](int a, int b) { return (a > b) - (a < b); };
    std::span<int> span(keys);

    // Both bounds are inclusive, and the span shares its storage with keys, so the rearranged
    // values can be read from keys below.
    int p = SortingUtilities::Partition(span, 10, 150, compare);

    // These checks stop the test on failure, because p is used as an index right after them.
    ASSERT_GE(p, 10);
    ASSERT_LT(p, 150);
    // Keys equal to the pivot may lie on either side, and 20 possible values in 141 positions are
    // certain to repeat.
    for (int i = 10; i < p; ++i) EXPECT_LE(keys[i], keys[p]) << i;
    for (int i = p + 1; i <= 150; ++i) EXPECT_GE(keys[i], keys[p]) << i;
}

}  // namespace
