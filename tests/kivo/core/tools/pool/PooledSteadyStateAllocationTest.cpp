/*
 * Shows that borrowing from the pools costs no heap allocation once they are warm. Frame runs one
 * round of borrowing, querying and returning, and must give back whatever it borrows, or later
 * rounds would find the pools short and allocate. The test runs it once to fill the pools, then a
 * hundred times under the allocation counter, and finally checks that the counter notices ordinary
 * vectors.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "kivo/core/tools/pool/PooledArray.h"
#include "kivo/core/tools/pool/PooledList.h"
#include "kivo/core/utilities/lists/ListUtilities.h"
#include "support/AllocationCounter.h"

namespace {

using Kivo::Core::Tools::PooledArray;
using Kivo::Core::Tools::PooledList;
using Kivo::Core::Utilities::TypeUtilities::ListUtilities;
using Testing::AllocationCounter;

bool IsEven(int v) { return v % 2 == 0; }
bool Equals(int v, int value) { return v == value; }
bool Before(int a, int b) { return a < b; }
int Twice(int v) { return v * 2; }

// One frame's worth of borrowing, filling, querying and giving back; returns a checksum so that
// nothing is optimised away.
long Frame(const std::vector<int>& source) {
    long sum = 0;
    PooledList<int> list = PooledList<int>::New();
    for (int v : source) list.Add(v);
    // This makes nine elements for a moment, so the first round also grows the list to the
    // capacity that later rounds reuse.
    list.Insert(0, 7);
    list[1] = 3;
    list.RemoveAt(2);
    sum += list.Count();
    for (int v : list) sum += v;
    PooledList<int>::Enumerator walk = list.GetEnumerator();
    while (walk.MoveNext()) sum += walk.Current();

    sum += ListUtilities::Count_NonAlloc(list, IsEven);
    // After the edits the list begins 7, 3, 1, so the value 3 is found at index 1.
    sum += ListUtilities::FindFirstIndex_NonAlloc(list, 3, Equals);
    sum += ListUtilities::Contains_NonAlloc(source, 5);
    sum += ListUtilities::Any_NonAlloc(list, IsEven) + ListUtilities::All_NonAlloc(source, IsEven);
    sum += ListUtilities::Max_NonAlloc(source, [](int a, int b) { return a > b; });
    sum += ListUtilities::GetValueModded(list, -1) + ListUtilities::GetValueClamped(source, 99);
    sum += ListUtilities::FindFirst_NonAlloc_Value(source, IsEven).Value();

    PooledList<int> even = ListUtilities::Filter_Pooled(source, IsEven);
    sum += even.Count();
    even.Dispose();
    PooledArray<int> doubled = ListUtilities::Select_Pooled(list, Twice);
    for (int v : doubled) sum += v;
    doubled.Dispose();
    PooledArray<int> sorted = ListUtilities::Sort_Pooled(source, Before);
    sum += sorted[0];
    sorted.Dispose();

    PooledArray<int> scratch(static_cast<int>(source.size()));
    scratch[0] = 1;
    sum += scratch.Length();
    scratch.Dispose();
    PooledArray<int>::Empty().Dispose();

    list.Clear();
    list.Dispose();
    return sum;
}

TEST(PooledSteadyStateAllocationTest, BorrowingUsingAndGivingBackAllocateNothing) {
    if (!AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    const std::vector<int> source{5, 8, 1, 4, 9, 2, 6, 3};
    // The checksum of this first round is also the reference for the counted ones.
    long warm = Frame(source);  // the pools make their first collections

    ASSERT_TRUE(AllocationCounter::Start());
    long sum = 0;
    for (int i = 0; i < 100; ++i) sum += Frame(source);
    EXPECT_EQ(AllocationCounter::Stop(), 0);
    // Equal checksums show that a reused collection brings nothing over from the round before.
    EXPECT_EQ(sum, warm * 100);

    // The count is real: a vector made and freed each time is seen.
    ASSERT_TRUE(AllocationCounter::Start());
    // Each copy allocates its element storage once, so three rounds give 3.
    for (int i = 0; i < 3; ++i) sum += std::vector<int>(source).size();
    EXPECT_EQ(AllocationCounter::Stop(), 3);
}

}  // namespace
