#pragma once
// The console report of Google Benchmark, followed by the ratios a benchmark program asks for:
// the real time per iteration of one benchmark over another's (named by function and arguments), so a figure reads against its baseline.
//
//   int main(int argc, char** argv) {
//       return RatioReporter::Main(argc, argv, {{"BM_Ours", "BM_Baseline"}});
//   }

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

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) _times[NameOf(run)] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [name, baseline] : _pairs) {
            auto ours = _times.find(name);
            auto base = _times.find(baseline);
            if (ours == _times.end() || base == _times.end() || base->second <= 0) continue;
            std::printf("ratio %s / %s = %.2f\n", name.c_str(), baseline.c_str(), ours->second / base->second);
        }
    }

    static int Main(int argc, char** argv, std::vector<Pair> pairs) {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
        RatioReporter reporter(std::move(pairs));
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        return 0;
    }

private:
    // The function and its arguments ("BM_Tick/64000"), without the timing suffixes.
    static std::string NameOf(const Run& run) {
        const auto& name = run.run_name;
        return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
    }

    std::vector<Pair> _pairs;
    std::map<std::string, double> _times;
};
