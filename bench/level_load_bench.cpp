// The level load of a bundle level already on the device, from the call of
// LevelOperations::TryLoadCurrentLevelAsync to the session built (the game started up to its main
// menu, the bundle not yet open, the previous session gone), beside the floor of that work: opening
// the same bundle file and decoding its PNG pictures, nothing else.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "GameBenchSupport.h"
#include "RatioReporter.h"
#include "game/assetbundles/AssetBundleAdmin.h"
#include "game/assetbundles/BundleLoader.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/LevelOperations.h"
#include "platform/render/DecodedImage.h"
#include "platform/render/PngCodec.h"
#include "platform/resources/AssetBundle.h"
#include "platform/task/ThreadPool.h"

namespace {

namespace fs = std::filesystem;
using ZuvodoRazidav::AssetBundles::AssetBundleAdmin;
using ZuvodoRazidav::AssetBundles::BundleLoader;
using ZuvodoRazidav::InGame::Session::GameSessionAdmin;
using ZuvodoRazidav::InGame::Session::LevelOperations;

// Level 4 of the generated content: the first bundle level.
constexpr const char* LevelId = "level04";
constexpr int LevelIndex = 3;

fs::path DeviceBundle() {
    const fs::path target = AssetBundleAdmin::GetPersistentBundleFilePath(LevelId, 1);
    if (!fs::exists(target)) {
        fs::create_directories(target.parent_path());
        fs::copy_file(fs::path(SPYGLADE_CONTENT_DIR) / "server/bundles_v2/prod/levels/level04_v1/android/level04_v1.bundle",
                      target);
    }
    return target;
}

void LoadBundleLevel(benchmark::State& state) {
    GameBench game("level_load_bench");
    game.Data().CurrentLevel.SetValue(LevelIndex);
    DeviceBundle();
    for (auto _ : state) {
        state.PauseTiming();
        GameSessionAdmin::TryDestroyActiveGameSession();
        BundleLoader::ResetForTests();
        game.Data().CurrentLevelSave.SetValue(nullptr);
        Platform::ThreadPool::Shared().WaitIdle(10.0);
        state.ResumeTiming();
        Platform::Task<> load = LevelOperations::TryLoadCurrentLevelAsync();
        while (!load.IsCompleted()) game.Frames(1);
        if (!GameSessionAdmin::ActiveGameSession()) {
            state.SkipWithError("no session was built");
            break;
        }
    }
}

void OpenBundleAndDecodePngs(benchmark::State& state) {
    GameBench game("level_load_bench_floor");
    const fs::path bundlePath = DeviceBundle();
    for (auto _ : state) {
        std::string error;
        auto bundle = Platform::AssetBundle::LoadFromFile(bundlePath, &error);
        if (!bundle) {
            state.SkipWithError(error.c_str());
            break;
        }
        for (const std::string& name : bundle->GetAllAssetNames()) {
            if (!name.ends_with(".png")) continue;
            const std::optional<std::string> bytes = bundle->LoadBytes(name);
            Platform::DecodedImage image;
            Platform::PngCodec::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), image);
            benchmark::DoNotOptimize(image);
        }
        bundle->Unload();
    }
}

BENCHMARK(LoadBundleLevel)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(OpenBundleAndDecodePngs)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) { return RatioReporter::Main(argc, argv, {{"LoadBundleLevel", "OpenBundleAndDecodePngs"}}); }
