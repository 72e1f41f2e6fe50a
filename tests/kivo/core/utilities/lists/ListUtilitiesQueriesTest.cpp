/*
 * Exercises the read-only list helpers: searches, counts, sums, positional lookups and random
 * picks. Lists are passed as vectors, maps, sets, pooled lists or pointers, and a null pointer is
 * treated like an empty list. A miss shows up as -1 for an index, a default value for a plain
 * result, or an empty optional. Callbacks that count their calls or throw show how much of a list
 * was read. The random test reseeds the shared generator, so the order of its calls matters.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "kivo/core/tools/pool/PooledList.h"
#include "kivo/core/utilities/lists/ListUtilities.h"
#include "platform/math/Random.h"

namespace {

using Kivo::Core::Tools::PooledList;
using Kivo::Core::Utilities::TypeUtilities::ListUtilities;

// The two forms of nothing used throughout: a list without elements, and a null pointer in place
// of a list.
const std::vector<int> Empty;
const std::vector<int>* const Absent = nullptr;

// Returns nothing; being called at all raises an exception, which fails the test.
bool Never(int) { throw std::logic_error("the predicate was called"); }

TEST(ListUtilitiesQueriesTest, AllAndAnyOfAnEmptyListNeedNoPredicate) {
    EXPECT_TRUE(ListUtilities::All_NonAlloc(Empty, Never));
    EXPECT_FALSE(ListUtilities::Any_NonAlloc(Empty, Never));
    const std::vector<int> values{1, 2, 3};
    // Just the last element breaks the rule here, so stopping early with true would be noticed.
    // The same element is the one that satisfies Any below.
    EXPECT_FALSE(ListUtilities::All_NonAlloc(values, [](int v) { return v < 3; }));
    EXPECT_TRUE(ListUtilities::Any_NonAlloc(values, [](int v) { return v == 3; }));
}

TEST(ListUtilitiesQueriesTest, SearchesStopAtTheFirstAcceptedElement) {
    const std::vector<int> values{5, 6, 7, 8};
    // 7 is the third element, so three calls mean that 8 was not looked at.
    int calls = 0;
    EXPECT_TRUE(ListUtilities::Contains_NonAlloc(values, [&calls](int v) {
        ++calls;
        return v == 7;
    }));
    EXPECT_EQ(calls, 3);

    // The lambdas share this counter by reference, so it starts again for the second search, where
    // 6 is found after two calls.
    calls = 0;
    EXPECT_EQ(ListUtilities::FindFirstIndex_NonAlloc(values, 6, [&calls](int v, int wanted) {
                  ++calls;
                  return v == wanted;
              }),
              1);
    EXPECT_EQ(calls, 2);
}

TEST(ListUtilitiesQueriesTest, ContainsByValueOrWithContext) {
    const std::vector<std::string> names{"ann", "bob"};
    EXPECT_TRUE(ListUtilities::Contains_NonAlloc(names, std::string("bob")));
    EXPECT_FALSE(ListUtilities::Contains_NonAlloc(names, std::string("cy")));
    auto startsWith = [](const std::string& name, char letter) { return name[0] == letter; };
    // The context overload hands 'b' to the predicate together with the element, which avoids a
    // capturing lambda.
    EXPECT_TRUE(ListUtilities::Contains_NonAlloc(names, 'b', startsWith));
    EXPECT_FALSE(ListUtilities::Contains_NonAlloc(names, 'c', startsWith));
    // The element's own equality decides, with a value of another type.
    EXPECT_EQ(ListUtilities::FindFirstIndex_NonAlloc(names, std::string_view("bob")), 1);
}

TEST(ListUtilitiesQueriesTest, CountsVisitEveryElementOfAnySequence) {
    // A map has no positions and its elements are key and value pairs, so counting has to rely on
    // iteration alone.
    const std::map<std::string, int> stock{{"a", 0}, {"b", 3}, {"c", 5}};
    auto inStock = [](const auto& entry) { return entry.second > 0; };
    EXPECT_EQ(ListUtilities::Count_NonAlloc(stock, inStock), 2);
    auto atLeast = [](const auto& entry, int minimum) { return entry.second >= minimum; };
    // Only c, with 5, reaches the minimum of 4; with the minimum of 0 below, a counts as well,
    // which gives 3.
    EXPECT_EQ(ListUtilities::Count_NonAlloc(stock, 4, atLeast), 1);
    EXPECT_EQ(ListUtilities::Count(stock, 0, atLeast), 3);

    std::vector<int> positions;
    const std::vector<int> values{9, 9, 9};
    // Rejecting position 1 does not end the count: position 2 is still visited, so two of the
    // three elements count. The values are equal, so only the position can tell them apart.
    EXPECT_EQ(ListUtilities::Count_NonAlloc_Index(values,
                                                  [&positions](int, int position) {
                                                      positions.push_back(position);
                                                      return position != 1;
                                                  }),
              2);
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2}));
}

TEST(ListUtilitiesQueriesTest, SumWrapsLike32BitArithmetic) {
    // INT_MAX + 1 must come out as INT_MIN. Signed overflow is undefined in C++, so the helper
    // cannot simply add two ints that overflow.
    const std::vector<int> values{INT_MAX, 1};
    EXPECT_EQ(ListUtilities::Sum_NonAlloc(values, [](int v) { return v; }), INT_MIN);
    EXPECT_EQ(ListUtilities::Sum_NonAlloc(Empty, [](int v) { return v; }), 0);
}

TEST(ListUtilitiesQueriesTest, IntersectsWithUsesTheSetsMembership) {
    const std::set<int> set{4, 5};
    // 5 is the second element, so the search has to go past the 1 that the set lacks.
    EXPECT_TRUE(ListUtilities::IntersectsWith(std::vector<int>{1, 5}, set));
    EXPECT_FALSE(ListUtilities::IntersectsWith(std::vector<int>{1, 2}, set));
    EXPECT_FALSE(ListUtilities::IntersectsWith(Empty, set));
    // The second argument may also be a plain vector, which has no membership lookup of its own.
    EXPECT_TRUE(ListUtilities::IntersectsWith(std::vector<int>{2}, std::vector<int>{3, 2}));
}

TEST(ListUtilitiesQueriesTest, ForwardAndReverseSearches) {
    // 7 stands at 1 and at 4. The reverse search starts from the end but still returns the index
    // counted from the front, hence 4 and not 0.
    const std::vector<int> values{0, 7, 2, 3, 7};
    auto isSeven = [](int v) { return v == 7; };
    EXPECT_EQ(ListUtilities::FindFirstIndex_NonAlloc(values, isSeven), 1);
    EXPECT_EQ(ListUtilities::FindFirstIndex_NonAlloc_Reverse(values, isSeven), 4);
    auto isNine = [](int v) { return v == 9; };
    EXPECT_EQ(ListUtilities::FindFirstIndex_NonAlloc(values, isNine), -1);
    EXPECT_EQ(ListUtilities::FindFirstIndex_NonAlloc_Reverse(values, isNine), -1);
}

// A found 0 cannot be told from absence by FindFirst_NonAlloc; the _Value form can.
TEST(ListUtilitiesQueriesTest, FindFirstValueTellsAFoundDefaultFromAbsence) {
    // The 0 stands in the list on purpose: it equals the default returned for a miss.
    const std::vector<int> values{0, 4};
    auto isNine = [](int v) { return v == 9; };
    auto isZero = [](int v) { return v == 0; };
    EXPECT_EQ(ListUtilities::FindFirst_NonAlloc(values, isNine), 0);
    EXPECT_EQ(ListUtilities::FindFirst_NonAlloc(values, isZero), 0);
    EXPECT_FALSE(ListUtilities::FindFirst_NonAlloc_Value(values, isNine).HasValue());
    auto found = ListUtilities::FindFirst_NonAlloc_Value(values, isZero);
    ASSERT_TRUE(found.HasValue());
    EXPECT_EQ(found.Value(), 0);

    // The comparison is strict, so 4 is found above the limit 3, while nothing lies above the
    // limit 4.
    auto above = [](int v, int limit) { return v > limit; };
    EXPECT_EQ(ListUtilities::FindFirst_NonAlloc(values, 3, above), 4);
    EXPECT_FALSE(ListUtilities::FindFirst_NonAlloc_Value(values, 4, above).HasValue());
}

TEST(ListUtilitiesQueriesTest, FindSelectsAKeyToCompare) {
    struct Item {
        int id;
        std::string name;
    };
    const std::vector<Item> items{{1, "a"}, {2, "b"}};
    auto nameOf = [](const Item& item) { return item.name; };
    EXPECT_EQ(ListUtilities::Find_NonAlloc(items, std::string("b"), nameOf).id, 2);
    // A miss gives a default Item with id 0. The ids in the list start at 1, so the two outcomes
    // cannot be confused.
    EXPECT_EQ(ListUtilities::Find_NonAlloc(items, std::string("z"), nameOf).id, 0);
}

TEST(ListUtilitiesQueriesTest, FirstOfAnAbsentOrEmptyList) {
    int a = 1;
    // For pointer elements null can stand for a missing first element. Plain values need the
    // FirstValue form, since a first element of 0 looks like a default.
    std::vector<int*> pointers{&a};
    std::vector<int*>* noPointers = nullptr;
    EXPECT_EQ(ListUtilities::First_NonAlloc(pointers), &a);
    EXPECT_EQ(ListUtilities::First_NonAlloc(noPointers), nullptr);
    EXPECT_EQ(ListUtilities::First_NonAlloc(std::vector<int*>{}), nullptr);
    EXPECT_EQ(ListUtilities::FirstValue_NonAlloc(std::vector<int>{0}).Value(), 0);
    EXPECT_TRUE(ListUtilities::FirstValue_NonAlloc(std::vector<int>{0}).HasValue());
    EXPECT_FALSE(ListUtilities::FirstValue_NonAlloc(Absent).HasValue());
    EXPECT_FALSE(ListUtilities::FirstValue_NonAlloc(Empty).HasValue());
}

TEST(ListUtilitiesQueriesTest, MaxKeepsTheFirstOrLastOfEqualMaximaByTheComparer) {
    struct Entry {
        int key;
        int id;
    };
    const std::vector<Entry> entries{{3, 0}, {7, 1}, {7, 2}, {1, 3}};
    // The comparer is asked whether the candidate should replace the best so far. With > the
    // second 7 does not replace the first, so id 1 stays; with >= it does, so id 2 wins.
    auto greater = [](const Entry& candidate, const Entry& best) { return candidate.key > best.key; };
    auto greaterOrEqual = [](const Entry& candidate, const Entry& best) { return candidate.key >= best.key; };
    EXPECT_EQ(ListUtilities::Max_NonAlloc(entries, greater).id, 1);
    EXPECT_EQ(ListUtilities::Max_NonAlloc(entries, greaterOrEqual).id, 2);
    // With a context the winner is whatever the comparer prefers, not necessarily the largest: the
    // distances to 0 are 3, 7, 7 and 1, so the entry with key 1 and id 3 is chosen.
    auto closerTo = [](const Entry& candidate, const Entry& best, int target) {
        return std::abs(candidate.key - target) < std::abs(best.key - target);
    };
    EXPECT_EQ(ListUtilities::Max_NonAlloc(entries, 0, closerTo).id, 3);

    const std::vector<Entry> one{{5, 9}};
    // A single element wins without a comparison, and an absent list gives a default Entry with id
    // 0.
    auto never = [](const Entry&, const Entry&) -> bool { throw std::logic_error("the comparer was called"); };
    EXPECT_EQ(ListUtilities::Max_NonAlloc(one, never).id, 9);
    const std::vector<Entry>* absent = nullptr;
    EXPECT_EQ(ListUtilities::Max_NonAlloc(absent, never).id, 0);
}

TEST(ListUtilitiesQueriesTest, EmptinessAndMaxIndex) {
    EXPECT_TRUE(ListUtilities::IsEmptyOrNull(Absent));
    EXPECT_TRUE(ListUtilities::IsEmptyOrNull(Empty));
    EXPECT_FALSE(ListUtilities::IsEmptyOrNull(std::vector<int>{1}));
    // The result is the count minus one, so nothing gives -1 and five elements give 4.
    EXPECT_EQ(ListUtilities::MaxIndex(Absent), -1);
    EXPECT_EQ(ListUtilities::MaxIndex(Empty), -1);
    EXPECT_EQ(ListUtilities::MaxIndex(std::vector<int>(5)), 4);
}

// The three lookups over {10, 20, 30}, seen through their optional forms.
TEST(ListUtilitiesQueriesTest, PositionalLookups) {
    enum class Rule { Exact, Modded, Clamped };
    struct Case {
        Rule rule;
        int index;
        std::optional<int> expected;
    };
    // Modded wraps in both directions: -1 becomes 2, -4 becomes 2 and 7 becomes 1. INT_MIN leaves
    // the remainder -2, and adding 3 gives index 1, hence 20; negating INT_MIN first would
    // overflow. Clamped moves -5 to 0 and 10 to 2.
    const Case cases[] = {
        {Rule::Exact, 0, 10},       {Rule::Exact, 2, 30},        {Rule::Exact, 3, std::nullopt},
        {Rule::Exact, -1, std::nullopt}, {Rule::Modded, -1, 30}, {Rule::Modded, -4, 30},
        {Rule::Modded, 3, 10},      {Rule::Modded, 7, 20},       {Rule::Modded, INT_MIN, 20},
        {Rule::Clamped, -5, 10},    {Rule::Clamped, 10, 30},     {Rule::Clamped, 1, 20},
    };
    const std::vector<int> values{10, 20, 30};
    for (const Case& c : cases) {
        Kivo::Core::Types::Optional::OptionalValue<int> got;
        int plain = 0;
        switch (c.rule) {
            case Rule::Exact:
                got = ListUtilities::GetValue_OptionalValue(values, c.index);
                // No plain form is called for the exact rule, so its value is derived from the
                // optional one.
                plain = got.HasValue() ? got.Value() : 0;
                break;
            case Rule::Modded:
                got = ListUtilities::GetValueModded_OptionalValue(values, c.index);
                plain = ListUtilities::GetValueModded(values, c.index);
                break;
            case Rule::Clamped:
                got = ListUtilities::GetValueClamped_OptionalValue(values, c.index);
                plain = ListUtilities::GetValueClamped(values, c.index);
                break;
        }
        // Comparing as std::optional checks presence and value in one step, so a wrongly empty
        // result cannot pass as 0.
        EXPECT_EQ(std::optional<int>(got), c.expected) << static_cast<int>(c.rule) << " " << c.index;
        // The plain forms are expected to return 0 where the optional ones would be empty.
        EXPECT_EQ(plain, c.expected.value_or(0)) << static_cast<int>(c.rule) << " " << c.index;
    }
}

TEST(ListUtilitiesQueriesTest, LookupsInAnAbsentOrEmptyListFindNothing) {
    std::vector<int*> noPointers;
    // Wrapping an index by a count of 0 would divide by zero, so emptiness has to be settled
    // before the remainder is taken. Clamping has no valid index to settle on either.
    for (int index : {-1, 0, 1}) {
        EXPECT_EQ(ListUtilities::GetValueModded(Absent, index), 0);
        EXPECT_EQ(ListUtilities::GetValueClamped(Empty, index), 0);
        EXPECT_FALSE(ListUtilities::GetValue_OptionalValue(Absent, index).HasValue());
        EXPECT_FALSE(ListUtilities::GetValueModded_OptionalValue(Empty, index).HasValue());
        EXPECT_FALSE(ListUtilities::GetValueClamped_OptionalValue(Absent, index).HasValue());
        EXPECT_EQ(ListUtilities::GetValue_OptionalRef(noPointers, index), nullptr);
        EXPECT_EQ(ListUtilities::GetValueModded_OptionalRef(noPointers, index), nullptr);
        EXPECT_EQ(ListUtilities::GetValueClamped_OptionalRef(noPointers, index), nullptr);
    }
}

TEST(ListUtilitiesQueriesTest, OptionalRefLookupsOfReferenceElements) {
    int a = 1, b = 2;
    // The elements are pointers themselves, so these forms return the element as it is and use
    // null for a miss. Index -1 wraps to the last element, and 9 is clamped to it.
    const std::vector<int*> pointers{&a, &b};
    EXPECT_EQ(ListUtilities::GetValue_OptionalRef(pointers, 1), &b);
    EXPECT_EQ(ListUtilities::GetValue_OptionalRef(pointers, 2), nullptr);
    EXPECT_EQ(ListUtilities::GetValueModded_OptionalRef(pointers, -1), &b);
    EXPECT_EQ(ListUtilities::GetValueClamped_OptionalRef(pointers, 9), &b);
}

TEST(ListUtilitiesQueriesTest, GetValueOrDefaultFallsBackOnlyOutsideTheList) {
    const std::vector<int> values{10, 20, 30};
    // Index 3 is the first one past the end, and 2 is the last valid one.
    EXPECT_EQ(ListUtilities::GetValueOrDefault(values, 3, 5), 5);
    EXPECT_EQ(ListUtilities::GetValueOrDefault(values, 2, 5), 30);
    int calls = 0;
    // The provider runs on a miss and not before: a hit at index 1 leaves the counter at 0, and
    // index -1 raises it to 1.
    auto provider = [&calls] {
        ++calls;
        return 8;
    };
    EXPECT_EQ(ListUtilities::GetValueOrDefault(values, 1, provider), 20);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ListUtilities::GetValueOrDefault(values, -1, provider), 8);
    EXPECT_EQ(calls, 1);
    // A null provider is not called; the result falls back to 0, as it does without a fallback
    // argument.
    int (*noProvider)() = nullptr;
    EXPECT_EQ(ListUtilities::GetValueOrDefault(values, 7, noProvider), 0);
    EXPECT_EQ(ListUtilities::GetValueOrDefault(values, 7), 0);
}

TEST(ListUtilitiesQueriesTest, RandomPicksDrawOncePerCallAndNeverForAnEmptyList) {
    const std::vector<int> values{10, 20, 30};
    // Records the first 20 draws for this seed. Seeding again below replays the same sequence, so
    // one draw too many or too few in a helper would shift the later picks.
    Platform::Random::InitState(7);
    std::vector<int> draws;
    for (int i = 0; i < 20; ++i) draws.push_back(Platform::Random::Range(0, 3));

    Platform::Random::InitState(7);
    // Starts at a value that is neither -1 nor a valid index, so the checks show that the helper
    // wrote to it.
    int index = 5;
    EXPECT_EQ(ListUtilities::RandomElement(Absent, index), 0);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(ListUtilities::RandomElement(Empty, index), 0);
    EXPECT_EQ(index, -1);
    // The four calls on an empty or absent list must not draw; otherwise the loop below would not
    // start at draws[0].
    EXPECT_EQ(ListUtilities::RandomElementOrValue(Empty, 4), 4);
    EXPECT_EQ(ListUtilities::RandomElementOrDefault(Absent), 0);
    // One round uses two draws, the first for RandomElement and the second for
    // RandomElementOrValue, so the loop steps by two and runs ten times.
    for (std::size_t i = 0; i < draws.size(); i += 2) {
        EXPECT_EQ(ListUtilities::RandomElement(values, index), values[static_cast<std::size_t>(draws[i])]);
        EXPECT_EQ(index, draws[i]);
        EXPECT_EQ(ListUtilities::RandomElementOrValue(values, -1), values[static_cast<std::size_t>(draws[i + 1])]);
    }

    EXPECT_EQ(ListUtilities::RandomElement(std::vector<int>{42}, index), 42);
    EXPECT_EQ(index, 0);
}

TEST(ListUtilitiesQueriesTest, QueriesWorkOnPooledLists) {
    PooledList<int> list(std::vector<int>{4, 0, 4});
    auto isFour = [](int v) { return v == 4; };
    EXPECT_EQ(ListUtilities::Count_NonAlloc(list, isFour), 2);
    EXPECT_EQ(ListUtilities::FindFirstIndex_NonAlloc_Reverse(list, isFour), 2);
    // -2 wraps to index 1, where the 0 stands.
    EXPECT_EQ(ListUtilities::GetValueModded(list, -2), 0);
    EXPECT_TRUE(ListUtilities::Contains_NonAlloc(list, 0));
    // A pooled list can be passed by pointer too.
    EXPECT_EQ(ListUtilities::MaxIndex(&list), 2);
    list.Dispose();
}

}  // namespace
