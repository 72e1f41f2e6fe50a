#pragma once
// Runs a benchmark body once to warm it up, then in the timed loop, and reports the heap
// allocations per iteration as the "allocs_per_iter" counter that RatioReporter prints. Needs
// CountingNew.h in the same program.

#include <benchmark/benchmark.h>

#include "CountingNew.h"

template <typename Body>
void MeasureWithAllocations(benchmark::State& state, Body body) {
    body();
    const long before = CountingNew::Count();
    for (auto _ : state) body();
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(CountingNew::Count() - before), benchmark::Counter::kAvgIterations);
}
