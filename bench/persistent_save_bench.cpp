// The cost of saving disk values: what a focus loss costs the main thread (the hand-off of 40
// dirty values to the writers), and the save writer's throughput beside a plain write-and-rename
// loop over the same files, with and without the syncs.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchEngine.h"
#include "RatioReporter.h"
#include "TemporaryFolder.h"
#include "kivo/KivoEntryPoints.h"
#include "kivo/core/tools/persistentdata/Persistent.h"
#include "kivo/core/tools/persistentdata/containers/SaveFiles.h"
#include "kivo/core/tools/persistentdata/storage/PersistentStorageAdmin.h"
#include "platform/app/Engine.h"
#include "platform/task/ThreadPool.h"

namespace {

using namespace Kivo::Core::Tools::PersistentData;
using Containers::SaveFiles;

constexpr int ValueCount = 40;
const std::string Text(2048, 'x');

// One engine and one set of values for the whole program: the log file handler keeps the first
// engine's data folder for the process's life, and a benchmark runs its function several times.
struct EngineWithValues {
    BenchEngine bench{"spyglade-bench"};
    std::vector<std::unique_ptr<Persistent<std::string>>> values;
    // Counts every change, so each one differs from what was saved before.
    long generation = 0;

    static EngineWithValues& Shared() {
        static EngineWithValues setup;
        return setup;
    }

    // Lets the writers finish and their saves end on the main thread.
    void Settle() {
        for (int frame = 0; frame < 3; ++frame) {
            Platform::ThreadPool::Shared().WaitIdle(30.0);
            bench.Engine().RunFrame(1.0 / 60.0);
        }
    }

private:
    EngineWithValues() {
        Kivo::RegisterEntryPoints();
        bench.Engine().Start();
        for (int i = 0; i < ValueCount; ++i)
            values.push_back(std::make_unique<Persistent<std::string>>("bench_value_" + std::to_string(i), "",
                                                                       PersistentStorageMode::Disk));
    }
};

// Times handOff with 40 freshly changed values, letting their saves end between iterations.
template <typename HandOff>
void TimeHandOff(benchmark::State& state, HandOff handOff) {
    EngineWithValues& setup = EngineWithValues::Shared();
    for (auto _ : state) {
        state.PauseTiming();
        ++setup.generation;
        for (auto& value : setup.values) value->SetValue(Text + std::to_string(setup.generation));
        state.ResumeTiming();
        handOff(setup.bench.Engine());
        state.PauseTiming();
        setup.Settle();
        setup.bench.Engine().SetFocus(true);
        state.ResumeTiming();
    }
}

void BM_FocusLossHandOff(benchmark::State& state) {
    TimeHandOff(state, [](Platform::Engine& engine) { engine.SetFocus(false); });
}
BENCHMARK(BM_FocusLossHandOff)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The save pass alone, without the other listeners of the focus loss (the log file's save).
void BM_SavePassHandOff(benchmark::State& state) {
    TimeHandOff(state, [](Platform::Engine&) { Storage::PersistentStorageAdmin::SaveAllDirty().Forget(); });
}
BENCHMARK(BM_SavePassHandOff)->Unit(benchmark::kMicrosecond)->UseRealTime();

struct Files {
    TemporaryFolder folder{"spyglade-bench"};
    std::vector<std::string> paths;
    Files() {
        std::filesystem::create_directories(folder.Path() / "kivo_save");
        for (int i = 0; i < ValueCount; ++i)
            paths.push_back((folder.Path() / "kivo_save" / ("value_" + std::to_string(i) + ".sav")).string());
    }
};

void BM_SaveWriter(benchmark::State& state) {
    Files files;
    for (auto _ : state)
        for (const auto& path : files.paths)
            SaveFiles::WriteSaveFiles(path, SaveFiles::TempPath(path), SaveFiles::BackupPath(path), Text);
    state.SetBytesProcessed(state.iterations() * ValueCount * static_cast<long>(Text.size()));
}
BENCHMARK(BM_SaveWriter)->Unit(benchmark::kMillisecond)->UseRealTime();

void WriteFile(const std::string& path, bool sync) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || write(fd, Text.data(), Text.size()) != static_cast<ssize_t>(Text.size())) std::abort();
    if (sync) fsync(fd);
    close(fd);
}

void SyncFolder(const std::filesystem::path& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    fsync(fd);
    close(fd);
}

void PlainWriteAndRename(benchmark::State& state, bool sync) {
    Files files;
    for (auto _ : state)
        for (const auto& path : files.paths) {
            WriteFile(path + ".tmp", sync);
            std::filesystem::rename(path + ".tmp", path);
            if (sync) SyncFolder(std::filesystem::path(path).parent_path());
        }
    state.SetBytesProcessed(state.iterations() * ValueCount * static_cast<long>(Text.size()));
}

void BM_PlainWriteRenameSynced(benchmark::State& state) { PlainWriteAndRename(state, true); }
void BM_PlainWriteRename(benchmark::State& state) { PlainWriteAndRename(state, false); }
BENCHMARK(BM_PlainWriteRenameSynced)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteRename)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv,
                               {{"BM_SaveWriter", "BM_PlainWriteRenameSynced"}, {"BM_SaveWriter", "BM_PlainWriteRename"}});
}
