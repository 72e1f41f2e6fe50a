#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "kivo/core/tools/pool/PooledArray.h"
#include "kivo/core/tools/pool/PooledList.h"
#include "kivo/core/utilities/lists/ListUtilities.h"

// Counts heap allocations of this thread through the sanitizer runtime's hooks, so it runs in the
// sanitized build only.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace {

using Kivo::Core::Tools::PooledArray;
using Kivo::Core::Tools::PooledList;
using Kivo::Core::Utilities::TypeUtilities::ListUtilities;

thread_local bool counting = false;
thread_local long allocations = 0;

void OnMalloc(const volatile void*, std::size_t) {
    if (counting) ++allocations;
}
void OnFree(const volatile void*) {}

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
    list.Insert(0, 7);
    list[1] = 3;
    list.RemoveAt(2);
    sum += list.Count();
    for (int v : list) sum += v;
    PooledList<int>::Enumerator walk = list.GetEnumerator();
    while (walk.MoveNext()) sum += walk.Current();

    sum += ListUtilities::Count_NonAlloc(list, IsEven);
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
#if defined(__SANITIZE_ADDRESS__)
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
    ASSERT_TRUE(installed);
    const std::vector<int> source{5, 8, 1, 4, 9, 2, 6, 3};
    long warm = Frame(source);  // the pools make their first collections

    allocations = 0;
    counting = true;
    long sum = 0;
    for (int i = 0; i < 100; ++i) sum += Frame(source);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(sum, warm * 100);

    // The count is real: a vector made and freed each time is seen.
    counting = true;
    for (int i = 0; i < 3; ++i) sum += std::vector<int>(source).size();
    counting = false;
    EXPECT_EQ(allocations, 3);
#else
    GTEST_SKIP() << "allocations are counted in the sanitized build";
#endif
}

}  // namespace
