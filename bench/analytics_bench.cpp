// The SDK's analytics event path beside the plain way of doing the same work, at the release log
// level, with the analytics vendor ready:
// - an event with four parameters through the facade (sampling over 20 patterns, the last of which
//   matches, three attached user properties with values, the conversion for the vendor) beside
//   handing the same converted parameters (the four and the three "UP_" ones) to the vendor
//   directly; the goal: within 2 times. Both write the vendor's call-log line, which the baseline
//   pays as well. allocs_per_iter shows what the facade adds: the converted parameters' texts, no
//   log line;
// - EventRate::CheckMatch of the event's name against the 20 patterns beside std::regex_match of
//   the equivalent precompiled expressions.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"
#include "platform/app/Debug.h"
#include "platform/vendors/analytics/AnalyticsVendor.h"
#include "sdk/core/Log.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/gamedata/internal/BaseRemoteConfigManager.h"
#include "sdk/gamedata/internal/EventRate.h"

namespace {

using Platform::Vendors::AnalyticsVendor;
using Velmo::Ostrel::Core::Log;
using Velmo::Ostrel::Core::LogLevel;
using Velmo::Ostrel::GameData::Analytics;
using Velmo::Ostrel::GameData::EventParam;
using Velmo::Ostrel::GameData::Internal::BaseRemoteConfigManager;
using Velmo::Ostrel::GameData::Internal::EventRate;

constexpr const char* EventName = "level_start";
constexpr const char* Properties[] = {"user_group", "currentLevel", "active_store"};

// Nineteen patterns that miss the event's name in different ways, then one that matches it.
const std::vector<std::string>& Patterns() {
    static const std::vector<std::string> patterns = {
        "ad_*",       "*_shown",    "iap_*_done", "inter_*",   "rewarded_*", "*_clicked", "banner*",
        "bundle_*",   "*_loaded",   "user_*_set", "*_attempt", "session_*",  "*_request", "tcf_*",
        "level*_end", "*_advanced", "game_*",     "level_*_x", "daily_*",    "level_*",
    };
    return patterns;
}

// The same tests as regular expressions: "*" is any run of characters, the rest literal.
std::vector<std::regex> Expressions() {
    std::vector<std::regex> expressions;
    for (const std::string& pattern : Patterns()) {
        std::string expression;
        for (const char c : pattern) expression += c == '*' ? std::string(".*") : std::string(1, c);
        expressions.emplace_back(expression);
    }
    return expressions;
}

std::string RemoteDefaults() {
    std::string rates = "{";
    for (std::size_t i = 0; i < Patterns().size(); ++i) {
        if (i > 0) rates += ",";
        rates += "\"" + Patterns()[i] + "\":" + (i + 1 == Patterns().size() ? "100" : "0");
    }
    rates += ",\"default\":0}";
    std::string configs = "{";
    for (const char* property : Properties) {
        if (configs.size() > 1) configs += ",";
        configs += "\"" + std::string(property) + "\":{\"isProperty\":false,\"targetEvents\":[\"level_*\"]}";
    }
    configs += "}";
    const std::string separator(BaseRemoteConfigManager::KEY_VALUE_SEPARATOR);
    return "OST_event_sample_rate" + separator + rates + "\nOST_user_property_configs" + separator + configs;
}

const std::vector<EventParam>& Parameters() {
    static const std::vector<EventParam> parameters{EventParam("mode", std::string("normal")), EventParam("id", 12),
                                                    EventParam("dur", 31.5f),
                                                    EventParam("level_id", std::string("level_twelve"))};
    return parameters;
}

void BM_Facade_LogEvent(benchmark::State& state) {
    MeasureWithAllocations(state, [] { Analytics::LogEvent(EventName, Parameters()); });
}

void BM_Vendor_LogEvent(benchmark::State& state) {
    const std::vector<AnalyticsVendor::Parameter> converted{{"mode", std::string("normal")},
                                                            {"id", std::int64_t{12}},
                                                            {"dur", 31.5},
                                                            {"level_id", std::string("level_twelve")},
                                                            {"UP_user_group", std::string("42")},
                                                            {"UP_currentLevel", std::string("12")},
                                                            {"UP_active_store", std::string("PlayStore")}};
    MeasureWithAllocations(state, [&] { AnalyticsVendor::Instance().LogEvent(EventName, converted); });
}
BENCHMARK(BM_Facade_LogEvent);
BENCHMARK(BM_Vendor_LogEvent);

void BM_CheckMatch_20Patterns(benchmark::State& state) {
    const std::string name = EventName;
    MeasureWithAllocations(state, [&] {
        for (const std::string& pattern : Patterns()) benchmark::DoNotOptimize(EventRate::CheckMatch(name, pattern));
    });
}

void BM_RegexMatch_20Patterns(benchmark::State& state) {
    const std::string name = EventName;
    const std::vector<std::regex> expressions = Expressions();
    MeasureWithAllocations(state, [&] {
        for (const std::regex& expression : expressions) benchmark::DoNotOptimize(std::regex_match(name, expression));
    });
}
BENCHMARK(BM_CheckMatch_20Patterns);
BENCHMARK(BM_RegexMatch_20Patterns);

// The facade and the regular expressions must agree with what the benchmark claims to measure.
bool Checked() {
    const std::vector<std::regex> expressions = Expressions();
    for (std::size_t i = 0; i < Patterns().size(); ++i) {
        const bool expected = i + 1 == Patterns().size();
        if (EventRate::CheckMatch(EventName, Patterns()[i]) != expected ||
            std::regex_match(std::string(EventName), expressions[i]) != expected) {
            std::fprintf(stderr, "pattern %s does not test as meant\n", Patterns()[i].c_str());
            return false;
        }
    }
    if (!EventRate::CheckFirebaseEvent(EventName, &Parameters()) || EventRate::CheckFirebaseEvent("other", nullptr)) {
        std::fprintf(stderr, "the sampling rates are not in place\n");
        return false;
    }
    for (const char* property : Properties)
        if (!Analytics::GetUserProperty(property)) {
            std::fprintf(stderr, "the property %s has no value\n", property);
            return false;
        }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    BenchEngine engine("analytics-bench", [](Platform::EngineOptions& options, const std::filesystem::path& folder) {
        const std::filesystem::path resources = folder / "readonly" / "Resources";
        options.readOnlyDataPath = folder / "readonly";
        std::filesystem::create_directories(resources);
        for (const char* name : {"OstrelData.json", "ResourceData.json", "InternalLocalizationEnglish.json", "DeveloperData.json"})
            std::filesystem::copy_file(std::filesystem::path(SPYGLADE_ASSETS_DIR) / "Resources" / name,
                                       resources / name);
        std::ofstream(resources / "OstrelRemoteDefaults.txt", std::ios::binary) << RemoteDefaults();
    });
    Velmo::Ostrel::GameData::RemoteConfigManager::EarlyInit();
    Analytics::Init();
    EventRate::Init();
    engine.Engine().RunFrames(3, 1.0 / 60);  // the vendor's answer, the replay, the first fetch
    Analytics::SetUserProperty("user_group", "42");
    Analytics::SetUserProperty("currentLevel", "12");
    Analytics::SetUserProperty("active_store", "PlayStore");
    Log::SetLogRate(LogLevel::Suppress);
    if (!Checked()) return 1;
    return RatioReporter::Main(
        argc, argv,
        {{"BM_Facade_LogEvent", "BM_Vendor_LogEvent"}, {"BM_CheckMatch_20Patterns", "BM_RegexMatch_20Patterns"}});
}
