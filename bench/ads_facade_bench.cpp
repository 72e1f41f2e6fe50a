// The ads facade beside its manager called directly:
// - Ads::Interstitial over the five interstitial rules of the admin's sample rule set ("max"
//   primary, "admob" by level, both multi-mediation ad units configured) beside the chosen
//   manager's own Interstitial (both mediations' interstitials loaded; the chosen manager is the
//   one whose interstitial the facade hands out); both at the release log level, and the
//   facade's call
//   allocates nothing. Its cost is that of the one read of the stored progress it makes (the
//   preferences store's query); beside that read plus the manager's call the goal is within 1.5
//   times;
// - Ads::ReloadAdComponents over those lists (banner one rule, interstitial and rewarded five)
//   beside the manager's three loads by hand; the goal: within 1.5 times.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"
#include "platform/app/Debug.h"
#include "platform/task/ThreadPool.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/core/Log.h"
#include "sdk/core/UserData.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/MediationConfig.h"
#include "sdk/tools/OstrelJson.h"

namespace {

using Velmo::Ostrel::Monetization::Ads;
using Velmo::Ostrel::Monetization::Internal::IAdManager;

IAdManager* manager = nullptr;

void BM_Facade_Interstitial(benchmark::State& state) {
    MeasureWithAllocations(state, [] { benchmark::DoNotOptimize(Ads::Interstitial()); });
}

void BM_Manager_Interstitial(benchmark::State& state) {
    MeasureWithAllocations(state, [] { benchmark::DoNotOptimize(manager->Interstitial()); });
}

// What the rules must read of the player at every call: the stored progress.
void BM_ProgressRead_Manager_Interstitial(benchmark::State& state) {
    MeasureWithAllocations(state, [] {
        benchmark::DoNotOptimize(Velmo::Ostrel::Core::UserData::GetProgress());
        benchmark::DoNotOptimize(manager->Interstitial());
    });
}
BENCHMARK(BM_Facade_Interstitial);
BENCHMARK(BM_Manager_Interstitial);
BENCHMARK(BM_ProgressRead_Manager_Interstitial);

void BM_Facade_ReloadAdComponents(benchmark::State& state) {
    MeasureWithAllocations(state, [] { Ads::ReloadAdComponents(); });
}

void BM_Manager_ThreeLoads(benchmark::State& state) {
    MeasureWithAllocations(state, [] {
        manager->LoadBannerComponent();
        manager->LoadInterstitialComponent();
        manager->LoadRewardedComponent();
    });
}
BENCHMARK(BM_Facade_ReloadAdComponents);
BENCHMARK(BM_Manager_ThreeLoads);

// Five interstitial wrappers whose components are the manager's.
bool Checked() {
    if (Ads::InterstitialAdAlternatives().size() != 5 || !Ads::InterstitialMultipleMediation) {
        std::fprintf(stderr, "the sample rules did not make five interstitial wrappers\n");
        return false;
    }
    if (Ads::Interstitial() != manager->Interstitial() || !manager->Interstitial()->IsReady()) {
        std::fprintf(stderr, "the facade does not hand out the manager's ready interstitial\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    BenchEngine engine("ads-facade-bench", [](Platform::EngineOptions& options, const std::filesystem::path& folder) {
        const std::filesystem::path resources = folder / "readonly" / "Resources";
        options.readOnlyDataPath = folder / "readonly";
        std::filesystem::create_directories(resources);
        for (const char* name : {"ResourceData.json", "InternalLocalizationEnglish.json", "DeveloperData.json", "OstrelRemoteDefaults.txt"})
            std::filesystem::copy_file(std::filesystem::path(SPYGLADE_ASSETS_DIR) / "Resources" / name,
                                       resources / name);
        nlohmann::ordered_json data = nlohmann::ordered_json::parse(
            std::ifstream(std::filesystem::path(SPYGLADE_ASSETS_DIR) / "Resources" / "OstrelData.json"));
        data["ApplovinAndroidInterstitialMultiMediationAdUnitId"] = "bench-max-multi";
        data["AdMobAndroidInterstitialMultiMediationAdUnitId"] = "bench-admob-multi";
        std::ofstream(resources / "OstrelData.json") << data.dump(2);
    });
    using namespace Velmo::Ostrel;
    Admin::RemoteConfigPanel::ModifiedParametersDict[Monetization::MediationConfig::RC_KEY] =
        Tools::OstrelJson::Serialize(Monetization::MediationConfig::GetSampleMediationConfig("max", "admob"));
    Core::UserData::SetProgress(100);
    Tools::Misc::MainThreadDispatcher::Init();
    Ads::EarlyInit();
    Ads::Init();
    // The SDKs' starts and first fills; the second one answers on the thread pool.
    for (int frame = 0; frame < 12; ++frame) {
        engine.Engine().RunFrames(1, 0.1);
        Platform::ThreadPool::Shared().WaitIdle();
    }
    manager = &Ads::GetAdManager("max");
    if (Ads::Interstitial() != manager->Interstitial()) manager = &Ads::GetAdManager("admob");
    Core::Log::SetLogRate(Core::LogLevel::Suppress);
    if (!Checked()) return 1;
    return RatioReporter::Main(argc, argv,
                               {{"BM_Facade_Interstitial", "BM_Manager_Interstitial"},
                                {"BM_Facade_Interstitial", "BM_ProgressRead_Manager_Interstitial"},
                                {"BM_Facade_ReloadAdComponents", "BM_Manager_ThreeLoads"}});
}
