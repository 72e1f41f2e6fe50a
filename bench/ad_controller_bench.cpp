// The ad controllers' hot reads beside the plain work they stand for:
// - the interstitial's CanShow with the default modifier (an ad loaded, every gate open, so all
//   ten checks run) beside reading the same gates by hand (no-ads, progress, the remote settings,
//   the level-scaled cooldown, reachability, the vendor's readiness); both at the release log
//   level, where the gate allocates nothing;
// - the eCPM flow's SetLatestData over an 11-entry stored history beside std::from_chars of the
//   same text (the flow also reads its two other stored values and sets the ceiling and floor).

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"
#include "platform/app/Debug.h"
#include "platform/loop/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/vendors/ads/AdsVendor.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/Log.h"
#include "sdk/core/UserData.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/monetization/FlowController.h"
#include "sdk/monetization/FullscreenAdConfig.h"
#include "sdk/monetization/internal/AmazonInterpreterPlaceholder.h"
#include "sdk/monetization/max/MaxInterpreterAndroid.h"
#include "sdk/monetization/max/MaxInterstitialController.h"

namespace {

using Velmo::Ostrel::Monetization::AdAttemptResult;
using Velmo::Ostrel::Monetization::AdType;
using Velmo::Ostrel::Monetization::FlowController;
using Velmo::Ostrel::Monetization::FullscreenAdConfig;
using Velmo::Ostrel::Monetization::Internal::Max::MaxInterstitialController;

// Both sides of the history comparison parse this one text: main stores it in PlayerPrefs for the
// flow, and BM_FromChars_11Entries walks it directly. A change in the number of entries also needs
// main's check for 11 and the benchmark names changed.
constexpr std::string_view History = "12.5,3.25,40,7.125,18,2.5,9.75,31,5.5,22.25,14";

// Borrowed from the unique_ptrs in main, which sets both before the benchmarks run; the bodies
// dereference them without a null check.
MaxInterstitialController* controller = nullptr;
FlowController* flow = nullptr;

void BM_CanShow_DefaultModifier(benchmark::State& state) {
    MeasureWithAllocations(state, [] { benchmark::DoNotOptimize(controller->CanShow(nullptr)); });
}

void BM_Gates_ByHand(benchmark::State& state) {
    using Velmo::Ostrel::Core::UserData;
    using Config = FullscreenAdConfig::InterstitialConfig;
    MeasureWithAllocations(state, [] {
        // The gates are joined with &= and not &&, so each one is evaluated even after an earlier
        // one came out false, and the work per iteration stays the same.
        bool open = !UserData::HasNoAds();
        const int progress = UserData::GetProgress();
        open &= progress >= Config::MinLevel();
        open &= Config::MaxInterPerSession() < 1;
        // With 1000 added, the comparison holds right from startup for a cooldown of up to 1000:
        // at time 5 with a cooldown of 30 it is 1005 >= 30.
        open &= static_cast<float>(Platform::Time::RealtimeSinceStartup()) + 1000 >=
                static_cast<float>(FullscreenAdConfig::InterstitialCooldown(progress));
        open &= progress >= Config::LevelInterval();
        open &= Velmo::Ostrel::Core::ConnectionListener::Reachable();
        open &= Platform::Vendors::AdsVendor::Instance().IsReady(Platform::Vendors::AdsVendor::Format::Interstitial, "");
        benchmark::DoNotOptimize(open);
    });
}
BENCHMARK(BM_CanShow_DefaultModifier);
BENCHMARK(BM_Gates_ByHand);

// A plain loop that sets no allocs_per_iter counter, so the reporter stores -1 for it and prints
// this pair's ratio without allocations.
void BM_SetLatestData_11Entries(benchmark::State& state) {
    for (auto _ : state) flow->SetLatestData();
}

void BM_FromChars_11Entries(benchmark::State& state) {
    for (auto _ : state) {
        double sum = 0;
        std::string_view rest = History;
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            const std::string_view part = rest.substr(0, comma);
            // std::from_chars leaves the value untouched when it fails, so a part that does not
            // parse adds 0 to the sum.
            double value = 0;
            std::from_chars(part.data(), part.data() + part.size(), value);
            sum += value;
            // First round: the comma is at 4, the part is "12.5" and the rest starts at 5. The
            // last part, "14", has no comma; npos + 1 would wrap to 0 and keep the same rest
            // forever, so that case empties the view to end the loop.
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SetLatestData_11Entries);
BENCHMARK(BM_FromChars_11Entries);

}  // namespace

// The setup and both checks come before the benchmark arguments are read, so even a filtered run
// goes through all of them.
int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    // The copies need the Resources folder made first, since copy_file creates no directories; it
    // throws when a source file is missing.
    BenchEngine engine("ad-controller-bench",
                       [](Platform::EngineOptions& options, const std::filesystem::path& folder) {
                           const std::filesystem::path resources = folder / "readonly" / "Resources";
                           options.readOnlyDataPath = folder / "readonly";
                           std::filesystem::create_directories(resources);
                           for (const char* name : {"ResourceData.json", "InternalLocalizationEnglish.json", "DeveloperData.json", "OstrelData.json",
                                                    "OstrelRemoteDefaults.txt"})
                               std::filesystem::copy_file(
                                   std::filesystem::path(SPYGLADE_ASSETS_DIR) / "Resources" / name, resources / name);
                       });
    using namespace Velmo::Ostrel;
    Core::Log::SetLogRate(Core::LogLevel::Suppress);
    GameData::RemoteConfigManager::EarlyInit();
    Platform::Vendors::AdsVendor::Instance().Initialize(nullptr);
    engine.Engine().RunFrames(1, 0.1);
    // Declared after the engine, so it is destroyed before it.
    auto interstitial = std::make_unique<MaxInterstitialController>(
        std::make_shared<Monetization::Internal::Max::MaxInterpreterAndroid>(),
        std::make_shared<Monetization::Internal::AmazonInterpreterPlaceholder>());
    interstitial->Initialize();
    engine.Engine().RunFrames(10, 0.1);  // the first load's fill
    controller = interstitial.get();
    // A closed gate would make the comparison with the hand-read gates meaningless, so the program
    // stops before measuring anything.
    if (controller->CanShow(nullptr) != AdAttemptResult::Success) {
        std::fprintf(stderr, "the interstitial's gate is not open\n");
        return 1;
    }
    // Must come before the flow is made: the size check below reads the history without any call
    // to SetLatestData in between.
    Platform::PlayerPrefs::SetString("OST.FlowFillData.Rewarded", std::string(History));
    auto rewardedFlow = std::make_unique<FlowController>(AdType::Rewarded, FlowController::ValueSetter(),
                                                         FlowController::ValueSetter());
    flow = rewardedFlow.get();
    if (flow->MaxFillData().size() != 11) {
        std::fprintf(stderr, "the stored history did not read\n");
        return 1;
    }
    // Each pair is the measured benchmark, then its baseline: 300 ns over 100 ns prints 3.00. The
    // names must match the registered functions exactly, as a pair with an unknown name is skipped
    // silently.
    return RatioReporter::Main(argc, argv,
                               {{"BM_CanShow_DefaultModifier", "BM_Gates_ByHand"},
                                {"BM_SetLatestData_11Entries", "BM_FromChars_11Entries"}});
}
