// The mediations' revenue paths beside the plain way of doing the same work, at the release log
// level, with analytics, attribution and the social SDK started:
// - an interstitial's revenue-paid event of the primary mediation through both handlers its
//   manager registers (the "Ad_Revenue" record and the social ad impression; the analytics ad
//   impression and the attribution record) beside building the same ten "Ad_Revenue" parameters
//   and calling the analytics facade directly (the goal: within 1.5 times), and beside the same
//   four records made by calling their facades directly, which shows what the handlers add: each
//   record is a vendor's call-log line, the most of the cost;
// - the second mediation's GetLoadInfoFromResponse over 50 adapter responses (only the first
//   names an eCPM, so the scan from the end reads them all) beside a plain split on "_" and
//   std::from_chars over the same names, keeping the same facts; the goal: within 2 times.
// allocs_per_iter shows what each allocates: the event's parameters, nothing more.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"
#include "platform/app/Debug.h"
#include "platform/vendors/ads/SecondMediationVendor.h"
#include "sdk/core/Log.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/EventParam.h"
#include "sdk/gamedata/FacebookSDK.h"
#include "sdk/gamedata/GeoLocation.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/gamedata/internal/EventRate.h"
#include "sdk/monetization/admob/AdmobAdManager.h"
#include "sdk/monetization/internal/BaseInterstitialController.h"
#include "sdk/monetization/max/MaxAdManager.h"
#include "sdk/monetization/max/MaxSdkCallbacks.h"

namespace {

using Velmo::Ostrel::GameData::Analytics;
using Velmo::Ostrel::GameData::EventParam;
using Velmo::Ostrel::Monetization::Internal::BaseInterstitialController;
using Velmo::Ostrel::Monetization::Internal::Admob::AdmobAdManager;
using Velmo::Ostrel::Monetization::Internal::Admob::AdmobLoadInfo;
using Velmo::Ostrel::Monetization::Internal::Max::MaxSdkCallbacks;
using Response = Platform::Vendors::SecondMediationVendor::ResponseInfo;

MaxSdkCallbacks::AdInfo PaidInfo() {
    MaxSdkCallbacks::AdInfo info;
    info.AdUnitIdentifier = "inter-unit";
    info.AdFormat = "INTER";
    info.NetworkName = "SimulatedNetwork";
    info.Placement = "game";
    info.CreativeIdentifier = "creative-7";
    info.Revenue = 0.012;
    info.RevenuePrecision = "exact";
    return info;
}

const MaxSdkCallbacks::AdInfo& Info() {
    static const MaxSdkCallbacks::AdInfo info = PaidInfo();
    return info;
}

void BM_RevenuePaid_BothHandlers(benchmark::State& state) {
    MeasureWithAllocations(state, [] {
        MaxSdkCallbacks::Interstitial().Raise(&MaxSdkCallbacks::Listeners::OnAdRevenuePaidEvent,
                                              Info().AdUnitIdentifier, &Info());
    });
}

// The Ad_Revenue event as the handler builds it, straight through the analytics facade.
void LogAdRevenueDirect(const MaxSdkCallbacks::AdInfo& info) {
    std::vector<EventParam> parameters;
    parameters.reserve(10);
    parameters.emplace_back("ad_platform", "Max");
    parameters.emplace_back("ad_source", info.NetworkName);
    parameters.emplace_back("ad_unit_name", info.AdUnitIdentifier);
    parameters.emplace_back("ad_format", "Fullscreen");
    parameters.emplace_back("value", info.Revenue);
    parameters.emplace_back("currency", "USD");
    parameters.emplace_back("precision", info.RevenuePrecision);
    parameters.emplace_back("screen", BaseInterstitialController::ScreenName);
    parameters.emplace_back("reason", BaseInterstitialController::Reason);
    parameters.emplace_back("creative_id", info.CreativeIdentifier);
    Analytics::LogEvent("Ad_Revenue", parameters);
}

void BM_AdRevenue_FacadeDirect(benchmark::State& state) {
    MeasureWithAllocations(state, [] { LogAdRevenueDirect(Info()); });
}
void BM_SameRecords_FacadesDirect(benchmark::State& state) {
    using Velmo::Ostrel::GameData::AppsFlyer;
    using Velmo::Ostrel::GameData::FacebookSDK;
    using Velmo::Ostrel::GameData::GeoLocation;
    MeasureWithAllocations(state, [] {
        const MaxSdkCallbacks::AdInfo& info = Info();
        LogAdRevenueDirect(info);
        FacebookSDK::LogAdImpression(static_cast<float>(info.Revenue));
        Analytics::LogAdImpressionEvent("AppLovin", info.NetworkName, info.AdUnitIdentifier, info.AdFormat,
                                        info.Revenue, "USD");
        AppsFlyer::LogAdRevenue(info.NetworkName, Velmo::Ostrel::Monetization::Mediations::Max, info.Revenue, "USD",
                                {{"Country", GeoLocation::GetLocationData().CountryCode}});
    });
}
BENCHMARK(BM_RevenuePaid_BothHandlers);
BENCHMARK(BM_AdRevenue_FacadeDirect);
BENCHMARK(BM_SameRecords_FacadesDirect);

// 50 adapters: the serving one first, and the only one whose instance name ends in an eCPM.
const Response& FiftyAdapters() {
    static const Response response = [] {
        Response made;
        for (int i = 0; i < 50; ++i)
            made.AdapterResponses.push_back({"SimNet" + std::to_string(i),
                                             i == 0 ? std::string("Source_WF_12.5") : "Net_Bid_b" + std::to_string(i),
                                             "instance-" + std::to_string(i), 40 + i});
        made.LoadedAdapterResponseInfo = made.AdapterResponses.front();
        return made;
    }();
    return response;
}

void BM_GetLoadInfoFromResponse_50(benchmark::State& state) {
    const Response& response = FiftyAdapters();
    MeasureWithAllocations(state, [&response] {
        benchmark::DoNotOptimize(AdmobAdManager::GetLoadInfoFromResponse(&response));
    });
}

void BM_SplitFromChars_50(benchmark::State& state) {
    const Response& response = FiftyAdapters();
    MeasureWithAllocations(state, [&response] {
        AdmobLoadInfo info;
        info.NetworkName = response.LoadedAdapterResponseInfo->AdSourceName;
        info.CreativeId = response.LoadedAdapterResponseInfo->AdSourceInstanceId;
        info.LatencyMillis = response.LoadedAdapterResponseInfo->LatencyMillis;
        for (auto adapter = response.AdapterResponses.rbegin(); adapter != response.AdapterResponses.rend(); ++adapter) {
            const std::string_view name = adapter->AdSourceInstanceName;
            const std::size_t cut = name.rfind('_');
            if (cut == std::string_view::npos) continue;
            double value = 0;
            const std::string_view last = name.substr(cut + 1);
            const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), value);
            if (error != std::errc() || end != last.data() + last.size()) continue;
            info.Revenue = value / 1000.0;
            info.PlacementName = adapter->AdSourceInstanceName;
            break;
        }
        benchmark::DoNotOptimize(info);
    });
}
BENCHMARK(BM_GetLoadInfoFromResponse_50);
BENCHMARK(BM_SplitFromChars_50);

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    BenchEngine engine("mediation-bench", [](Platform::EngineOptions& options, const std::filesystem::path& folder) {
        const std::filesystem::path resources = folder / "readonly" / "Resources";
        options.readOnlyDataPath = folder / "readonly";
        std::filesystem::create_directories(resources);
        for (const char* name : {"ResourceData.json", "InternalLocalizationEnglish.json", "DeveloperData.json", "OstrelData.json", "OstrelRemoteDefaults.txt"})
            std::filesystem::copy_file(std::filesystem::path(SPYGLADE_ASSETS_DIR) / "Resources" / name,
                                       resources / name);
    });
    using namespace Velmo::Ostrel;
    GameData::RemoteConfigManager::EarlyInit();
    Analytics::Init();
    GameData::Internal::EventRate::Init();
    GameData::AppsFlyer::EarlyInit();
    GameData::FacebookSDK::Init();
    engine.Engine().RunFrames(3, 1.0 / 60);  // the vendors' answers and the first fetch
    auto manager = std::make_unique<Monetization::Internal::Max::MaxAdManager>();
    manager->InitializeSDK();
    engine.Engine().RunFrames(2, 1.0 / 60);
    BaseInterstitialController::ScreenName = "Game";
    BaseInterstitialController::Reason = "level_end";
    Core::Log::SetLogRate(Core::LogLevel::Suppress);
    if (AdmobAdManager::GetLoadInfoFromResponse(&FiftyAdapters()).Revenue != 0.0125) {
        std::fprintf(stderr, "the load info's estimate is wrong\n");
        return 1;
    }
    return RatioReporter::Main(argc, argv,
                               {{"BM_RevenuePaid_BothHandlers", "BM_AdRevenue_FacadeDirect"},
                                {"BM_RevenuePaid_BothHandlers", "BM_SameRecords_FacadesDirect"},
                                {"BM_GetLoadInfoFromResponse_50", "BM_SplitFromChars_50"}});
}
