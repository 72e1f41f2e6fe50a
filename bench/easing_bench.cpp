// Each easing kind evaluated over a spread of times, beside a plain lerp and std::sin as
// baselines. Compare the ns per evaluation of a kind with the baselines' to see its cost.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>

#include "kivo/core/types/easing/EaseCalculator.h"

namespace {

using Kivo::Core::Vendor::Ease;
using Kivo::Core::Vendor::EaseCalculator;

constexpr std::size_t Count = 1024;

const std::array<float, Count>& Times() {
    static const std::array<float, Count> times = [] {
        std::array<float, Count> values{};
        for (std::size_t i = 0; i < Count; ++i) values[i] = static_cast<float>(i) / (Count - 1);
        return values;
    }();
    return times;
}

template <typename F>
void Evaluate(benchmark::State& state, F function) {
    const auto& times = Times();
    for (auto _ : state) {
        for (float t : times) benchmark::DoNotOptimize(function(t));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Count));
    state.counters["ns_per_eval"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * Count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Ease(benchmark::State& state) {
    auto ease = static_cast<Ease>(state.range(0));
    Evaluate(state, [ease](float t) { return EaseCalculator::Calculate(ease, t); });
}
// Every kind but Default, which is a constant.
BENCHMARK(BM_Ease)->DenseRange(static_cast<int>(Ease::Linear), static_cast<int>(Ease::InOutBounce));

void BM_BaselineLerp(benchmark::State& state) {
    Evaluate(state, [](float t) { return 2.0f + (5.0f - 2.0f) * t; });
}
BENCHMARK(BM_BaselineLerp);

void BM_BaselineSin(benchmark::State& state) {
    Evaluate(state, [](float t) { return std::sin(t); });
}
BENCHMARK(BM_BaselineSin);

}  // namespace

BENCHMARK_MAIN();
