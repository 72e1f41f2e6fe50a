#pragma once
// The console report of Google Benchmark, followed by the ratios a benchmark program asks for:
// the real time per iteration of one benchmark over its baseline's (benchmarks named by function
// and arguments), with the allocations per iteration of both where they count them in the
// "allocs_per_iter" counter.
//
//   int main(int argc, char** argv) {
//       return RatioReporter::Main(argc, argv, {{"BM_Ours", "BM_Baseline"}});
//   }
//
// or by prefixes: RatioReporter::MainWith(argc, argv, RatioReporter::ByPrefix("Pooled_", "Std_"))
// sets every "Pooled_<case>" against "Std_<case>".

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    using Pair = std::pair<std::string, std::string>;

    explicit RatioReporter(std::vector<Pair> pairs) : _pairs(std::move(pairs)) {}

    static RatioReporter ByPrefix(std::string ours, std::string baseline) {
        RatioReporter reporter({});
        reporter._prefixes = {std::move(ours), std::move(baseline)};
        return reporter;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            auto counter = run.counters.find("allocs_per_iter");
            _results[NameOf(run)] = {run.GetAdjustedRealTime(),
                                     counter == run.counters.end() ? -1.0 : counter->second.value};
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [ours, baseline] : AllPairs()) Print(ours, baseline);
    }

    static int Main(int argc, char** argv, std::vector<Pair> pairs) {
        return MainWith(argc, argv, RatioReporter(std::move(pairs)));
    }
    static int MainWith(int argc, char** argv, RatioReporter reporter) {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        return 0;
    }

private:
    struct Result {
        double time;
        double allocations;  // -1 when not counted
    };

    // The function and its arguments ("BM_Tick/64000"), without the timing suffixes.
    static std::string NameOf(const Run& run) {
        const auto& name = run.run_name;
        return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
    }

    std::vector<Pair> AllPairs() const {
        std::vector<Pair> pairs = _pairs;
        const auto& [ours, baseline] = _prefixes;
        if (ours.empty()) return pairs;
        for (const auto& [name, result] : _results)
            if (name.rfind(ours, 0) == 0) pairs.emplace_back(name, baseline + name.substr(ours.size()));
        return pairs;
    }

    void Print(const std::string& ours, const std::string& baseline) const {
        auto mine = _results.find(ours);
        auto base = _results.find(baseline);
        if (mine == _results.end() || base == _results.end() || base->second.time <= 0) return;
        std::printf("ratio %s / %s = %.2f", ours.c_str(), baseline.c_str(), mine->second.time / base->second.time);
        if (mine->second.allocations >= 0)
            std::printf("  (allocations per iteration %.2f vs %.2f)", mine->second.allocations,
                        base->second.allocations < 0 ? 0.0 : base->second.allocations);
        std::printf("\n");
    }

    std::vector<Pair> _pairs;
    Pair _prefixes;
    std::map<std::string, Result> _results;
};
