// The log viewer's reader: loading and indexing a 100 MB log beside a plain memchr line count over
// the same bytes already in memory, and a page of 40 entries from the middle of it (each page
// parsed for the first time) beside copying those 40 lines as strings.

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"
#include "kivo/core/logging/StreamingLogReader.h"

namespace {

using Kivo::Core::Logging::StreamingLogReader;

constexpr std::size_t FileBytes = 100u * 1024 * 1024;
constexpr int PageLines = 40;
constexpr int Pages = 10000;

std::string logPath;
std::string logBytes;

// Lines as the log file handler writes them, with a stack-trace line now and then.
std::string MakeLog() {
    std::string bytes;
    bytes.reserve(FileBytes + 256);
    for (int i = 0; bytes.size() < FileBytes; ++i) {
        bytes += "2024-05-01 12:34:56.789Z\t[Log] [Kivo] #" + std::to_string(i) + " [GameSession] Item collected: " +
                 std::to_string(i % 97) + "\n";
        if (i % 50 == 0) bytes += "  at ZuvodoRazidav.InGame.Session.GameSession.Collect()\n";
    }
    return bytes;
}

void BM_Initialize(benchmark::State& state) {
    for (auto _ : state) {
        StreamingLogReader reader;
        if (!reader.Initialize(logPath)) state.SkipWithError("the log did not load");
        benchmark::DoNotOptimize(reader.LineCount());
        state.PauseTiming();
        reader.Dispose();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * logBytes.size()));
}
BENCHMARK(BM_Initialize)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemchrLineCount(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t lines = 0;
        const char* at = logBytes.data();
        const char* end = at + logBytes.size();
        while (const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at))) {
            ++lines;
            at = static_cast<const char*>(found) + 1;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * logBytes.size()));
}
BENCHMARK(BM_MemchrLineCount)->Unit(benchmark::kMillisecond)->UseRealTime();

// Loads the shared log into the reader; false (the benchmark skipped) when it does not load.
bool LoadLog(StreamingLogReader& reader, benchmark::State& state) {
    if (reader.Initialize(logPath)) return true;
    state.SkipWithError("the log did not load");
    return false;
}

// The first line of the pages the page cases walk: centred in the log.
int FirstPageLine(const StreamingLogReader& reader) { return reader.LineCount() / 2 - Pages * PageLines / 2; }

void BM_GetLogEntries40(benchmark::State& state) {
    StreamingLogReader reader;
    if (!LoadLog(reader, state)) return;
    const int middle = FirstPageLine(reader);
    int page = 0;
    ScopedAllocationCounter allocations(state);
    for (auto _ : state) {
        std::vector<Kivo::Core::Logging::LogEntry> entries = reader.GetLogEntries(middle + page++ * PageLines, PageLines);
        benchmark::DoNotOptimize(entries.data());
    }
}
BENCHMARK(BM_GetLogEntries40)->Iterations(Pages)->Unit(benchmark::kMicrosecond);

void BM_CopyLines40(benchmark::State& state) {
    StreamingLogReader reader;
    if (!LoadLog(reader, state)) return;
    const int middle = FirstPageLine(reader);
    int page = 0;
    ScopedAllocationCounter allocations(state);
    for (auto _ : state) {
        std::vector<std::string> lines;
        lines.reserve(PageLines);
        for (int i = 0; i < PageLines; ++i) lines.push_back(reader.GetLine(middle + page * PageLines + i));
        ++page;
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_CopyLines40)->Iterations(Pages)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    BenchEngine engine("log-reader-bench", [](Platform::EngineOptions&, const std::filesystem::path& folder) {
        logBytes = MakeLog();
        logPath = (folder / "kivo_logs.log").string();
        std::ofstream(logPath, std::ios::binary) << logBytes;
    });
    return RatioReporter::Main(argc, argv, {{"BM_Initialize", "BM_MemchrLineCount"}, {"BM_GetLogEntries40", "BM_CopyLines40"}});
}
