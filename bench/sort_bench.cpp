// The insertion sort and the quicksort beside std::sort and std::stable_sort on 100 000
// integers in four orders, each copying the source into the result and sorting it there; the
// table at the end gives each sort's time as a ratio of the standard sorts'. The insertion sort
// is quadratic on descending and on rising-then-falling input (seconds per run), so those cases
// run once. Then a weighted draw, in ns and allocations per draw, beside
// std::discrete_distribution.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "CountingNew.h"
#include "kivo/core/tools/WeightedArray.h"
#include "kivo/core/utilities/SortingUtilities.h"

namespace {

using Kivo::Core::Tools::WeightedArray;
using Kivo::Core::Utilities::SortingUtilities;

constexpr int Count = 100000;

const char* const Shapes[] = {"ascending", "descending", "allEqual", "risingThenFalling"};
const char* const Sorts[] = {"insertion", "quick", "std::sort", "std::stable_sort"};

std::vector<int> Shaped(int shape) {
    std::vector<int> values(Count);
    for (int i = 0; i < Count; ++i) {
        switch (shape) {
            case 0: values[i] = i; break;
            case 1: values[i] = Count - i; break;
            case 2: values[i] = 7; break;
            default: values[i] = i < Count / 2 ? i : Count - i; break;
        }
    }
    return values;
}

// Lambdas, so that every sort gets its comparison inlined alike.
constexpr auto Compare = [](int a, int b) { return (a > b) - (a < b); };
constexpr auto Less = [](int a, int b) { return a < b; };

void SortOnce(int sort, const std::vector<int>& source, std::vector<int>& result) {
    switch (sort) {
        case 0: SortingUtilities::InsertionSortNonAlloc(source, result, Count, Compare); break;
        case 1: SortingUtilities::QuickSortNonAlloc(source, result, Count, Compare); break;
        case 2:
            std::ranges::copy(source, result.begin());
            std::sort(result.begin(), result.end(), Less);
            break;
        default:
            std::ranges::copy(source, result.begin());
            std::stable_sort(result.begin(), result.end(), Less);
            break;
    }
}

// Arguments: shape, sort.
void Sort(benchmark::State& state) {
    const std::vector<int> source = Shaped(static_cast<int>(state.range(0)));
    std::vector<int> result(source.size());
    int sort = static_cast<int>(state.range(1));
    long before = CountingNew::Count();
    for (auto _ : state) {
        SortOnce(sort, source, result);
        benchmark::DoNotOptimize(result.data());
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(CountingNew::Count() - before), benchmark::Counter::kAvgIterations);
    state.SetLabel(std::string(Shapes[state.range(0)]) + " " + Sorts[state.range(1)]);
}

bool IsQuadratic(int shape, int sort) { return sort == 0 && (shape == 1 || shape == 3); }

void RegisterSorts() {
    for (int shape = 0; shape < 4; ++shape) {
        for (int sort = 0; sort < 4; ++sort) {
            auto* run = benchmark::RegisterBenchmark("Sort", Sort)->Args({shape, sort})->Unit(benchmark::kMicrosecond);
            if (IsQuadratic(shape, sort)) run->Iterations(1);
        }
    }
}

WeightedArray<int> Weights() {
    WeightedArray<int> array;
    const float weights[] = {5.0f, 1.0f, 0.0f, 3.0f, 8.0f, 2.0f, 0.5f, 4.0f};
    for (int i = 0; i < 8; ++i) array.AddItem(i, weights[i]);
    return array;
}

// One draw per iteration: the time column is the time per draw.
void Report(benchmark::State& state, long allocationsBefore) {
    double allocations = static_cast<double>(CountingNew::Count() - allocationsBefore);
    state.counters["allocs_per_draw"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

void WeightedDraw(benchmark::State& state) {
    const WeightedArray<int> array = Weights();
    long before = CountingNew::Count();
    for (auto _ : state) benchmark::DoNotOptimize(array.GetRandomItem());
    Report(state, before);
}

void StdDiscreteDistributionDraw(benchmark::State& state) {
    std::mt19937 engine(1);
    std::discrete_distribution<int> distribution({5.0, 1.0, 0.0, 3.0, 8.0, 2.0, 0.5, 4.0});
    long before = CountingNew::Count();
    for (auto _ : state) benchmark::DoNotOptimize(distribution(engine));
    Report(state, before);
}

BENCHMARK(WeightedDraw)->Unit(benchmark::kNanosecond);
BENCHMARK(StdDiscreteDistributionDraw)->Unit(benchmark::kNanosecond);

// The console output, then one row per order: each sort's time and the ratios to the standard
// sorts.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.report_label.empty()) continue;
            _times[run.report_label] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n100 000 ints, time in us; ratios are this sort's time over the standard sort's\n");
        std::printf("%-18s %12s %12s %12s %12s %10s %10s %10s %10s\n", "order", "insertion", "quick", "std::sort",
                    "stable_sort", "quick/s", "quick/ss", "insert/s", "insert/ss");
        for (const char* shape : Shapes) {
            double insertion = Time(shape, 0), quick = Time(shape, 1), sort = Time(shape, 2), stable = Time(shape, 3);
            std::printf("%-18s %12.1f %12.1f %12.1f %12.1f %10.2f %10.2f %10.1f %10.1f\n", shape, insertion, quick,
                        sort, stable, quick / sort, quick / stable, insertion / sort, insertion / stable);
        }
    }

private:
    double Time(const char* shape, int sort) const {
        auto found = _times.find(std::string(shape) + " " + Sorts[sort]);
        return found == _times.end() ? 0.0 : found->second;
    }

    std::map<std::string, double> _times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RegisterSorts();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
