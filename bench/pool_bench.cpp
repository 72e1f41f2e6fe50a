// Pooled lists and arrays beside std::vector made and freed each time, and the list queries and
// producers beside their <algorithm> equivalents. Every case reports allocs_per_iter from a
// counting global operator new; the table at the end gives each pooled case's time as a ratio of
// its standard counterpart's.

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "kivo/core/tools/pool/PooledArray.h"
#include "kivo/core/tools/pool/PooledList.h"
#include "kivo/core/utilities/lists/ListUtilities.h"

#include "CountingNew.h"

namespace {

using Kivo::Core::Tools::PooledArray;
using Kivo::Core::Tools::PooledList;
using Kivo::Core::Utilities::TypeUtilities::ListUtilities;

// The values are a shuffled run of 0 to count - 1, so no value repeats. The fixed seed gives each
// call with the same count the same order, so a pooled case and its standard counterpart work on
// equal input.
std::vector<int> Source(std::int64_t count) {
    std::vector<int> values(static_cast<std::size_t>(count));
    std::iota(values.begin(), values.end(), 0);
    std::shuffle(values.begin(), values.end(), std::mt19937(7));
    return values;
}

// Zero passes too: of 16 values 0, 7 and 14 match, and of 256 values 37 do.
bool IsMultipleOfSeven(int v) { return v % 7 == 0; }
bool Before(int a, int b) { return a < b; }
bool Greater(int a, int b) { return a > b; }
int Twice(int v) { return v * 2; }

// Runs body once to let the pools make their collections, then counts allocations per iteration.
template <typename Body>
void Measure(benchmark::State& state, Body body) {
    // Built before the first reading of the counter, so the vector and its shuffle show up neither
    // in the time nor in allocs_per_iter.
    const std::vector<int> source = Source(state.range(0));
    body(source);
    // Read after the warm-up call, so a collection made only on first use is left out. Moving this
    // line up would spread that one-off cost over the iterations.
    long before = CountingNew::Count();
    for (auto _ : state) body(source);
    long allocations = CountingNew::Count() - before;
    // kAvgIterations divides the total when the library reports it: 1000 allocations over 500
    // iterations show as 2.
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// ---- borrowing, filling and giving back

void Pooled_ListFill(benchmark::State& state) {
    Measure(state, [](const std::vector<int>& source) {
        PooledList<int> list = PooledList<int>::New();
        for (int v : source) list.Add(v);
        // Reading the first element needs a non-empty source, which the registered sizes of 16 and
        // 256 give. Handing it to DoNotOptimize keeps the fill from being dropped as unused.
        benchmark::DoNotOptimize(list[0]);
        // Giving the list back belongs to the measured work and lets a later iteration borrow it
        // again.
        list.Dispose();
    });
}
void Std_ListFill(benchmark::State& state) {
    Measure(state, [](const std::vector<int>& source) {
        // Nothing is reserved, so growth is part of the cost: where capacity doubles, 16 elements
        // take five allocations (1, 2, 4, 8, 16).
        std::vector<int> list;
        for (int v : source) list.push_back(v);
        benchmark::DoNotOptimize(list[0]);
    });
}

void Pooled_ArrayFill(benchmark::State& state) {
    Measure(state, [](const std::vector<int>& source) {
        PooledArray<int> array(static_cast<int>(source.size()));
        // The bound is Length() while source is indexed with it too, so this relies on Length()
        // being the size asked for, not that of a larger buffer underneath.
        for (int i = 0; i < array.Length(); ++i) array[i] = source[static_cast<std::size_t>(i)];
        benchmark::DoNotOptimize(array[0]);
        array.Dispose();
    });
}
void Std_ArrayFill(benchmark::State& state) {
    Measure(state, [](const std::vector<int>& source) {
        // The constructor zeroes each element before the loop overwrites it, so this case pays for
        // one allocation and two passes.
        std::vector<int> array(source.size());
        for (std::size_t i = 0; i < array.size(); ++i) array[i] = source[i];
        benchmark::DoNotOptimize(array[0]);
    });
}

// ---- queries

void Pooled_Count(benchmark::State& state) {
    Measure(state, [](const std::vector<int>& source) {
        benchmark::DoNotOptimize(ListUtilities::Count_NonAlloc(source, IsMultipleOfSeven));
    });
}
void Std_Count(benchmark::State& state) {
    Measure(state, [](const std::vector<int>& source) {
        benchmark::DoNotOptimize(std::ranges::count_if(source, IsMultipleOfSeven));
    });
}

void Pooled_FindLast(benchmark::State& state) {
    Measure(state, [](const std::vector<int>& source) {
        // Values are unique, so the last one is found only after the whole source is scanned, the
        // longest successful search.
        int last = source.back();
        benchmark::DoNotOptimize(ListUtilities::FindFirstIndex_NonAlloc(source, last));
    });
}
void Std_FindLast(benchmark::State& state) {
    Measure(state, [](const std::vector<int>& source) {
        int last = source.back();
        benchmark::DoNotOptimize(std::ranges::find(source, last) - source.begin());
    });
}

void Pooled_Max(benchmark::State& state) {
    Measure(state, [](const std::vector<int>& source) {
        benchmark::DoNotOptimize(ListUtilities::Max_NonAlloc(source, Greater));
    });
}
void Std_Max(benchmark::State& state) {
    Measure(state, [](const std::vector<int>& source) {
        // Dereferencing is valid only because the source is never empty; max_element of an empty
        // range returns its end.
        benchmark::DoNotOptimize(*std::ranges::max_element(source));
    });
}

// The same query over a pooled list, whose every read is checked, beside count_if over the very
// vector it wraps.
void Pooled_CountOverPooledList(benchmark::State& state) {
    // Filled outside Measure, so its construction is not counted. The body ignores the source it
    // is passed and reads this list, which holds the same values.
    PooledList<int> list(Source(state.range(0)));
    Measure(state, [&list](const std::vector<int>&) {
        benchmark::DoNotOptimize(ListUtilities::Count_NonAlloc(list, IsMultipleOfSeven));
    });
    // Disposed only once Measure has returned, since each run of the body reads the list through
    // its captured reference.
    list.Dispose();
}
void Std_CountOverPooledList(benchmark::State& state) {
    PooledList<int> list(Source(state.range(0)));
    Measure(state, [&list](const std::vector<int>&) {
        benchmark::DoNotOptimize(std::ranges::count_if(*list.InnerList(), IsMultipleOfSeven));
    });
    list.Dispose();
}

// ---- producers

void Pooled_Filter(benchmark::State& state) {
    Measure(state, [](const std::vector<int>& source) {
        PooledList<int> found = ListUtilities::Filter_Pooled(source, IsMultipleOfSeven);
        benchmark::DoNotOptimize(found.Count());
        found.Dispose();
    });
}
void Std_Filter(benchmark::State& state) {
    Measure(state, [](const std::vector<int>& source) {
        std::vector<int> found;
        // The result's size is unknown beforehand, so the vector grows as matches arrive: with
        // doubling, the 37 matches of 256 take seven allocations.
        std::ranges::copy_if(source, std::back_inserter(found), IsMultipleOfSeven);
        benchmark::DoNotOptimize(found.size());
    });
}

void Pooled_Select(benchmark::State& state) {
    Measure(state, [](const std::vector<int>& source) {
        PooledArray<int> mapped = ListUtilities::Select_Pooled(source, Twice);
        benchmark::DoNotOptimize(mapped[0]);
        mapped.Dispose();
    });
}
void Std_Select(benchmark::State& state) {
    Measure(state, [](const std::vector<int>& source) {
        // Sized up front because transform writes through begin() and does not grow the vector.
        std::vector<int> mapped(source.size());
        std::ranges::transform(source, mapped.begin(), Twice);
        benchmark::DoNotOptimize(mapped[0]);
    });
}

void Pooled_Sort(benchmark::State& state) {
    Measure(state, [](const std::vector<int>& source) {
        PooledArray<int> sorted = ListUtilities::Sort_Pooled(source, Before);
        benchmark::DoNotOptimize(sorted[0]);
        sorted.Dispose();
    });
}
void Std_Sort(benchmark::State& state) {
    Measure(state, [](const std::vector<int>& source) {
        // Each iteration sorts a fresh copy; sorting one vector in place would hand later
        // iterations sorted input. The copy is part of the measured time.
        std::vector<int> sorted = source;
        std::ranges::sort(sorted, Before);
        benchmark::DoNotOptimize(sorted[0]);
    });
}

// Registers a pair at both sizes, four cases a call. The two functions must share the name after
// their prefix, since main matches them by it. The last line has no semicolon, so the call
// supplies it.
#define POOL_CASE(name)                                \
    BENCHMARK(Pooled_##name)->Arg(16)->Arg(256);       \
    BENCHMARK(Std_##name)->Arg(16)->Arg(256)

POOL_CASE(ListFill);
POOL_CASE(ArrayFill);
POOL_CASE(Count);
POOL_CASE(CountOverPooledList);
POOL_CASE(FindLast);
POOL_CASE(Max);
POOL_CASE(Filter);
POOL_CASE(Select);
POOL_CASE(Sort);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::MainWith(argc, argv, RatioReporter::ByPrefix("Pooled_", "Std_"));
}
