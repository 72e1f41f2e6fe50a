// The SDK's JSON library (OstrelJson) beside nlohmann/json and RapidJSON: parsing and compact
// writing of four standard documents the SDK meets (a remote-configuration value of about 2 KB
// and one of about 50 KB with nested objects and arrays, escaped texts and reals; an SDK store
// domain of 200 entries; a cloud data object of 100 entries), then the typed reading and writing
// of a record of 30 members (a nested record, a list, a map) beside nlohmann's from_json and
// to_json of the same struct. The ratios at the end are OstrelJson over nlohmann and over
// RapidJSON, per document and per operation.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "RatioReporter.h"
#include "sdk/tools/OstrelJson.h"

namespace BenchRecords {

using namespace Velmo::Ostrel::Tools;

// The small record used as a nested member of AdSettings. It stays an aggregate, because
// MakeSettings fills it from a braced list by position, so the order of these four members matters
// there.
struct Placement {
    std::string name;
    int priority = 0;
    double floor = 0;
    bool enabled = false;

    // Ties each JSON name to a member pointer for OstrelJson's typed reading and writing. The
    // names must equal the member names, because the nlohmann macro below takes its keys from the
    // identifiers and both libraries read the same text.
    OSTREL_JSON_RECORD(Placement) {
        record.Field("name", &Placement::name);
        record.Field("priority", &Placement::priority);
        record.Field("floor", &Placement::floor);
        record.Field("enabled", &Placement::enabled);
    }
};

// One record that mixes texts, integers, reals, booleans, a nested record, a list and a map, so
// the typed benchmarks go through each kind of member conversion.
struct AdSettings {
    std::string appKey, bannerUnit, interUnit, rewardedUnit, mediation, region, abGroup, version;
    int interCooldown = 0, rewardedCooldown = 0, bannerRefresh = 0, maxRetries = 0, retryDelay = 0, sessionCap = 0,
        dailyCap = 0, firstLevel = 0, levelStep = 0, timeout = 0;
    double ecpmFloor = 0, ecpmCeiling = 0, backfillRatio = 0, revenueShare = 0, penalty = 0;
    bool testMode = false, debugLog = false, consentRequired = false;
    Placement primary;
    std::vector<int> levels;
    std::map<std::string, double> weights;

    // A member added to the struct has to be listed here and in the nlohmann macro as well,
    // otherwise the two libraries no longer do the same amount of work.
    OSTREL_JSON_RECORD(AdSettings) {
        record.Field("appKey", &AdSettings::appKey);
        record.Field("bannerUnit", &AdSettings::bannerUnit);
        record.Field("interUnit", &AdSettings::interUnit);
        record.Field("rewardedUnit", &AdSettings::rewardedUnit);
        record.Field("mediation", &AdSettings::mediation);
        record.Field("region", &AdSettings::region);
        record.Field("abGroup", &AdSettings::abGroup);
        record.Field("version", &AdSettings::version);
        record.Field("interCooldown", &AdSettings::interCooldown);
        record.Field("rewardedCooldown", &AdSettings::rewardedCooldown);
        record.Field("bannerRefresh", &AdSettings::bannerRefresh);
        record.Field("maxRetries", &AdSettings::maxRetries);
        record.Field("retryDelay", &AdSettings::retryDelay);
        record.Field("sessionCap", &AdSettings::sessionCap);
        record.Field("dailyCap", &AdSettings::dailyCap);
        record.Field("firstLevel", &AdSettings::firstLevel);
        record.Field("levelStep", &AdSettings::levelStep);
        record.Field("timeout", &AdSettings::timeout);
        record.Field("ecpmFloor", &AdSettings::ecpmFloor);
        record.Field("ecpmCeiling", &AdSettings::ecpmCeiling);
        record.Field("backfillRatio", &AdSettings::backfillRatio);
        record.Field("revenueShare", &AdSettings::revenueShare);
        record.Field("penalty", &AdSettings::penalty);
        record.Field("testMode", &AdSettings::testMode);
        record.Field("debugLog", &AdSettings::debugLog);
        record.Field("consentRequired", &AdSettings::consentRequired);
        record.Field("primary", &AdSettings::primary);
        record.Field("levels", &AdSettings::levels);
        record.Field("weights", &AdSettings::weights);
    }
};

// Generates to_json and from_json as free functions. They must stand in the namespace of the
// structs, since nlohmann finds them by argument-dependent lookup. The generated from_json throws
// when a key is missing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Placement, name, priority, floor, enabled)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AdSettings, appKey, bannerUnit, interUnit, rewardedUnit, mediation, region, abGroup,
                                   version, interCooldown, rewardedCooldown, bannerRefresh, maxRetries, retryDelay,
                                   sessionCap, dailyCap, firstLevel, levelStep, timeout, ecpmFloor, ecpmCeiling,
                                   backfillRatio, revenueShare, penalty, testMode, debugLog, consentRequired, primary,
                                   levels, weights)

}  // namespace BenchRecords

namespace {

using BenchRecords::AdSettings;
using Velmo::Ostrel::Tools::JsonObject;
using Velmo::Ostrel::Tools::OstrelJson;

// The documents, the same on every run.
class Documents {
public:
    // The first call builds all four texts, and later calls hand out references that stay valid
    // until the program ends. The index is not range-checked: it must be 0 to 3, in the order the
    // constructor pushes.
    static const std::string& Get(int index) {
        static const Documents documents;
        return documents._texts[static_cast<std::size_t>(index)];
    }

private:
    Documents() {
        _texts.push_back(RemoteValue(2 * 1024));
        _texts.push_back(RemoteValue(50 * 1024));
        _texts.push_back(StoreDomain());
        _texts.push_back(CloudData());
    }

    // Nested objects of placements with arrays of reals and escaped texts, up to about size bytes.
    static std::string RemoteValue(std::size_t size) {
        // The fixed seed makes the generator give the same sequence on every run, so results from
        // separate runs measure the same text.
        std::mt19937 random(7);
        std::uniform_real_distribution<double> real(0, 100);
        nlohmann::ordered_json root;
        root["version"] = 3;
        root["rules"] = nlohmann::ordered_json::array();
        // The whole tree is written out again before each rule to measure its length, which is
        // slow but happens only during set-up. The size is therefore a lower bound: the loop ends
        // with the first rule that reaches it, and the text may run over by part of a rule.
        for (int i = 0; root.dump().size() < size; ++i) {
            nlohmann::ordered_json rule;
            rule["name"] = "rule_" + std::to_string(i);
            // The quotes, newline, tab and backslash all have to be escaped in the JSON text, so
            // both parsers and writers meet escapes in every rule. For i = 45 the level is 45 % 40
            // = 5.
            rule["condition"] = "country in [\"DE\", \"FR\"] && level > " + std::to_string(i % 40) + "\n\ttier \\ 2";
            rule["weight"] = real(random);
            // nlohmann turns this list into an array because its elements are plain numbers. The
            // placements below become objects because each element there is a pair that starts
            // with a text. Braced lists are evaluated left to right, which keeps the random draws
            // in a fixed order.
            rule["floors"] = {real(random), real(random), real(random), real(random)};
            rule["enabled"] = i % 3 != 0;
            rule["placements"] = nlohmann::ordered_json::array();
            for (int p = 0; p < 2; ++p)
                rule["placements"].push_back({{"id", "placement_" + std::to_string(p)}, {"ecpm", real(random)}, {"cap", i + p}});
            root["rules"].push_back(rule);
        }
        return root.dump();
    }

    static std::string StoreDomain() {
        nlohmann::ordered_json domain;
        for (int i = 0; i < 200; ++i) {
            const std::string key = "OST.Store.Key" + std::to_string(i);
            // Fifty entries of each of four kinds. For example, key 4 holds the integer 4000, key
            // 5 the real 5 * 0.25 + 0.1 = 1.35, and key 6 a plain text.
            switch (i % 4) {
                case 0: domain[key] = i * 1000; break;
                case 1: domain[key] = i * 0.25 + 0.1; break;
                case 2: domain[key] = "value of entry " + std::to_string(i); break;
                // This value is a text that itself contains JSON, not a nested object. Writing the
                // domain escapes its quotes once more, and the backslashes before the inner quotes
                // too, which makes it the most heavily escaped entry.
                default: domain[key] = R"({"list":[1,2,3],"name":"nested \"record\""})"; break;
            }
        }
        return domain.dump();
    }

    static std::string CloudData() {
        nlohmann::ordered_json data;
        for (int i = 0; i < 100; ++i) {
            const std::string key = "OSTPD.CloudSave/entry_" + std::to_string(i);
            switch (i % 3) {
                case 0: data[key] = "text " + std::to_string(i); break;
                case 1: data[key] = i; break;
                // Dividing by 7.0 keeps the result real and mostly gives long fractions, such as 2
                // / 7.0 = 0.2857142857142857, which cost more digits to read and write than the
                // store's quarters.
                default: data[key] = i / 7.0; break;
            }
        }
        // Comes on top of the hundred numbered entries.
        data["OSTPD.CloudSave/LocalDataVersion"] = 4;
        return data.dump();
    }

    std::vector<std::string> _texts;
};

// Must follow the order in which the Documents constructor pushes its texts, since both the
// benchmarks and the ratio pairs use the position here as the document index.
const char* const DocumentNames[] = {"remote_2k", "remote_50k", "store_200", "cloud_100"};

void SetBytes(benchmark::State& state, int document) {
    // Called after the timing loop, when the iteration count is final. The write benchmarks also
    // count the source text's size rather than their own output, so the throughput of the three
    // libraries has one common base.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Documents::Get(document).size()));
}

void OstrelParse(benchmark::State& state) {
    const std::string& text = Documents::Get(static_cast<int>(state.range(0)));
    // The parsed result is a temporary, so releasing it is timed along with the parsing, as it is
    // for the other two libraries.
    for (auto _ : state) benchmark::DoNotOptimize(OstrelJson::Deserialize(text));
    SetBytes(state, static_cast<int>(state.range(0)));
}

void NlohmannParse(benchmark::State& state) {
    const std::string& text = Documents::Get(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    SetBytes(state, static_cast<int>(state.range(0)));
}

void RapidParse(benchmark::State& state) {
    const std::string& text = Documents::Get(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new document in each pass starts with its own allocator, so memory from an earlier
        // pass is not reused and its release is timed too.
        rapidjson::Document document;
        // This overload leaves the source text unchanged, so the same string can be parsed again
        // in the next pass. RapidJSON records a parse error in the document instead of throwing.
        document.Parse(text.c_str(), text.size());
        benchmark::DoNotOptimize(document.IsObject());
    }
    SetBytes(state, static_cast<int>(state.range(0)));
}

void OstrelWrite(benchmark::State& state) {
    // Parsed once before the loop, so only the writing is timed.
    const JsonObject tree = OstrelJson::Deserialize(Documents::Get(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(OstrelJson::Serialize(tree));
    SetBytes(state, static_cast<int>(state.range(0)));
}

void NlohmannWrite(benchmark::State& state) {
    const nlohmann::json tree = nlohmann::json::parse(Documents::Get(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(tree.dump());
    SetBytes(state, static_cast<int>(state.range(0)));
}

void RapidWrite(benchmark::State& state) {
    rapidjson::Document document;
    const std::string& text = Documents::Get(static_cast<int>(state.range(0)));
    document.Parse(text.c_str(), text.size());
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        // The copy into a std::string gives RapidJSON the same end product as nlohmann's dump, a
        // string the caller owns. Without it the comparison would leave out that allocation.
        benchmark::DoNotOptimize(std::string(buffer.GetString(), buffer.GetSize()));
    }
    SetBytes(state, static_cast<int>(state.range(0)));
}

// Fills every member with a fixed value, so the typed read and typed write benchmarks work on
// equal records.
AdSettings MakeSettings() {
    AdSettings settings;
    settings.appKey = "app-key-1234567890";
    // The inner quotes make the writers escape at least one text of the record.
    settings.bannerUnit = "banner/unit/\"main\"";
    settings.interUnit = "inter/unit";
    settings.rewardedUnit = "rewarded/unit";
    settings.mediation = "primary";
    settings.region = "DE";
    settings.abGroup = "group 42";
    settings.version = "2.17.4";
    settings.interCooldown = 60;
    settings.rewardedCooldown = 30;
    settings.bannerRefresh = 45;
    settings.maxRetries = 7;
    settings.retryDelay = 5;
    settings.sessionCap = 12;
    settings.dailyCap = 40;
    settings.firstLevel = 3;
    settings.levelStep = 2;
    settings.timeout = 10;
    settings.ecpmFloor = 0.25;
    settings.ecpmCeiling = 12.5;
    settings.backfillRatio = 0.3;
    settings.revenueShare = 0.65;
    settings.penalty = 1.75;
    settings.testMode = false;
    settings.debugLog = true;
    settings.consentRequired = true;
    // Positional: name, priority, floor, enabled.
    settings.primary = {"interstitial_main", 2, 0.5, true};
    for (int i = 0; i < 20; ++i) settings.levels.push_back(i * 5);
    // Some products are not exact, such as 3 * 0.1 = 0.30000000000000004, so the map holds both
    // short and long reals.
    for (int i = 0; i < 10; ++i) settings.weights["network_" + std::to_string(i)] = i * 0.1;
    return settings;
}

// nlohmann writes booleans in lower case, which OstrelJson reads too: one text serves both.
const std::string& SettingsText() {
    // nlohmann::json sorts its keys, so abGroup comes before appKey here although the record lists
    // appKey first. A typed reader has to match members by name, not by position.
    static const std::string text = nlohmann::json(MakeSettings()).dump();
    return text;
}

void OstrelTypedRead(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(OstrelJson::Deserialize<AdSettings>(SettingsText()));
}

void NlohmannTypedRead(benchmark::State& state) {
    // Both steps are timed, the text into a tree and the tree into the struct, because the
    // benchmark compares going from text to a finished record.
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(SettingsText()).get<AdSettings>());
}

void OstrelTypedWrite(benchmark::State& state) {
    const AdSettings settings = MakeSettings();
    for (auto _ : state) benchmark::DoNotOptimize(OstrelJson::Serialize(settings));
}

void NlohmannTypedWrite(benchmark::State& state) {
    const AdSettings settings = MakeSettings();
    // Builds the tree from the struct inside the loop, since that is part of nlohmann's way from a
    // record to text.
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json(settings).dump());
}

void RegisterDocumentBenchmarks() {
    for (int document = 0; document < 4; ++document) {
        const std::string name = DocumentNames[document];
        // Arg passes the document index that the benchmark reads as range(0), and it also adds the
        // index to the reported name. The library copies the name, so the temporary string may go
        // away after the call.
        benchmark::RegisterBenchmark(("Ostrel_Parse/" + name).c_str(), OstrelParse)->Arg(document);
        benchmark::RegisterBenchmark(("Nlohmann_Parse/" + name).c_str(), NlohmannParse)->Arg(document);
        benchmark::RegisterBenchmark(("Rapid_Parse/" + name).c_str(), RapidParse)->Arg(document);
        benchmark::RegisterBenchmark(("Ostrel_Write/" + name).c_str(), OstrelWrite)->Arg(document);
        benchmark::RegisterBenchmark(("Nlohmann_Write/" + name).c_str(), NlohmannWrite)->Arg(document);
        benchmark::RegisterBenchmark(("Rapid_Write/" + name).c_str(), RapidWrite)->Arg(document);
    }
    // Registered without an argument, so these names get no index at the end and Pairs uses them
    // as they are.
    benchmark::RegisterBenchmark("Ostrel_TypedRead", OstrelTypedRead);
    benchmark::RegisterBenchmark("Nlohmann_TypedRead", NlohmannTypedRead);
    benchmark::RegisterBenchmark("Ostrel_TypedWrite", OstrelTypedWrite);
    benchmark::RegisterBenchmark("Nlohmann_TypedWrite", NlohmannTypedWrite);
}

std::vector<RatioReporter::Pair> Pairs() {
    std::vector<RatioReporter::Pair> pairs;
    for (int document = 0; document < 4; ++document) {
        // Rebuilds the end of the reported name, including the index added by Arg: document 2
        // gives "/store_200/2", and the full name is "Ostrel_Parse/store_200/2". A change to the
        // registered names has to be repeated here.
        const std::string suffix = std::string("/") + DocumentNames[document] + "/" + std::to_string(document);
        for (const char* operation : {"_Parse", "_Write"}) {
            // OstrelJson comes first in each pair and the library it is measured against second.
            // Four documents, two operations and two rivals give 16 pairs, and the typed ones
            // below bring the total to 18.
            pairs.emplace_back(std::string("Ostrel") + operation + suffix, std::string("Nlohmann") + operation + suffix);
            pairs.emplace_back(std::string("Ostrel") + operation + suffix, std::string("Rapid") + operation + suffix);
        }
    }
    pairs.emplace_back("Ostrel_TypedRead", "Nlohmann_TypedRead");
    pairs.emplace_back("Ostrel_TypedWrite", "Nlohmann_TypedWrite");
    return pairs;
}

}  // namespace

int main(int argc, char** argv) {
    // These benchmarks are registered at run time, so this has to happen before the reporter runs
    // them and looks up the pairs.
    RegisterDocumentBenchmarks();
    return RatioReporter::Main(argc, argv, Pairs());
}
