/*
 * Checks a handle to an array rented from a shared pool: its length, its bounds, its copies and
 * its return. Copies of a handle refer to one rental, and a return through one of them ends it for
 * the others, which from then on throw instead of reaching memory that may be lent out again.
 * Tests therefore return each rental once, through Dispose or through a copy-out called with true,
 * and return it twice just where the resulting log message is the point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kivo/core/logging/LoggingTestSupport.h"
#include "kivo/core/tools/pool/PooledArray.h"
#include "kivo/core/tools/pool/PooledList.h"
#include "platform/object/Exceptions.h"

namespace {

using Kivo::Core::Tools::PooledArray;
using Kivo::Core::Tools::PooledList;
using Testing::ConsoleCapture;

std::vector<int> Walked(const PooledArray<int>& array) {
    std::vector<int> seen;
    for (int value : array) seen.push_back(value);
    return seen;
}

TEST(PooledArrayTest, LengthBoundsTheWalkButNotTheRentedArray) {
    PooledArray<int> array(5);
    EXPECT_EQ(array.Length(), 5);
    ASSERT_GE(array.InnerArray().size(), 6u) << "the pool rounds up to a size class";
    // Only the five elements in use are written here. The rented array may hold leftovers beyond
    // them, which the walk and the copy must not show.
    for (int i = 0; i < 5; ++i) array[i] = i;
    array[5] = 99;  // a spare element is reachable
    EXPECT_EQ(array.InnerArray()[5], 99);

    EXPECT_EQ(Walked(array), (std::vector<int>{0, 1, 2, 3, 4}));
    PooledArray<int>::Enumerator walk = array.GetEnumerator();
    int steps = 0;
    while (walk.MoveNext()) ++steps;
    EXPECT_EQ(steps, 5);
    // After the end the enumerator gives the default value, not the last element, which was 4.
    EXPECT_EQ(walk.Current(), 0);
    EXPECT_EQ(array.GetNonPooledArray(), (std::vector<int>{0, 1, 2, 3, 4}));
    array.Dispose();
}

TEST(PooledArrayTest, TheIndexerStopsAtTheRentedArraysEnd) {
    PooledArray<int> array(5);
    // The bound is the size of the rented array, not the length of 5, so the last spare element is
    // still a valid index.
    int size = static_cast<int>(array.InnerArray().size());
    EXPECT_NO_THROW(array[size - 1]);
    EXPECT_THROW(array[size], std::out_of_range);
    EXPECT_THROW(array[-1], std::out_of_range);
    array.Dispose();
}

TEST(PooledArrayTest, ZeroLengthAndEmptyAreGivenBackQuietly) {
    ConsoleCapture console;
    for (PooledArray<int> array : {PooledArray<int>(0), PooledArray<int>::Empty()}) {
        EXPECT_EQ(array.Length(), 0);
        EXPECT_TRUE(Walked(array).empty());
        EXPECT_TRUE(array.GetNonPooledArray().empty());
        array.Dispose();
        // A length of zero leaves nothing to give back, so a repeated return is no misuse and must
        // log nothing.
        array.Dispose();
    }
    EXPECT_EQ(console.Count(), 0u);
}

TEST(PooledArrayTest, ANegativeLengthIsRefused) {
    EXPECT_THROW(PooledArray<int>(-1), Platform::ArgumentException);
}

TEST(PooledArrayTest, CopiesASourceArrayOrList) {
    const std::vector<int> source{3, 4, 5};
    PooledArray<int> fromArray{std::span<const int>(source)};
    // Passing true gives the array back after copying, so no Dispose follows.
    EXPECT_EQ(fromArray.GetNonPooledArray(true), source);

    PooledList<int> list(source);
    PooledArray<int> fromList(list);
    EXPECT_EQ(fromList.Length(), 3);
    EXPECT_EQ(fromList.GetNonPooledList(true), source);
    // The array holds its own copy, and the source list still has to be returned by itself.
    list.Dispose();
}

TEST(PooledArrayTest, CopyOutWithDisposalGivesTheArrayBack) {
    // The source vector is gone when this statement ends, so the constructor must have copied the
    // elements and not kept the span.
    PooledArray<int> array(std::span<const int>(std::vector<int>{1, 2}));
    std::vector<int> copy = array.GetNonPooledArray(true);
    EXPECT_EQ(copy, (std::vector<int>{1, 2}));
    EXPECT_EQ(copy.size(), 2u);
    EXPECT_THROW(array[0], Platform::ObjectDisposedException);
}

TEST(PooledArrayTest, TheEmptyValue) {
    ConsoleCapture console;
    // A default handle has no array at all, which sets it apart from Empty(): the indexer and
    // GetNonPooledArray throw, while walking it and GetNonPooledList treat it as empty.
    PooledArray<int> empty;
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_TRUE(Walked(empty).empty());
    EXPECT_FALSE(empty.GetEnumerator().MoveNext());
    EXPECT_TRUE(empty.GetNonPooledList().empty());
    EXPECT_TRUE(empty.InnerArray().empty());
    EXPECT_THROW(empty[0], Platform::NullReferenceException);
    EXPECT_THROW(empty.GetNonPooledArray(), Platform::NullReferenceException);
    EXPECT_EQ(console.Count(), 0u);

    empty.Dispose();
    auto logged = console.Matching("(PooledArray->DisposeManual:");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(console.Count(), 1u);
    EXPECT_NE(logged[0].text.find("no array to return"), std::string::npos) << logged[0].text;
}

TEST(PooledArrayTest, AGivenBackArrayCannotBeUsedEvenOnceLentToTheNextBorrower) {
    PooledArray<int> stale(4);
    PooledArray<int> copy = stale;
    // Taken before the return, because InnerArray throws on a handle that has been given back.
    int* storage = stale.InnerArray().data();
    stale.Dispose();
    // The same length asks for the same size class, which lets the pool lend the very array that
    // was just returned.
    PooledArray<int> next(4);
    ASSERT_EQ(next.InnerArray().data(), storage) << "the pool lends the array it got back";
    next[0] = 7;

    const std::pair<const char*, std::function<void()>> uses[] = {
        {"indexer", [&] { copy[0] = 1; }},
        {"InnerArray", [&] { copy.InnerArray(); }},
        {"GetNonPooledArray", [&] { copy.GetNonPooledArray(); }},
        {"GetNonPooledList", [&] { copy.GetNonPooledList(); }},
        {"enumerator", [&] { copy.GetEnumerator().MoveNext(); }},
        {"range-for", [&] { Walked(copy); }},
    };
    for (const auto& [name, use] : uses) EXPECT_THROW(use(), Platform::ObjectDisposedException) << name;
    // The first of the uses tried to write 1 through the old handle; a 7 here shows that it threw
    // before touching the new borrower's element.
    EXPECT_EQ(next[0], 7);
    next.Dispose();
}

TEST(PooledArrayTest, ASecondGiveBackIsLoggedOnceAndHarmsNoOtherBorrower) {
    ConsoleCapture console;
    PooledArray<int> array(8);
    PooledArray<int> copy = array;
    array.Dispose();
    PooledArray<int> next(8);
    copy.DisposeManual();

    auto logged = console.Matching("(PooledArray->DisposeManual:");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(console.Count(), 1u);
    EXPECT_NE(logged[0].text.find("returned already"), std::string::npos) << logged[0].text;

    // Had the second return put the array into the pool again, this rental would get the storage
    // that next is still using.
    PooledArray<int> other(8);
    EXPECT_NE(other.InnerArray().data(), next.InnerArray().data());
    next.Dispose();
    other.Dispose();
}

}  // namespace
