#pragma once
// What the tween benchmarks share: the engine they run on, its clock moved between ticks, a
// fresh scheduler per benchmark, allocations per iteration and the time per tween. Include it
// after CountingNew.h, in the one source file of a benchmark program.

#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "CountingNew.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "platform/app/Debug.h"
#include "platform/app/Engine.h"

namespace TweenBench {

// Set by the program's main for as long as the benchmarks run.
inline Platform::Engine* engine = nullptr;

// Counts the allocations from here to the end of the scope, per iteration of the benchmark.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : _state(state), _start(CountingNew::Count()) {}
    ~AllocationCounter() {
        double iterations = static_cast<double>(_state.iterations());
        _state.counters["allocs_per_iteration"] = static_cast<double>(CountingNew::Count() - _start) / iterations;
    }

private:
    benchmark::State& _state;
    long _start;
};

// Moves the engine's clock on a little, so that every tick sees a new frame time.
inline void AdvanceTime() { engine->TimeData().time += 0.001; }

inline void Fresh() {
    Kivo::Systems::TweenSystem::Main::TweenAdmin::ResetForTests();
    engine->TimeData().time = 0;
}

// The time per tween of an iteration over that many tweens.
inline void ReportPerTween(benchmark::State& state, int tweens) {
    state.counters["tweens"] = tweens;
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(tweens), benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}

// The body of a tween benchmark program's main: the benchmarks on an engine of that name, with
// the console quiet (the pools' growth lines would flood the terminal).
inline int RunTweenBenchmarks(int argc, char** argv, const char* name) {
    Platform::Debug::SetEcho(false);
    BenchEngine bench(name);
    engine = &bench.Engine();
    int status = BenchEngine::RunBenchmarks(argc, argv);
    Kivo::Systems::TweenSystem::Main::TweenAdmin::ResetForTests();
    engine = nullptr;
    return status;
}

}  // namespace TweenBench
