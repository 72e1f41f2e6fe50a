/*
 * Exercises the list helpers that build a new collection from a sequence (filtering, mapping,
 * sorting, grouping) and those that change a list in place. Pooled results mostly go through
 * Taken, which turns them into a plain vector that can be compared with the expected one. Reading
 * a pooled collection this way, or calling Dispose, is the last thing a test does with it, so
 * lengths and counts are checked before that. The pool is shared state: two tests return a
 * collection first and then depend on, or guard against, what its reuse would show.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "kivo/core/tools/pool/PooledArray.h"
#include "kivo/core/tools/pool/PooledList.h"
#include "kivo/core/utilities/lists/ListUtilities.h"
#include "platform/object/Exceptions.h"

namespace {

using Kivo::Core::Tools::PooledArray;
using Kivo::Core::Tools::PooledList;
using Kivo::Core::Utilities::TypeUtilities::ListUtilities;

const std::vector<std::string> Letters{"a", "b", "c", "d"};

// Gives lists and arrays one way to be read out. The requires test picks ToList where the type has
// it and GetNonPooledArray otherwise; the other branch is discarded at compile time, so it need
// not compile for that type.
template <typename Pooled>
auto Taken(const Pooled& pooled) {
    if constexpr (requires { pooled.ToList(true); })
        return pooled.ToList(true);
    else
        return pooled.GetNonPooledArray(true);
}

// ---- filters

TEST(ListUtilitiesProducersTest, EveryFilterFormKeepsTheAcceptedInOrder) {
    auto isBOrD = [](const std::string& s) { return s == "b" || s == "d"; };
    const std::vector<std::string> expected{"b", "d"};
    // A set offers iteration but no index access, so this input holds the filter to plain
    // iteration.
    const std::set<std::string> set(Letters.begin(), Letters.end());

    EXPECT_EQ(Taken(ListUtilities::Filter_Pooled(Letters, isBOrD)), expected);
    EXPECT_EQ(Taken(ListUtilities::Filter_Pooled(set, isBOrD)), expected);
    // The context form passes 'b' back as the second argument of the predicate, so the lambda
    // needs no capture. "a" fails s[0] >= 'b' and "c" is excluded by value, which leaves b and d.
    auto fromButNotC = [](const std::string& s, char from) { return s[0] >= from && s != "c"; };
    EXPECT_EQ(Taken(ListUtilities::Filter_Pooled(Letters, 'b', fromButNotC)), expected);

    // The position is the index in the source, not in the result: 0 to 3 are reported although
    // only two elements are kept, and the odd ones, 1 and 3, are b and d.
    std::vector<int> positions;
    EXPECT_EQ(Taken(ListUtilities::Filter_Pooled_Indexed(Letters,
                                                         [&positions](const std::string&, int position) {
                                                             positions.push_back(position);
                                                             return position % 2 == 1;
                                                         })),
              expected);
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 3}));
    // With a context, the argument order is element, position, context.
    EXPECT_EQ(Taken(ListUtilities::Filter_Pooled_Indexed(
                  Letters, 1, [](const std::string&, int position, int odd) { return position % 2 == odd; })),
              expected);
}

TEST(ListUtilitiesProducersTest, FilteringNothingGivesAnEmptyPooledList) {
    // Empty input still yields a real list with a count of 0, so the caller has to dispose of it
    // as usual.
    PooledList<int> result = ListUtilities::Filter_Pooled(std::vector<int>{}, [](int) { return true; });
    EXPECT_TRUE(result.Exists());
    EXPECT_EQ(result.Count(), 0);
    result.Dispose();
}

// A failing predicate reaches the caller, and the list taken for the result goes back to the pool.
TEST(ListUtilitiesProducersTest, AFailingPredicateGivesTheResultListBack) {
    // Notes the address of the vector that the pool got back last. The pointer is later compared
    // but not dereferenced, so it does not matter who holds the vector in between.
    PooledList<int> probe = PooledList<int>::New();
    std::vector<int>* idle = probe.InnerList();
    probe.Dispose();

    const std::vector<int> values{1, 2};
    // The 1 is accepted before the 2 throws, so the result list already holds an element at that
    // moment. The count of 0 further down shows that it came back emptied.
    auto failing = [](int v) -> bool {
        if (v == 2) throw std::runtime_error("bad element");
        return true;
    };
    EXPECT_THROW(ListUtilities::Filter_Pooled(values, failing), std::runtime_error);
    EXPECT_THROW(ListUtilities::Filter_Pooled_Indexed(values, [&](int v, int) { return failing(v); }),
                 std::runtime_error);

    // Had either filter kept its list, New would have to hand out a different vector here.
    PooledList<int> next = PooledList<int>::New();
    EXPECT_EQ(next.InnerList(), idle);
    EXPECT_EQ(next.Count(), 0);
    next.Dispose();
}

// ---- Select_Pooled

TEST(ListUtilitiesProducersTest, SelectMapsEveryPosition) {
    const std::vector<int> values{1, 2, 3};
    PooledArray<std::string> names =
        ListUtilities::Select_Pooled(values, [](int v) { return std::string(static_cast<std::size_t>(v), 'x'); });
    EXPECT_EQ(names.Length(), 3);
    EXPECT_EQ(Taken(names), (std::vector<std::string>{"x", "xx", "xxx"}));

    PooledArray<int> none = ListUtilities::Select_Pooled(std::vector<int>{}, [](int v) { return v; });
    EXPECT_EQ(none.Length(), 0);
    none.Dispose();
}

// The result used to keep the list's count as its Length, leaving the tail as an earlier borrower
// left it, and a length above the count read past the list.
TEST(ListUtilitiesProducersTest, SelectWithALengthMapsOnlyThatManyAndNeverPastTheList) {
    // Leaves an array of -99 values with the pool, so that a mapping that reuses the storage and
    // skips a slot within its length would show -99.
    PooledArray<int> earlier(3);
    for (int i = 0; i < 3; ++i) earlier[i] = -99;
    earlier.Dispose();

    const std::vector<int> values{1, 2, 3};
    auto tenfold = [](int v) { return v * 10; };
    struct Case {
        int length;
        std::vector<int> expected;
    };
    // The result length is the smaller of the requested length and the count: 2 maps two of the
    // three elements, 0 maps none, and 5 is cut to 3.
    const Case cases[] = {{2, {10, 20}}, {0, {}}, {3, {10, 20, 30}}, {5, {10, 20, 30}}};
    for (const Case& c : cases) {
        PooledArray<int> mapped = ListUtilities::Select_Pooled(values, tenfold, c.length);
        EXPECT_EQ(mapped.Length(), static_cast<int>(c.expected.size())) << c.length;
        EXPECT_EQ(Taken(mapped), c.expected) << c.length;
    }
    // A negative length is an error and is not clamped to 0.
    EXPECT_THROW(ListUtilities::Select_Pooled(values, tenfold, -1), Platform::ArgumentException);
}

// ---- Sort_Pooled

TEST(ListUtilitiesProducersTest, SortSortsACopy) {
    const std::vector<int> values{3, 1, 2};
    // The sorter answers whether a comes before b, so < sorts upwards and the > below sorts
    // downwards.
    PooledArray<int> sorted = ListUtilities::Sort_Pooled(values, [](int a, int b) { return a < b; });
    EXPECT_EQ(Taken(sorted), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(values, (std::vector<int>{3, 1, 2}));

    PooledList<int> list(values);
    EXPECT_EQ(Taken(ListUtilities::Sort_Pooled(list, [](int a, int b) { return a > b; })),
              (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(list.ToList(true), values);
}

// std::sort may run off the range with a sorter such as <=; the result must only be some order.
TEST(ListUtilitiesProducersTest, SortWithASorterThatIsNoStrictOrderStaysInside) {
    // With <=, two equal elements each claim to come before the other, which breaks the strict
    // weak ordering std::sort requires. Almost all values are equal here, so nearly every
    // comparison does this.
    std::vector<int> values(300, 5);
    values[10] = 1;
    PooledArray<int> sorted = ListUtilities::Sort_Pooled(values, [](int a, int b) { return a <= b; });
    std::vector<int> result = Taken(sorted);
    // Both sides are put into the same order first, so the comparison checks that no element was
    // lost, added or altered and says nothing about the order produced. This also reorders values,
    // so it has to follow the Sort_Pooled call.
    std::ranges::sort(result);
    std::ranges::sort(values);
    EXPECT_EQ(result, values);
}

// ---- GroupBy_Pooled

TEST(ListUtilitiesProducersTest, GroupByKeepsTheSequenceOrderPerKey) {
    struct Element {
        std::string key;
        int value;
    };
    // The y between the two x elements shows that a group collects keys that are not adjacent: x
    // gets 1, then 3.
    const std::vector<Element> elements{{"x", 1}, {"y", 2}, {"x", 3}};
    auto keyOf = [](const Element& e) { return e.key; };
    auto valueOf = [](const Element& e) { return e.value; };

    auto groups = ListUtilities::GroupBy_Pooled(elements, keyOf, valueOf);
    EXPECT_EQ(groups, (std::unordered_map<std::string, std::vector<int>>{{"x", {1, 3}}, {"y", {2}}}));

    // The caller's map is emptied before it is filled: the old key z must be gone for the map to
    // equal groups. The returned reference is that same map.
    std::unordered_map<std::string, std::vector<int>> reused{{"z", {9}}};
    auto& result = ListUtilities::GroupBy_Pooled(elements, keyOf, valueOf, reused);
    EXPECT_EQ(&result, &reused);
    EXPECT_EQ(reused, groups);
}

// Groups are not rolled back on failure. The stale key 7 is cleared, 1 goes to key 1 and 2 to key
// 0, and then 3 throws before it is added.
TEST(ListUtilitiesProducersTest, AFailingSelectorLeavesTheGroupsBuiltSoFar) {
    std::map<int, std::vector<int>> reused{{7, {7}}};
    const std::vector<int> values{1, 2, 3};
    auto keyOf = [](int v) {
        if (v == 3) throw std::runtime_error("bad key");
        return v % 2;
    };
    EXPECT_THROW(ListUtilities::GroupBy_Pooled(values, keyOf, [](int v) { return v; }, reused), std::runtime_error);
    EXPECT_EQ(reused, (std::map<int, std::vector<int>>{{1, {1}}, {0, {2}}}));
}

// ---- mutators

TEST(ListUtilitiesProducersTest, RemoveAllRemovesAdjacentAcceptedElements) {
    auto equals = [](int element, int value) { return element == value; };
    // Removing the first 2 moves the second one into its index, so a forward loop that steps on
    // after a removal would skip it.
    std::vector<int> values{1, 2, 2, 3};
    ListUtilities::RemoveAll_NonAlloc(values, 2, equals);
    EXPECT_EQ(values, (std::vector<int>{1, 3}));

    PooledList<int> list(std::vector<int>{2, 2, 1, 2});
    ListUtilities::RemoveAll_NonAlloc(list, 2, equals);
    EXPECT_EQ(list.ToList(true), std::vector<int>{1});
}

TEST(ListUtilitiesProducersTest, TryAddUniqueAppendsOnlyWhatIsMissing) {
    // A null list pointer is accepted and reported as false, since nothing was added.
    std::vector<int>* absent = nullptr;
    EXPECT_FALSE(ListUtilities::TryAddUnique(absent, 1));

    std::vector<int> values{5};
    EXPECT_FALSE(ListUtilities::TryAddUnique(values, 5));
    // The list may be given by pointer as well as by reference.
    EXPECT_TRUE(ListUtilities::TryAddUnique(&values, 6));
    EXPECT_EQ(values, (std::vector<int>{5, 6}));

    PooledList<std::string> names = PooledList<std::string>::New();
    EXPECT_TRUE(ListUtilities::TryAddUnique(names, "a"));
    EXPECT_FALSE(ListUtilities::TryAddUnique(names, "a"));
    EXPECT_EQ(names.ToList(true), std::vector<std::string>{"a"});
}

TEST(ListUtilitiesProducersTest, TryAddRangeUniqueAppendsEachMissingValueOnce) {
    std::vector<int> values{5};
    // The second 4 finds the one just appended, so duplicates within the sequence are dropped too.
    // The result is true once at least one value was added.
    EXPECT_TRUE(ListUtilities::TryAddRangeUnique(values, std::vector<int>{4, 4, 5}));
    EXPECT_EQ(values, (std::vector<int>{5, 4}));
    EXPECT_FALSE(ListUtilities::TryAddRangeUnique(values, std::vector<int>{5}));
    // Reading a list while appending to it could invalidate the iterators, but here each value is
    // already present, so nothing is appended.
    EXPECT_FALSE(ListUtilities::TryAddRangeUnique(values, values));

    // An absent list does not read the sequence.
    struct Unread {
        // Throwing from begin makes an attempt to iterate fail the test.
        const int* begin() const { throw std::logic_error("the sequence was read"); }
        const int* end() const { return nullptr; }
    };
    std::vector<int>* absent = nullptr;
    EXPECT_FALSE(ListUtilities::TryAddRangeUnique(absent, Unread{}));
}

}  // namespace
