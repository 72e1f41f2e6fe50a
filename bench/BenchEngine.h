#pragma once
// An engine for a benchmark program, over a data folder of its own that is removed afterwards,
// and the usual run of the benchmarks. configure may change the engine's options; it gets the
// program's folder, where it may put files of its own.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "TemporaryFolder.h"
#include "platform/app/Engine.h"

class BenchEngine {
public:
    using Configure = std::function<void(Platform::EngineOptions&, const std::filesystem::path& folder)>;

    explicit BenchEngine(const std::string& name, const Configure& configure = {}) : _folder(name) {
        Platform::EngineOptions options;
        options.persistentDataPath = _folder.Path() / "data";
        if (configure) configure(options, _folder.Path());
        _engine = std::make_unique<Platform::Engine>(options);
    }
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;

    Platform::Engine& Engine() { return *_engine; }

    // The program's benchmarks with the console report; 1 for arguments it does not know.
    static int RunBenchmarks(int argc, char** argv) {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }

private:
    // Declared first: the engine goes before its folder.
    TemporaryFolder _folder;
    std::unique_ptr<Platform::Engine> _engine;
};
