/*
 * Checks a handle to a list borrowed from a shared pool: editing, copying out, walking, and what
 * happens on misuse. A handle is in one of three states. While borrowed, its members work on the
 * list it shares with its copies; a default handle has no list and throws NullReferenceException
 * where one is needed; a handle given back throws ObjectDisposedException, even when the same list
 * is already lent to someone else. Each borrowed list is returned once, by Dispose or by a
 * copy-out called with true.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kivo/core/logging/LoggingTestSupport.h"
#include "kivo/core/tools/pool/PooledList.h"
#include "kivo/core/tools/pool/PooledListExtensions.h"
#include "platform/object/Exceptions.h"

namespace {

using Kivo::Core::Tools::PooledList;
using Kivo::Core::Tools::PooledListExtensions;
using Testing::ConsoleCapture;

// The copy is made without giving the list back, so a test can look at the elements and go on
// using the handle.
std::vector<int> Elements(const PooledList<int>& list) { return list.ToList(); }

// The elements are copied into a borrowed list, and the caller has to give it back.
PooledList<int> ListOf(std::vector<int> values) { return PooledList<int>(values); }

TEST(PooledListTest, NewListsAreEmptyAndDistinct) {
    PooledList<int> a = PooledList<int>::New();
    PooledList<int> b = PooledList<int>::New();
    EXPECT_TRUE(a.Exists());
    EXPECT_EQ(a.Count(), 0);
    // Two lists borrowed at the same time must not share storage, or adding to one would change
    // the other.
    EXPECT_NE(a.InnerList(), b.InnerList());
    a.Dispose();
    b.Dispose();
}

TEST(PooledListTest, CopiesShareTheList) {
    PooledList<int> a = PooledList<int>::New();
    PooledList<int> b = a;
    b.Add(4);
    EXPECT_EQ(Elements(a), std::vector<int>{4});
    // One return covers both handles. Disposing b as well would be a second return of the same
    // list.
    a.Dispose();
}

TEST(PooledListTest, EditsByPosition) {
    PooledList<int> list = ListOf({1, 2, 3});
    // Inserting at the count appends. The list goes from 1, 2, 3 to 1, 2, 3, 4, then to 0, 1, 2,
    // 3, 4; position 2 becomes 20 and the 1 at position 1 is removed.
    list.Insert(3, 4);
    list.Insert(0, 0);
    list[2] = 20;
    list.RemoveAt(1);
    EXPECT_EQ(Elements(list), (std::vector<int>{0, 20, 3, 4}));
    // Remove takes a value, not a position. It leaves 0, 20, 4, which puts 4 at position 2.
    EXPECT_TRUE(list.Remove(3));
    EXPECT_EQ(list.IndexOf(4), 2);
    EXPECT_TRUE(list.Contains(20));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.IsReadOnly());
    list.Dispose();
}

TEST(PooledListTest, AnAbsentElementIsNeitherRemovedNorFound) {
    PooledList<int> list = ListOf({1, 2});
    EXPECT_FALSE(list.Remove(5));
    EXPECT_EQ(list.IndexOf(5), -1);
    EXPECT_FALSE(list.Contains(5));
    EXPECT_EQ(Elements(list), (std::vector<int>{1, 2}));
    list.Dispose();
}

TEST(PooledListTest, PositionsOutsideTheListAreRefused) {
    PooledList<int> list = ListOf({1, 2});
    EXPECT_THROW(list[2], std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
    EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
    // Position 2 would still be accepted as an append to two elements; 3 would leave a gap.
    EXPECT_THROW(list.Insert(3, 9), std::out_of_range);
    EXPECT_THROW(list.Insert(-1, 9), std::out_of_range);
    EXPECT_EQ(Elements(list), (std::vector<int>{1, 2}));
    list.Dispose();
}

TEST(PooledListTest, AddRangeAppendsInOrderAlsoFromItself) {
    PooledList<int> list = ListOf({1, 2});
    list.AddRange(std::vector<int>{3});
    // Source and target are the same list here. Growing it can move the elements while they are
    // being read, so the old content of three must be fixed before appending, or the call could
    // read freed memory or never end.
    list.AddRange(list);
    EXPECT_EQ(Elements(list), (std::vector<int>{1, 2, 3, 1, 2, 3}));
    // The same overlap, this time through the inner vector, which hides from the call that it is
    // the list itself: 6 elements become 12.
    list.AddRange(*list.InnerList());
    EXPECT_EQ(list.Count(), 12);
    list.Dispose();
}

TEST(PooledListTest, CopyToWritesFromTheStartIndexAndRefusesTooSmallArrays) {
    PooledList<int> list = ListOf({1, 2});
    std::vector<int> target(4, 0);
    list.CopyTo(target, 1);
    EXPECT_EQ(target, (std::vector<int>{0, 1, 2, 0}));
    // Index 3 lies inside the target, but one free slot cannot take two elements. That is a
    // different error from an index outside the range of 0 to 4.
    EXPECT_THROW(list.CopyTo(target, 3), Platform::ArgumentException);
    EXPECT_THROW(list.CopyTo(target, -1), std::out_of_range);
    EXPECT_THROW(list.CopyTo(target, 5), std::out_of_range);
    list.Dispose();
}

TEST(PooledListTest, SortOrdersByTheComparison) {
    PooledList<int> list = ListOf({3, 1, 2, 5, 4});
    // The comparison returns a signed number, negative when a comes first, so b - a puts the
    // larger value in front.
    list.Sort([](int a, int b) { return b - a; });
    EXPECT_EQ(Elements(list), (std::vector<int>{5, 4, 3, 2, 1}));
    list.Dispose();
}

TEST(PooledListTest, AnInconsistentComparisonKeepsTheElementsAndStaysInside) {
    std::vector<int> values(200, 7);
    // Every third element becomes its own index and the others stay 7, a mix of distinct values
    // and many duplicates in which a lost or doubled element would show.
    for (int i = 0; i < 200; i += 3) values[static_cast<std::size_t>(i)] = i;
    PooledList<int> list(values);
    int calls = 0;
    // The answer depends on the number of calls, not on the values, so it contradicts itself.
    // Handing such an order to std::sort is undefined and can run past the ends, so Sort must not
    // depend on a consistent one.
    list.Sort([&calls](int, int) { return ++calls % 3 == 0 ? 1 : -1; });
    std::vector<int> sorted = Elements(list);
    // No particular order can be expected, so both sides are sorted properly and compared for the
    // same elements with the same counts.
    std::ranges::sort(sorted);
    std::ranges::sort(values);
    EXPECT_EQ(sorted, values);
    list.Dispose();
}

TEST(PooledListTest, FilterKeepsTheAcceptedInOrderTestingEachOnceFromTheBack) {
    PooledList<int> list = ListOf({1, 2, 3, 4, 5});
    std::vector<int> tested;
    list.Filter([&tested](int v) {
        tested.push_back(v);
        return v % 2 == 1;
    });
    // Going from the back means that removing an element does not shift those still to be tested.
    EXPECT_EQ(tested, (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(Elements(list), (std::vector<int>{1, 3, 5}));

    list.Filter([](int) { return false; });
    EXPECT_EQ(list.Count(), 0);
    // The list is empty by now, so the exception would escape only if the predicate were called
    // without an element.
    list.Filter([](int) -> bool { throw std::logic_error("called on an empty list"); });
    list.Dispose();
}

TEST(PooledListTest, CopyOutWithDisposalGivesTheListBack) {
    PooledList<int> list = ListOf({1, 2, 3});
    std::vector<int>* inner = list.InnerList();
    EXPECT_EQ(list.ToList(true), (std::vector<int>{1, 2, 3}));
    // The handle still refers to a list, so Exists stays true after the return; it tells a default
    // handle from others, not a usable one from a returned one.
    EXPECT_TRUE(list.Exists());
    EXPECT_THROW(list.Count(), Platform::ObjectDisposedException);

    PooledList<int> next = PooledList<int>::New();
    EXPECT_EQ(next.InnerList(), inner);
    // The pool lends the same vector again, and the three old elements must be gone from it.
    EXPECT_EQ(next.Count(), 0);
    next.Add(1);
    EXPECT_EQ(next.ToArray(true), std::vector<int>{1});
}

TEST(PooledListTest, DescribesItsElements) {
    PooledList<int> list = ListOf({1, 2, 3});
    EXPECT_EQ(list.GetDebugDescription(), "PooledList: [1, 2, 3]");
    list.Clear();
    EXPECT_EQ(list.GetDebugDescription(), "PooledList: []");
    // A default handle gets a description instead of an exception, so it can be shown while
    // debugging.
    EXPECT_EQ(PooledList<int>().GetDebugDescription(), "PooledList is not initialized");
    list.Dispose();
}

TEST(PooledListTest, ToPooledListCopiesAnySequence) {
    const int values[] = {4, 5};
    PooledList<int> list = PooledListExtensions::ToPooledList(values);
    EXPECT_EQ(Elements(list), (std::vector<int>{4, 5}));
    list.Dispose();
}

// ---- enumeration

TEST(PooledListTest, AnEnumeratorPastItsEndStaysThereUntilReset) {
    PooledList<int> list = ListOf({1, 2});
    PooledList<int>::Enumerator walk = list.GetEnumerator();
    // Before the first MoveNext and after the last one there is no element, and Current gives the
    // default value, 0 for int.
    EXPECT_EQ(walk.Current(), 0);
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), 1);
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_FALSE(walk.MoveNext());
    // Asked again past the end, the walk must not advance further or wrap round to the start.
    EXPECT_FALSE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), 0);
    walk.Reset();
    EXPECT_EQ(walk.Current(), 0);
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), 1);
    walk.Dispose();
    list.Dispose();
}

// The walk goes by position against the current count: removing the element just reached skips
// the one that moves into its place, and appended elements are reached.
TEST(PooledListTest, ChangingTheListDuringAWalkGoesOnByPosition) {
    PooledList<int> list = ListOf({1, 2, 3, 4});
    std::vector<int> seen;
    PooledList<int>::Enumerator walk = list.GetEnumerator();
    while (walk.MoveNext()) {
        seen.push_back(walk.Current());
        // Removing 2 from position 1 leaves 1, 3, 4. The walk goes on to position 2 and finds 4,
        // so 3 is never seen; the appended 5 then lies at position 3 and is reached.
        if (walk.Current() == 2) list.Remove(2);
        if (walk.Current() == 4) list.Add(5);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4, 5}));

    seen.clear();
    for (int& value : list) {
        // The value is stored before the edits because it is a reference into the list: after
        // RemoveAt(0) it reads 3, the element that moved into position 0. The list 1, 3, 4, 5 is
        // thus walked as 1, 4, 5 and the appended 6.
        seen.push_back(value);
        if (value == 1) list.RemoveAt(0);
        if (value == 5) list.Add(6);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 4, 5, 6}));
    list.Dispose();
}

TEST(PooledListTest, RangeForWritesThroughToTheList) {
    PooledList<int> list = ListOf({1, 2});
    for (int& value : list) value *= 10;
    EXPECT_EQ(Elements(list), (std::vector<int>{10, 20}));
    list.Dispose();
}

// ---- the empty value

TEST(PooledListTest, TheEmptyValueNeedsNoListForItsHarmlessMembers) {
    ConsoleCapture console;
    PooledList<int> empty;
    EXPECT_FALSE(empty.Exists());
    EXPECT_EQ(empty.InnerList(), nullptr);
    EXPECT_FALSE(empty.IsReadOnly());
    empty.Clear();
    // Unlike an array handle without an array, a list handle without a list is disposed silently,
    // by either method.
    empty.Dispose();
    empty.DisposeManual();
    EXPECT_FALSE(empty.GetEnumerator().MoveNext());
    for ([[maybe_unused]] int value : empty) ADD_FAILURE() << "the empty value enumerated " << value;
    EXPECT_EQ(console.Count(), 0u);
}

TEST(PooledListTest, TheEmptyValueRefusesEveryMemberThatNeedsTheList) {
    // The handle is const, yet Add and the other editing members can be called on it, because
    // constness covers the handle and not the list behind it.
    const PooledList<int> empty;
    std::vector<int> target(2);
    const std::pair<const char*, std::function<void()>> uses[] = {
        {"Count", [&] { empty.Count(); }},
        {"indexer", [&] { empty[0]; }},
        {"Add", [&] { empty.Add(1); }},
        {"AddRange", [&] { empty.AddRange(target); }},
        {"Insert", [&] { empty.Insert(0, 1); }},
        {"Remove", [&] { empty.Remove(1); }},
        {"RemoveAt", [&] { empty.RemoveAt(0); }},
        {"Contains", [&] { empty.Contains(1); }},
        {"IndexOf", [&] { empty.IndexOf(1); }},
        {"CopyTo", [&] { empty.CopyTo(target, 0); }},
        {"Sort", [&] { empty.Sort([](int a, int b) { return a - b; }); }},
        {"Filter", [&] { empty.Filter([](int) { return true; }); }},
        {"ToList", [&] { empty.ToList(); }},
        {"ToArray", [&] { empty.ToArray(); }},
    };
    // The type of exception matters: it tells a handle that never had a list from one whose list
    // was given back.
    for (const auto& [name, use] : uses) EXPECT_THROW(use(), Platform::NullReferenceException) << name;
}

// ---- misuse

TEST(PooledListTest, AGivenBackListCannotBeUsedEvenOnceLentToTheNextBorrower) {
    PooledList<int> stale = ListOf({1, 2});
    PooledList<int> copy = stale;
    std::vector<int>* inner = stale.InnerList();
    stale.Dispose();
    PooledList<int> next = PooledList<int>::New();
    // The uses below prove something only if the list really is lent again, so the test stops here
    // when the pool hands out another one.
    ASSERT_EQ(next.InnerList(), inner) << "the pool lends the list it got back";
    next.Add(7);

    const std::pair<const char*, std::function<void()>> uses[] = {
        {"Count", [&] { copy.Count(); }},
        {"indexer", [&] { copy[0]; }},
        {"Add", [&] { copy.Add(3); }},
        {"Clear", [&] { copy.Clear(); }},
        {"InnerList", [&] { copy.InnerList(); }},
        {"GetDebugDescription", [&] { copy.GetDebugDescription(); }},
        {"enumerator", [&] { copy.GetEnumerator().MoveNext(); }},
        {"range-for", [&] {
             for (int value : copy) (void)value;
         }},
    };
    // Clear, InnerList, GetDebugDescription and enumeration are harmless on a default handle but
    // throw here, since they would reach the next borrower's list.
    for (const auto& [name, use] : uses) EXPECT_THROW(use(), Platform::ObjectDisposedException) << name;
    // The old handle tried to add 3 and to clear the list, and neither may have had an effect on
    // the new borrower.
    EXPECT_EQ(Elements(next), std::vector<int>{7});
    next.Dispose();
}

TEST(PooledListTest, ASecondGiveBackIsLoggedOnceAndHarmsNoOtherBorrower) {
    ConsoleCapture console;
    PooledList<int> list = PooledList<int>::New();
    PooledList<int> copy = list;
    list.Dispose();
    EXPECT_EQ(console.Count(), 0u);
    PooledList<int> next = PooledList<int>::New();
    next.Add(1);

    // The list is already lent to next at this point, so the return has to be recognised as stale
    // by its handle; the list itself looks validly borrowed.
    copy.DisposeManual();
    auto logged = console.Matching("(PooledList->Dispose:");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(console.Count(), 1u);
    EXPECT_EQ(logged[0].type, Platform::LogType::Error);
    EXPECT_NE(logged[0].text.find("released already"), std::string::npos) << logged[0].text;

    EXPECT_EQ(Elements(next), std::vector<int>{1});
    // If the second return had put the list into the pool again, this would hand out the one next
    // is still using.
    PooledList<int> other = PooledList<int>::New();
    EXPECT_NE(other.InnerList(), next.InnerList());
    next.Dispose();
    other.Dispose();
}

}  // namespace
