// A conditioned remote value and the frame-rate tracker's frame, each beside the plain way of doing
// the same work, at the release log level:
// - GetStringValue of a key whose "_adv" value holds three variants of two conditions each (a user
//   property of this run and the SDK's version; the first two variants fail on their second
//   condition, the third holds), read and tested anew at every call as the lookup does, beside
//   GetStringValue of a key without one; both served by the remote-configuration vendor after its
//   fetch. The ratio is the cost of reading and testing the variants;
// - 10,000 frames of the periodic updater calling FPSTracker::CountFPS, a period closing every
//   sixth frame, beside the same frames calling an empty listener; the goal: within 3 times, and
//   no allocation per frame (allocs_per_iter counts every operator new of the 10,000 frames).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"
#include "platform/app/Debug.h"
#include "platform/vendors/remoteconfig/RemoteConfigVendor.h"
#include "sdk/core/Log.h"
#include "sdk/core/PeriodicUpdater.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/FPSTracker.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/gamedata/internal/BaseRemoteConfigManager.h"

namespace {

using Velmo::Ostrel::Core::Log;
using Velmo::Ostrel::Core::LogLevel;
using Velmo::Ostrel::Core::PauseReason;
using Velmo::Ostrel::Core::PeriodicUpdater;
using Velmo::Ostrel::GameData::Analytics;
using Velmo::Ostrel::GameData::FPSTracker;
using Velmo::Ostrel::GameData::RemoteConfigManager;
using Velmo::Ostrel::GameData::Internal::BaseRemoteConfigManager;

constexpr const char* VariantKey = "OST_variant_setting";
constexpr const char* PlainKey = "OST_plain_setting";
constexpr const char* PlainValue = "the plain value of the remote setting, longer than a short text";
constexpr const char* ChosenValue = "the value of the third variant, longer than a short text";
constexpr int Frames = 10000;

std::string Variants() {
    return R"({"default": "the default of the conditioned setting", "variants": [)"
           R"({"value": "first", "conditions": {"user_group": "a || b", "ostrel_version": "11"}},)"
           R"({"value": "second", "conditions": {"ostrel_version": "9/1", "store_tier": "gold || silver"}},)"
           R"({"value": ")" +
           std::string(ChosenValue) + R"(", "conditions": {"user_group": " d || b ", "ostrel_version": "9/1"}}]})";
}

void BM_Conditioned_GetStringValue(benchmark::State& state) {
    MeasureWithAllocations(state,
                           [] { benchmark::DoNotOptimize(RemoteConfigManager::GetStringValue(VariantKey, "")); });
}
void BM_Plain_GetStringValue(benchmark::State& state) {
    MeasureWithAllocations(state, [] { benchmark::DoNotOptimize(RemoteConfigManager::GetStringValue(PlainKey, "")); });
}
BENCHMARK(BM_Conditioned_GetStringValue);
BENCHMARK(BM_Plain_GetStringValue);

void EmptyListener(float elapsed) { benchmark::DoNotOptimize(elapsed); }

// 10,000 walks of the periodic updater with the listener alone in its table.
void Frames10000(benchmark::State& state, const PeriodicUpdater::UpdateListener& listener) {
    PeriodicUpdater::ResetForTests();
    PeriodicUpdater::AddPeriodicUpdateListener(listener, 0, false, PauseReason::All);
    MeasureWithAllocations(state, [] {
        for (int frame = 0; frame < Frames; ++frame) PeriodicUpdater::PeriodicUpdate();
    });
    PeriodicUpdater::ResetForTests();
}
void BM_CountFPS_10000Frames(benchmark::State& state) {
    Frames10000(state, {"FPSTracker.CountFPS", &FPSTracker::CountFPS});
}
void BM_EmptyListener_10000Frames(benchmark::State& state) { Frames10000(state, {"EmptyListener", &EmptyListener}); }
BENCHMARK(BM_CountFPS_10000Frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyListener_10000Frames)->Unit(benchmark::kMicrosecond);

// The lookups and the frames must be what the benchmark claims to measure.
bool Checked() {
    if (RemoteConfigManager::FetchStatus() != true) {
        std::fprintf(stderr, "the remote-configuration fetch did not succeed\n");
        return false;
    }
    if (RemoteConfigManager::GetStringValue(VariantKey, "") != ChosenValue ||
        RemoteConfigManager::GetStringValue(PlainKey, "") != PlainValue) {
        std::fprintf(stderr, "the lookups do not give the values meant\n");
        return false;
    }
    FPSTracker::ResetForTests();
    for (int frame = 0; frame < 9 + 60; ++frame) FPSTracker::CountFPS(1.0f / 60);
    if (FPSTracker::GetServiceLog().find("\nis stable: True") == std::string::npos || FPSTracker::AverageFPS() < 59) {
        std::fprintf(stderr, "the frames are not counted steady: %s\n", FPSTracker::GetServiceLog().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    BenchEngine engine(
        "remote-variant-bench", [](Platform::EngineOptions& options, const std::filesystem::path& folder) {
            const std::filesystem::path resources = folder / "readonly" / "Resources";
            options.readOnlyDataPath = folder / "readonly";
            std::filesystem::create_directories(resources);
            for (const char* name : {"OstrelData.json", "DeveloperData.json", "InternalLocalizationEnglish.json"})
                std::filesystem::copy_file(std::filesystem::path(SPYGLADE_ASSETS_DIR) / "Resources" / name,
                                           resources / name);
            nlohmann::ordered_json resourceData = nlohmann::ordered_json::parse(
                std::ifstream(std::filesystem::path(SPYGLADE_ASSETS_DIR) / "Resources" / "ResourceData.json"));
            resourceData["OstrelVersion"] = 10;
            resourceData["OstrelEdition"] = 2;
            std::ofstream(resources / "ResourceData.json") << resourceData.dump();
            std::ofstream(resources / "OstrelRemoteDefaults.txt", std::ios::binary)
                << "OST_user_property_configs" << BaseRemoteConfigManager::KEY_VALUE_SEPARATOR
                << R"({"user_group": {}, "store_tier": {}})";
        });
    auto& vendor = Platform::Vendors::RemoteConfigVendor::Instance();
    vendor.SetValue(VariantKey, "a plain value the variants hide");
    vendor.SetValue(std::string(VariantKey) + "_adv", Variants());
    vendor.SetValue(PlainKey, PlainValue);
    RemoteConfigManager::EarlyInit();
    Analytics::Init();
    engine.Engine().RunFrames(6, 1.0 / 60);  // the vendors' answers, the first fetch and its announcement
    Analytics::SetUserProperty("user_group", "b");
    Analytics::SetUserProperty("store_tier", "bronze");
    Log::SetLogRate(LogLevel::Suppress);
    if (!Checked()) return 1;
    return RatioReporter::Main(argc, argv,
                               {{"BM_Conditioned_GetStringValue", "BM_Plain_GetStringValue"},
                                {"BM_CountFPS_10000Frames", "BM_EmptyListener_10000Frames"}});
}
