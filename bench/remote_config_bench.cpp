// Remote-configuration lookups beside the plain way of doing the same work, at the release log
// level, with 60 cached values, 60 defaults and a few admin overrides:
// - GetStringValue of a key found in the cache, of one found only in the defaults and of one
//   found as an override, each beside one std::unordered_map<std::string, std::string>::find of
//   the same key (the goal: the cached lookup within 10 times the find). allocs_per_iter shows that
//   a lookup allocates only the text it returns (the values are longer than the short-string
//   buffer), so no warning text is built either;
// - GetJsonClass of a 2 KB cached value beside OstrelJson::Deserialize of the same text into the
//   same record type.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/core/Log.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/tools/JsonSerializable.h"
#include "sdk/tools/OstrelJson.h"

namespace {

using Velmo::Ostrel::Core::Log;
using Velmo::Ostrel::Core::LogLevel;
using Velmo::Ostrel::GameData::RemoteConfigManager;
using Velmo::Ostrel::GameData::Internal::BaseRemoteConfigManager;
using Velmo::Ostrel::Tools::OstrelJson;

// Times remote-configuration lookups against bare map finds and a bare JSON parse. The main
// function prepares the three sources first: a defaults file written while the engine is
// configured, a cached text in the player preferences, and overrides put straight into the admin
// panel's dictionary. The benchmarks then read them by fixed keys, while Baseline holds the same
// string texts in one map for the plain finds. The keys, the record builders and the map must
// therefore agree on prefixes and index ranges.
constexpr int Calls = 100000;
// Indices run from 0 to 59, so the numbers in CachedKey (31) and DefaultKey (42) must stay below
// this count.
constexpr int Entries = 60;
constexpr std::string_view CachedKey = "OST_cached_setting_31";
constexpr std::string_view DefaultKey = "OST_default_setting_42";
// Must name an index that the loop in main writes, which is 0 to 3.
constexpr std::string_view OverrideKey = "OST_override_setting_2";
constexpr std::string_view JsonKey = "OST_mediation_rules";

struct Rule {
    std::string network;
    int minLevel = 0;
    int maxLevel = 0;
    float multiplier = 1;
    std::vector<int> days;
    bool operator==(const Rule&) const = default;
    // The quoted names are the keys JsonValue writes, so a change to one needs the same change in
    // the other.
    OSTREL_JSON_RECORD(Rule) {
        record.Field("network", &Rule::network);
        record.Field("min_level", &Rule::minLevel);
        record.Field("max_level", &Rule::maxLevel);
        record.Field("multiplier", &Rule::multiplier);
        record.Field("days", &Rule::days);
    }
};

struct Rules {
    std::string version;
    std::vector<Rule> rules;
    bool operator==(const Rules&) const = default;
    OSTREL_JSON_RECORD(Rules) {
        record.Field("version", &Rules::version);
        record.Field("rules", &Rules::rules);
    }
};

// Value("cached", 31) gives "cached value number 31 of the remote configuration", 50 characters,
// so returning a copy needs a heap allocation.
std::string Value(std::string_view kind, int index) {
    return std::string(kind) + " value number " + std::to_string(index) + " of the remote configuration";
}

std::string Records(std::string_view prefix, std::string_view kind) {
    std::string text;
    for (int i = 0; i < Entries; ++i) {
        // The newline goes between records and not after the last, so a caller that appends
        // another record must add its own, as main does before the JSON one.
        if (!text.empty()) text += '\n';
        text += std::string(prefix) + std::to_string(i) + std::string(BaseRemoteConfigManager::KEY_VALUE_SEPARATOR) +
                Value(kind, i);
    }
    return text;
}

// About 2 KB of rules.
std::string JsonValue() {
    std::string json = R"({"version":"2024.3","rules":[)";
    for (int i = 0; i < 16; ++i) {
        if (i > 0) json += ',';
        // Rule i covers ten levels, so rule 3 runs from 30 to 39. The text holds no line break,
        // which lets the whole JSON value sit in one line of the cached records.
        json += R"({"network":"mediation_)" + std::to_string(i) + R"(","min_level":)" + std::to_string(i * 10) +
                R"(,"max_level":)" + std::to_string(i * 10 + 9) + R"(,"multiplier":1.25,"days":[1,2,3,4,5,6,7]})";
    }
    return json + "]}";
}

std::unordered_map<std::string, std::string>& Baseline() {
    // Built once, on the first call, and shared by the three find benchmarks. It ends with 121
    // entries: 60 cached, 60 defaults and the one override.
    static std::unordered_map<std::string, std::string> map = [] {
        std::unordered_map<std::string, std::string> values;
        for (int i = 0; i < Entries; ++i) {
            values["OST_cached_setting_" + std::to_string(i)] = Value("cached", i);
            values["OST_default_setting_" + std::to_string(i)] = Value("default", i);
        }
        // The index 2 repeats the number in OverrideKey, so that the text equals the one main
        // stores for that override.
        values[std::string(OverrideKey)] = Value("override", 2);
        return values;
    }();
    return map;
}

void GetString(benchmark::State& state, std::string_view key) {
    MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(RemoteConfigManager::GetStringValue(key, "")); });
}

void FindOnce(benchmark::State& state, std::string_view key) {
    // The key string and the map are made ready before measuring, since find takes a std::string
    // and building one per iteration would be charged to the find.
    const std::string text(key);
    auto& map = Baseline();
    MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(map.find(text)); });
}

void BM_Cached_GetStringValue(benchmark::State& state) { GetString(state, CachedKey); }
void BM_Cached_Find(benchmark::State& state) { FindOnce(state, CachedKey); }
void BM_Default_GetStringValue(benchmark::State& state) { GetString(state, DefaultKey); }
void BM_Default_Find(benchmark::State& state) { FindOnce(state, DefaultKey); }
void BM_Override_GetStringValue(benchmark::State& state) { GetString(state, OverrideKey); }
void BM_Override_Find(benchmark::State& state) { FindOnce(state, OverrideKey); }
// A fixed count gives both sides of each pair the same number of iterations instead of letting the
// library choose.
BENCHMARK(BM_Cached_GetStringValue)->Iterations(Calls);
BENCHMARK(BM_Cached_Find)->Iterations(Calls);
BENCHMARK(BM_Default_GetStringValue)->Iterations(Calls);
BENCHMARK(BM_Default_Find)->Iterations(Calls);
BENCHMARK(BM_Override_GetStringValue)->Iterations(Calls);
BENCHMARK(BM_Override_Find)->Iterations(Calls);

void BM_GetJsonClass(benchmark::State& state) {
    // Asks for the same result type as BM_Deserialize, so both sides build the same records from
    // the same text.
    MeasureWithAllocations(
        state, [] { benchmark::DoNotOptimize(RemoteConfigManager::GetJsonClass<std::shared_ptr<Rules>>(JsonKey)); });
}
void BM_Deserialize(benchmark::State& state) {
    const std::string text = JsonValue();
    MeasureWithAllocations(state,
                           [&] { benchmark::DoNotOptimize(OstrelJson::Deserialize<std::shared_ptr<Rules>>(text)); });
}
BENCHMARK(BM_GetJsonClass);
BENCHMARK(BM_Deserialize);

}  // namespace

int main(int argc, char** argv) {
    // The engine is a local of main and so lives until the benchmarks have finished.
    BenchEngine engine(
        "remote-config-bench", [](Platform::EngineOptions& options, const std::filesystem::path& folder) {
            options.readOnlyDataPath = folder / "readonly";
            options.generatedResourcesPath = folder / "generated";
            // The folder has to exist first, because an output stream does not create missing
            // directories.
            std::filesystem::create_directories(folder / "readonly" / "Resources");
            // The stream is a temporary, so the file is flushed and closed by the end of this
            // statement. Binary mode keeps each newline a single byte on every platform.
            std::ofstream(folder / "readonly" / "Resources" / "OstrelRemoteDefaults.txt", std::ios::binary)
                << Records("OST_default_setting_", "default");
        });
    Log::SetLogRate(LogLevel::Suppress);
    const std::string json = JsonValue();
    // Stores 61 records, the 60 cached settings and the JSON value, before EarlyInit runs.
    Platform::PlayerPrefs::SetString(BaseRemoteConfigManager::LAST_FETCHED_KEY,
                                     Records("OST_cached_setting_", "cached") + "\n" + std::string(JsonKey) +
                                         std::string(BaseRemoteConfigManager::KEY_VALUE_SEPARATOR) + json);
    RemoteConfigManager::EarlyInit();
    for (int i = 0; i < 4; ++i)
        Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict["OST_override_setting_" + std::to_string(i)] =
            Value("override", i);
    std::printf("JSON value: %zu bytes\n", json.size());
    // Each pair names the lookup first and its plain counterpart second. Renaming a benchmark
    // function means changing its string here too.
    return RatioReporter::Main(argc, argv,
                               {{"BM_Cached_GetStringValue", "BM_Cached_Find"},
                                {"BM_Default_GetStringValue", "BM_Default_Find"},
                                {"BM_Override_GetStringValue", "BM_Override_Find"},
                                {"BM_GetJsonClass", "BM_Deserialize"}});
}
