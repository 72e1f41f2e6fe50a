// The player's status as the SDK keeps it, beside the raw preference reads it consists of:
// - UserData::HasNoAds with no status stored (every part is read: the timed and the permanent
//   no-ads, the timed and the permanent pro) beside the same four PlayerPrefs reads;
// - UserData::GetProgress beside its one PlayerPrefs read;
// (the goal for both: at most 1.5 times the raw reads)
// - an engine frame with InitializeOstrel waiting in its progress step beside the same frame
//   without it; allocs_per_iter shows that the progress step allocates nothing.

#include <benchmark/benchmark.h>

#include <string>

#include "kivo/core/tools/routinerunner/RoutineRunner.h"
#include "kivo/systems/ostrel/OstrelInitializer.h"
#include "platform/app/Debug.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/Initializer.h"

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"

namespace {

using Platform::PlayerPrefs;
using Velmo::Ostrel::Core::UserData;

BenchEngine* bench = nullptr;

void BM_HasNoAds(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(UserData::HasNoAds());
}
BENCHMARK(BM_HasNoAds);

void BM_RawNoAdsReads(benchmark::State& state) {
    for (auto _ : state) {
        bool noAds = !PlayerPrefs::GetString(UserData::TEMP_NO_ADS_KEY, "").empty();
        noAds = noAds || PlayerPrefs::GetInt(UserData::NO_ADS_KEY, 0) == 1234;
        noAds = noAds || !PlayerPrefs::GetString(UserData::TEMP_PRO_KEY, "").empty();
        noAds = noAds || PlayerPrefs::GetInt(UserData::PRO_KEY, 0) == 1234;
        benchmark::DoNotOptimize(noAds);
    }
}
BENCHMARK(BM_RawNoAdsReads);

void BM_GetProgress(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(UserData::GetProgress());
}
BENCHMARK(BM_GetProgress);

void BM_RawProgressRead(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetInt(UserData::PROGRESS_KEY, 0));
}
BENCHMARK(BM_RawProgressRead);

void BM_EngineFrame(benchmark::State& state) {
    MeasureWithAllocations(state, [] { bench->Engine().RunFrame(1.0 / 60.0); });
}
BENCHMARK(BM_EngineFrame);

float progress = 0;

void BM_EngineFrameWithProgressStep(benchmark::State& state) {
    // The loader hold has not started, so the routine steps its progress every frame.
    static Kivo::Systems::Ostrel::OstrelInitializer initializer;
    static const bool started = [] {
        Kivo::Core::Tools::RoutineRunner::RoutineRunner::Run(
            initializer.InitializeOstrel(1e9f, nullptr, [](float p) { progress = p; }));
        return Velmo::Ostrel::Core::Internal::Initializer::LoaderHoldRequired();
    }();
    if (!started) state.SkipWithError("the loader hold is not on");
    MeasureWithAllocations(state, [] { bench->Engine().RunFrame(1.0 / 60.0); });
    benchmark::DoNotOptimize(progress);
    if (progress <= 0) state.SkipWithError("no progress was reported");
}
BENCHMARK(BM_EngineFrameWithProgressStep);

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    BenchEngine engine("user-status-bench");
    bench = &engine;
    engine.Engine().Start();
    return RatioReporter::Main(argc, argv,
                               {{"BM_HasNoAds", "BM_RawNoAdsReads"},
                                {"BM_GetProgress", "BM_RawProgressRead"},
                                {"BM_EngineFrameWithProgressStep", "BM_EngineFrame"}});
}
