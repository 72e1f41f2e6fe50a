// The logging call as a caller sees it, and the whole line pipeline (time stamp, formatting,
// queueing, trim) beside the same lines written with fprintf to a file.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "TemporaryFolder.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/logging/LogFileHandler.h"
#include "platform/app/Engine.h"
#include "platform/task/ThreadPool.h"

namespace {

using Kivo::Core::Logging::KivoLogger;
using Kivo::Core::Logging::LogFileHandler;

constexpr const char* Message = "Level started: 12 items to find, 3 hints left";
constexpr const char* Domain = "GameSession";
constexpr int Batch = 1000;

std::filesystem::path dataFolder;

// Lets the background consumer catch up, so one run's backlog does not burden the next.
void Settle() { Platform::ThreadPool::Shared().WaitIdle(120.0); }

void BM_InfoCall(benchmark::State& state) {
    for (auto _ : state) KivoLogger::Info(Message, nullptr, std::nullopt, Domain);
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0) Settle();
}
BENCHMARK(BM_InfoCall)->Threads(1)->Threads(4)->UseRealTime();

// Hand-in, then wait until every line is stamped, formatted and queued.
void BM_LinesFormattedAndQueued(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < Batch; ++i) KivoLogger::Info(Message, nullptr, std::nullopt, Domain);
        Settle();
    }
    state.SetItemsProcessed(state.iterations() * Batch);
}
BENCHMARK(BM_LinesFormattedAndQueued)->UseRealTime();

// The obvious way: stamp and print each line straight into a file.
void BM_FprintfToFile(benchmark::State& state) {
    std::FILE* file = std::fopen((dataFolder / "fprintf.log").c_str(), "w");
    if (!file) {
        state.SkipWithError("cannot open the fprintf file");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < Batch; ++i) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::tm utc{};
            gmtime_r(&now.tv_sec, &utc);
            std::fprintf(file, "%04d-%02d-%02d %02d:%02d:%02d.%03ldZ\t[Log] [Kivo] [%s] %s\n", utc.tm_year + 1900,
                         utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, now.tv_nsec / 1000000,
                         Domain, Message);
        }
        std::fflush(file);
    }
    std::fclose(file);
    state.SetItemsProcessed(state.iterations() * Batch);
}
BENCHMARK(BM_FprintfToFile)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    TemporaryFolder folder("logging-bench");
    dataFolder = folder.Path();
    int status = 0;
    {
        Platform::EngineOptions options;
        options.persistentDataPath = dataFolder / "data";
        Platform::Engine engine(options);
        LogFileHandler::Instance();
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
            status = 1;
        } else {
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
        }
        Settle();
    }
    return status;
}
