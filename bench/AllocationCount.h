#pragma once
// Heap allocations per iteration of a benchmark, as the "allocs_per_iter" counter that
// RatioReporter prints. Needs CountingNew.h in the same program.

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

// Counts the allocations from its construction to the end of its scope, per iteration of the
// benchmark; for bodies whose warm-up is done by hand.
class ScopedAllocationCounter {
public:
    explicit ScopedAllocationCounter(benchmark::State& state) : _state(state), _start(CountingNew::Count()) {}
    ~ScopedAllocationCounter() {
        _state.counters["allocs_per_iter"] =
            static_cast<double>(CountingNew::Count() - _start) / static_cast<double>(_state.iterations());
    }
    ScopedAllocationCounter(const ScopedAllocationCounter&) = delete;
    ScopedAllocationCounter& operator=(const ScopedAllocationCounter&) = delete;

private:
    benchmark::State& _state;
    long _start;
};
