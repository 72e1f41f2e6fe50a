/*
 * Checks the extremum searches, AllOf, CurrentExists and FindIfNonAlloc on contiguous arrays and
 * on indexed lists such as std::deque. The callbacks double as probes: they count their calls or
 * record what they were given, so the tests pin how a helper uses them and not just what it
 * returns. The extrema return the selected key, not the element, which is why ties need such a
 * probe. Failures belong to the contract too: out_of_range for an empty collection or a bad count,
 * and NullReferenceException for a missing callback or an iterator without a collection.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "kivo/core/tools/pool/PooledList.h"
#include "kivo/core/utilities/DorrinIteratorUtilities.h"
#include "platform/object/Exceptions.h"

namespace {

using DorrinIterator::ArrayIterator;
using DorrinIterator::ListIterator;
using DorrinIterator::Extensions::DorrinIteratorUtilities;
using Kivo::Core::Tools::PooledList;

struct Item {
    int id;
    float weight;
};

// Counts every selector call.
struct Counting {
    int calls = 0;
    // The selector captures this, so a copy made of it still counts into the same object, which
    // has to outlive it.
    auto Weight() {
        return [this](const Item& item) {
            ++calls;
            return item.weight;
        };
    }
    auto Id() {
        return [this](const Item& item) {
            ++calls;
            return item.id;
        };
    }
};

// Shared by several tests that rely on its layout: an id is its index plus one, the largest weight
// occurs twice, and the smallest weight comes last.
const std::vector<Item> Items{{1, 2.0f}, {2, 5.0f}, {3, 5.0f}, {4, 1.0f}};

TEST(DorrinIteratorUtilitiesTest, ExtremaCallTheSelectorTwicePerComparisonAndOnceForTheResult) {
    Counting count;
    EXPECT_EQ(DorrinIteratorUtilities::MaxFloat(Items, count.Weight()), 5.0f);
    // Four items take three comparisons of two calls each, and reading the winner's key adds one:
    // 3 * 2 + 1 = 7.
    EXPECT_EQ(count.calls, 7);

    std::vector<Item> single{{9, 3.0f}};
    count.calls = 0;
    EXPECT_EQ(DorrinIteratorUtilities::MinInt(single, count.Id()), 9);
    // With one element there is nothing to compare, which leaves only the final read of the key.
    EXPECT_EQ(count.calls, 1);
}

TEST(DorrinIteratorUtilitiesTest, EqualKeysKeepTheEarliestElement) {
    // The result is the key, so tell the found element by a selector that reads both fields.
    std::vector<Item> ties{{1, 5.0f}, {2, 5.0f}, {3, 0.0f}, {4, 0.0f}};
    std::vector<int> seen;
    auto weightRecordingId = [&seen](const Item& item) {
        seen.push_back(item.id);
        return item.weight;
    };
    // The last selector call reads the winner's key, so seen.back() names the element found: 1
    // rather than 2 for the maximum, 3 rather than 4 for the minimum.
    DorrinIteratorUtilities::MaxFloat(ties, weightRecordingId);
    EXPECT_EQ(seen.back(), 1);
    seen.clear();
    DorrinIteratorUtilities::MinFloat(ties, weightRecordingId);
    EXPECT_EQ(seen.back(), 3);
}

TEST(DorrinIteratorUtilitiesTest, ArraysAndListsGiveTheSameExtrema) {
    std::array<Item, 4> array{Items[0], Items[1], Items[2], Items[3]};
    std::deque<Item> deque(Items.begin(), Items.end());
    PooledList<Item> pooled(Items);
    auto id = [](const Item& item) { return item.id; };
    auto weight = [](const Item& item) { return item.weight; };

    EXPECT_EQ(DorrinIteratorUtilities::MinInt(array, id), 1);
    EXPECT_EQ(DorrinIteratorUtilities::MaxInt(deque, id), 4);
    EXPECT_EQ(DorrinIteratorUtilities::MaxInt(pooled, id), 4);
    EXPECT_EQ(DorrinIteratorUtilities::MinFloat(pooled, weight), 1.0f);
    EXPECT_EQ(DorrinIteratorUtilities::MaxFloat(deque, weight), 5.0f);
    pooled.Dispose();
}

TEST(DorrinIteratorUtilitiesTest, MaxIntOverAPrefixOfAnArray) {
    auto id = [](const Item& item) { return item.id; };
    // The third argument limits the search to that many leading elements: with 2, the result is 2
    // although the whole array reaches 4. A count above the four elements or below zero throws
    // instead of being clamped.
    EXPECT_EQ(DorrinIteratorUtilities::MaxInt(Items, id, 2), 2);
    // An empty prefix ends at position 0, which holds the first element.
    EXPECT_EQ(DorrinIteratorUtilities::MaxInt(Items, id, 0), 1);
    EXPECT_THROW(DorrinIteratorUtilities::MaxInt(Items, id, 5), std::out_of_range);
    EXPECT_THROW(DorrinIteratorUtilities::MaxInt(Items, id, -1), std::out_of_range);
}

TEST(DorrinIteratorUtilitiesTest, EmptyCollectionsFailTheExtremaWithOutOfRange) {
    std::vector<Item> empty;
    std::deque<Item> emptyList;
    Counting count;
    EXPECT_THROW(DorrinIteratorUtilities::MinInt(empty, count.Id()), std::out_of_range);
    EXPECT_THROW(DorrinIteratorUtilities::MaxInt(emptyList, count.Id()), std::out_of_range);
    EXPECT_THROW(DorrinIteratorUtilities::MinFloat(emptyList, count.Weight()), std::out_of_range);
    EXPECT_THROW(DorrinIteratorUtilities::MaxFloat(empty, count.Weight()), std::out_of_range);
    // The exceptions have to come before a selector is called, because there is no element to hand
    // to it.
    EXPECT_EQ(count.calls, 0);
}

TEST(DorrinIteratorUtilitiesTest, AllOfStopsAtTheFirstFailureAndIsTrueWhenEmpty) {
    int calls = 0;
    auto positive = [&calls](int v) {
        ++calls;
        return v > 0;
    };
    EXPECT_TRUE(DorrinIteratorUtilities::AllOf(std::deque<int>{}, positive));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(DorrinIteratorUtilities::AllOf(std::vector<int>{1, 2, 3}, positive));
    calls = 0;
    // The -2 at index 1 decides the answer, so the 3 behind it is not examined and the count stays
    // at 2.
    EXPECT_FALSE(DorrinIteratorUtilities::AllOf(std::deque<int>{1, -2, 3}, positive));
    EXPECT_EQ(calls, 2);
}

TEST(DorrinIteratorUtilitiesTest, MissingCallbacksFailWithNullReferenceWhenCalled) {
    std::vector<int> values{1, 2};
    // Calling a null function pointer is undefined behaviour and an empty std::function throws
    // std::bad_function_call, so both must be detected to report this one exception type.
    bool (*noPredicate)(int) = nullptr;
    std::function<int(int)> noSelector;
    EXPECT_THROW(DorrinIteratorUtilities::AllOf(values, noPredicate), Platform::NullReferenceException);
    EXPECT_THROW(DorrinIteratorUtilities::MinInt(values, noSelector), Platform::NullReferenceException);
    // Never called on an empty collection, so never missed.
    EXPECT_TRUE(DorrinIteratorUtilities::AllOf(std::vector<int>{}, noPredicate));
}

TEST(DorrinIteratorUtilitiesTest, CurrentExistsOfArrayPositions) {
    std::vector<int> values{1, 2, 3};
    auto at = [&values](int index) { return ArrayIterator<int>(values, index); };
    EXPECT_TRUE(DorrinIteratorUtilities::CurrentExists(at(0)));
    EXPECT_TRUE(DorrinIteratorUtilities::CurrentExists(at(2)));
    EXPECT_FALSE(DorrinIteratorUtilities::CurrentExists(at(3)));
    EXPECT_FALSE(DorrinIteratorUtilities::CurrentExists(at(-1)));
    // With a second array position, that position's index is the exclusive bound: 1 lies before 2,
    // while 2 does not lie before itself.
    EXPECT_TRUE(DorrinIteratorUtilities::CurrentExists(at(1), at(2)));
    EXPECT_FALSE(DorrinIteratorUtilities::CurrentExists(at(2), at(2)));
    EXPECT_THROW(DorrinIteratorUtilities::CurrentExists(ArrayIterator<int>()), Platform::NullReferenceException);
}

TEST(DorrinIteratorUtilitiesTest, CurrentExistsOfListPositionsCountsLastsListNotItsIndex) {
    using Position = ListIterator<std::deque<int>>;
    std::deque<int> five{1, 2, 3, 4, 5};
    std::deque<int> two{1, 2};
    // Index 2 is outside two but below the five elements of the other list, and the other
    // position's own index of 1 plays no part.
    EXPECT_TRUE(DorrinIteratorUtilities::CurrentExists(Position(two, 2), Position(five, 1)));
    EXPECT_FALSE(DorrinIteratorUtilities::CurrentExists(Position(two, 2)));
    // A default-constructed last is accepted, and index 1 exists in two. A default-constructed
    // current position throws, as the final check shows.
    EXPECT_TRUE(DorrinIteratorUtilities::CurrentExists(Position(two, 1), Position()));
    EXPECT_FALSE(DorrinIteratorUtilities::CurrentExists(Position(five, -1), Position(five, 1)));
    EXPECT_THROW(DorrinIteratorUtilities::CurrentExists(Position()), Platform::NullReferenceException);
}

// The sought id arrives as an argument, so the predicate needs no capture and can be a plain
// function.
bool HasId(const Item& item, int id) { return item.id == id; }

TEST(DorrinIteratorUtilitiesTest, FindIfNonAllocSearchesFromFirstUpToLast) {
    using Position = ArrayIterator<Item>;
    Position begin = Position::Begin(Items);
    Position end = Position::End(Items);
    EXPECT_EQ(DorrinIteratorUtilities::FindIfNonAlloc(begin, end, 3, HasId).Index(), 2);
    EXPECT_EQ(DorrinIteratorUtilities::FindIfNonAlloc(Position(Items, 1), Position(Items, 2), 3, HasId),
              Position(Items, 2));
    // A failed search returns last, so a caller has to compare the result with last before reading
    // an element through it.
    EXPECT_EQ(DorrinIteratorUtilities::FindIfNonAlloc(begin, end, 7, HasId), end);

    int calls = 0;
    // This predicate would accept the first element it sees, so only a search that makes no call
    // at all passes the checks below.
    auto counted = [&calls](const Item&, int) { return ++calls > 0; };
    EXPECT_EQ(DorrinIteratorUtilities::FindIfNonAlloc(end, end, 0, counted), end);
    EXPECT_EQ(calls, 0);
}

// Equality depends on which array is referred to, not on its contents: a and b hold the same
// values, yet position 1 in one differs from position 1 in the other.
TEST(DorrinIteratorUtilitiesTest, ArrayPositionsAreEqualOnlyOnTheSameArrayAndIndex) {
    std::vector<int> a{1, 2};
    std::vector<int> b{1, 2};
    EXPECT_EQ(ArrayIterator<int>(a, 1), ArrayIterator<int>(a, 1));
    EXPECT_NE(ArrayIterator<int>(a, 1), ArrayIterator<int>(b, 1));
    EXPECT_NE(ArrayIterator<int>(a, 1), ArrayIterator<int>(a, 0));
}

}  // namespace
