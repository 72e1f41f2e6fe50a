// The event queue's add-and-complete cycle for a synchronous action (runs inside Add), for an
// asynchronous one finished by hand, and for one that waits behind a running action, beside
// calling a std::function directly. allocs_per_cycle comes from a counting global operator new.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>

#include "kivo/core/tools/queue/EventQueue.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"

#include "CountingNew.h"

namespace {

using Kivo::Core::Tools::Queue::EventQueue;
using Platform::TaskCompletionSource;

constexpr auto Sequential = EventQueue::ExecutionType::Sequential;

class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : _state(state), _start(CountingNew::Count()) {}
    ~AllocationCounter() {
        double cycles = static_cast<double>(_state.iterations());
        _state.counters["allocs_per_cycle"] = static_cast<double>(CountingNew::Count() - _start) / cycles;
    }

private:
    benchmark::State& _state;
    long _start;
};

void BM_BaselineDirectCall(benchmark::State& state) {
    int calls = 0;
    AllocationCounter counter(state);
    for (auto _ : state) {
        std::function<void()> action = [&calls] { ++calls; };
        action();
        benchmark::DoNotOptimize(calls);
    }
}
BENCHMARK(BM_BaselineDirectCall);

void BM_SyncAddAndComplete(benchmark::State& state) {
    EventQueue queue;
    int calls = 0;
    AllocationCounter counter(state);
    for (auto _ : state) {
        queue.Add([&calls] { ++calls; }, Sequential);
        benchmark::DoNotOptimize(calls);
    }
}
BENCHMARK(BM_SyncAddAndComplete);

void BM_AsyncAddAndComplete(benchmark::State& state) {
    EventQueue queue;
    AllocationCounter counter(state);
    for (auto _ : state) {
        TaskCompletionSource<> source;
        queue.Add([&source] { return source.Task(); }, Sequential);
        source.TrySetResult();
    }
}
BENCHMARK(BM_AsyncAddAndComplete);

// The second action waits in the pending list and is started by the first one's completion.
void BM_AsyncPendingAddAndComplete(benchmark::State& state) {
    EventQueue queue;
    AllocationCounter counter(state);
    for (auto _ : state) {
        TaskCompletionSource<> first;
        TaskCompletionSource<> second;
        queue.Add([&first] { return first.Task(); }, Sequential);
        queue.Add([&second] { return second.Task(); }, Sequential);
        first.TrySetResult();
        second.TrySetResult();
    }
}
BENCHMARK(BM_AsyncPendingAddAndComplete);

}  // namespace

BENCHMARK_MAIN();
