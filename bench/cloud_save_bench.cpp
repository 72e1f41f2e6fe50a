// Cloud save beside the plain way of doing the same work:
// - a sync with nothing changed (the 22 tracked keys of the shipped settings: the SDK's 20 and the
//   game's level and coins, each stored and equal to the cloud picture) beside reading the same
//   22 preferences directly; the goal: within 3 times;
// - merging a 100-entry cloud copy (the 22 tracked keys at the device's values, 78 entries the
//   device does not track) beside OstrelJson::Deserialize of its text; the merge parses the text
//   too, as a fetch does; the goal: within 2 times.
// TMPDIR=/dev/shm keeps the program's data folder in memory, so that a shared disk's waits do not
// swamp the code's own cost.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"
#include "platform/app/Debug.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/cloud/CloudPrefsConfig.h"
#include "sdk/cloud/UserDataSynchronizer.h"
#include "sdk/core/Log.h"
#include "sdk/tools/OstrelJson.h"

namespace {

using Platform::PlayerPrefs;
using Velmo::Ostrel::Tools::JsonDictionary;
using Velmo::Ostrel::Tools::OstrelJson;
using namespace Velmo::Ostrel::Tools::Cloud;

struct Tracked {
    std::string key;
    DataType type;
};
std::vector<Tracked> tracked;
std::string cloudText;

void StoreTrackedValues() {
    for (const auto& [key, config] : UserDataSynchronizer::Instance().TrackedKeyConfigs()) {
        tracked.push_back({key, config.dataType});
        switch (config.dataType) {
            case DataType::String: PlayerPrefs::SetString(key, "value of " + key); break;
            case DataType::Int: PlayerPrefs::SetInt(key, 42); break;
            case DataType::Float: PlayerPrefs::SetFloat(key, 0.25f); break;
        }
    }
}

// The tracked keys at the device's values and the data version, then untracked entries up to 100.
std::string CloudCopy() {
    JsonDictionary copy;
    for (const Tracked& entry : tracked) {
        switch (entry.type) {
            case DataType::String: copy.Set(entry.key, Velmo::Ostrel::Tools::JsonObject("value of " + entry.key)); break;
            case DataType::Int: copy.Set(entry.key, Velmo::Ostrel::Tools::JsonObject(42)); break;
            case DataType::Float: copy.Set(entry.key, Velmo::Ostrel::Tools::JsonObject(0.25)); break;
        }
    }
    UserDataSynchronizer::Instance().InjectDataVersion(copy);
    for (int i = 0; copy.Count() < 100; ++i)
        copy.Set("OSTPD.OtherGame/entry" + std::to_string(i), Velmo::Ostrel::Tools::JsonObject(i));
    return OstrelJson::Serialize(copy);
}

void BM_SyncNothingChanged(benchmark::State& state) {
    MeasureWithAllocations(state, [] { UserDataSynchronizer::SyncUserData(false); });
}

void BM_RawPrefs_ReadTheTrackedKeys(benchmark::State& state) {
    MeasureWithAllocations(state, [] {
        for (const Tracked& entry : tracked) {
            switch (entry.type) {
                case DataType::String: benchmark::DoNotOptimize(PlayerPrefs::GetString(entry.key, "")); break;
                case DataType::Int: benchmark::DoNotOptimize(PlayerPrefs::GetInt(entry.key, 0)); break;
                case DataType::Float: benchmark::DoNotOptimize(PlayerPrefs::GetFloat(entry.key, 0)); break;
            }
        }
    });
}
BENCHMARK(BM_SyncNothingChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawPrefs_ReadTheTrackedKeys)->Unit(benchmark::kMicrosecond);

void BM_MergeCloudCopy100(benchmark::State& state) {
    BaseUserDataSynchronizer& synchronizer = UserDataSynchronizer::Instance();
    bool unchanged = true;
    MeasureWithAllocations(state, [&] {
        JsonDictionary changes;
        synchronizer.SetUserPrefs(OstrelJson::Deserialize(cloudText).DictValue(), changes);
        unchanged = unchanged && changes.IsEmpty();
    });
    if (!unchanged) state.SkipWithError("the merge wrote values");
}

void BM_Deserialize_CloudCopy100(benchmark::State& state) {
    MeasureWithAllocations(state, [] { benchmark::DoNotOptimize(OstrelJson::Deserialize(cloudText)); });
}
BENCHMARK(BM_MergeCloudCopy100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Deserialize_CloudCopy100)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    // The shipped settings asset: the game's tracked keys beside the SDK's.
    BenchEngine bench("cloud-save-bench", [](Platform::EngineOptions& options, const std::filesystem::path&) {
        options.readOnlyDataPath = SPYGLADE_ASSETS_DIR;
    });
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Suppress);
    Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict["OST_user_data_config"] = R"({"dbActive": true})";
    BaseUserDataSynchronizer& synchronizer = UserDataSynchronizer::Instance();
    synchronizer.SetRemoteConfig();
    synchronizer.PrepareDataEntryRules(CloudPrefsConfig::Instance());
    StoreTrackedValues();
    cloudText = CloudCopy();
    // The cloud picture: what the device holds, so a sync finds nothing to send.
    JsonDictionary changes;
    synchronizer.SetUserPrefs(OstrelJson::Deserialize(cloudText).DictValue(), changes);
    return RatioReporter::Main(argc, argv,
                               {{"BM_SyncNothingChanged", "BM_RawPrefs_ReadTheTrackedKeys"},
                                {"BM_MergeCloudCopy100", "BM_Deserialize_CloudCopy100"}});
}
