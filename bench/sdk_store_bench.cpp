// The SDK store (PersistentData) beside the work it is made of:
// - a save's encoding of a 64 KB domain (the values as JSON, gzip, XXTEA) beside zlib's gzip of the
//   same JSON alone; a load of that domain from its file (read, decipher, inflate, parse) beside
//   inflating alone (the goal for both: at most 1.5 times the baseline); the load's deciphering
//   and its parse of the text, each alone, beside the same inflate, to show what bounds the load;
// - Get of an int beside one unordered_map::find (goal: at most 3 times);
// - an engine frame with five periodic listeners and no pause cause beside the same frame without
//   them; allocs_per_iter shows that the listeners' walk allocates nothing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"
#include "platform/app/Debug.h"
#include "platform/io/File.h"
#include "platform/io/GZip.h"
#include "platform/task/ThreadPool.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/PeriodicUpdater.h"
#include "sdk/core/PersistentData.h"
#include "sdk/tools/OstrelEncryption.h"
#include "sdk/tools/OstrelJson.h"
#include "sdk/tools/SafeParser.h"

namespace {

using Velmo::Ostrel::Core::PauseReason;
using Velmo::Ostrel::Core::PeriodicUpdater;
using Velmo::Ostrel::Core::PersistentData;
using Velmo::Ostrel::Core::PersistentDataDomain;
using Velmo::Ostrel::Tools::OstrelEncryption;
using Velmo::Ostrel::Tools::OstrelJson;

constexpr const char* Domain = "OST.Bench";
BenchEngine* bench = nullptr;

// About 64 KB of JSON: texts, whole numbers and flags, as a game's stored state is.
PersistentDataDomain::Values SampleValues() {
    PersistentDataDomain::Values values;
    for (int i = 0; values.Count() < 3000; ++i) {
        values.Set("text_" + std::to_string(i), Velmo::Ostrel::Tools::AnyValue("level_" + std::to_string(i * 7)));
        values.Set("count_" + std::to_string(i), Velmo::Ostrel::Tools::AnyValue(std::int64_t{i * 131}));
        values.Set("flag_" + std::to_string(i), Velmo::Ostrel::Tools::AnyValue(i % 3 == 0));
    }
    return values;
}

const PersistentDataDomain::Values& Values() {
    static const PersistentDataDomain::Values values = SampleValues();
    return values;
}

const std::string& Json() {
    static const std::string json = OstrelJson::Serialize(Values());
    return json;
}

const std::string& Key() {
    static const std::string key = PersistentDataDomain::KeyText(Domain);
    return key;
}

void BM_StoreSaveEncoding(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            OstrelEncryption::Encrypt(PersistentDataDomain::Compress(OstrelJson::Serialize(Values())), Key()));
    state.counters["json_bytes"] = static_cast<double>(Json().size());
}
BENCHMARK(BM_StoreSaveEncoding);

void BM_GzipJson(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Platform::IO::GZip::Compress(Json()));
}
BENCHMARK(BM_GzipJson);

void BM_StoreLoad(benchmark::State& state) {
    static const bool written = [] {
        const std::filesystem::path file =
            PersistentDataDomain::Folder() / PersistentDataDomain::FormatFileName(Domain);
        std::filesystem::create_directories(file.parent_path());
        Platform::IO::File::WriteAllBytes(file, OstrelEncryption::Encrypt(Platform::IO::GZip::Compress(Json()), Key()));
        return true;
    }();
    benchmark::DoNotOptimize(written);
    for (auto _ : state) {
        auto loaded = std::make_unique<PersistentDataDomain>(Domain, nullptr);
        benchmark::DoNotOptimize(loaded->Count());
        // A domain lives for the process: its end is no part of a load.
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StoreLoad);

void BM_Inflate(benchmark::State& state) {
    static const std::string packed = Platform::IO::GZip::Compress(Json());
    for (auto _ : state) benchmark::DoNotOptimize(Platform::IO::GZip::Decompress(packed));
}
BENCHMARK(BM_Inflate);

// Two steps of the load alone, beside the same inflate: what the load cannot do without.
void BM_StoreDecipher(benchmark::State& state) {
    static const std::string file = OstrelEncryption::Encrypt(Platform::IO::GZip::Compress(Json()), Key());
    for (auto _ : state) {
        std::string bytes = file;
        OstrelEncryption::DecryptInPlace(bytes, Key());
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_StoreDecipher);

void BM_StoreParse(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t members = 0;
        Velmo::Ostrel::Tools::SafeParser().ExecuteMembers(
            Json(), [&](std::string&&, Velmo::Ostrel::Tools::JsonObject&&) { ++members; });
        benchmark::DoNotOptimize(members);
    }
}
BENCHMARK(BM_StoreParse);

void BM_StoreGetInt(benchmark::State& state) {
    for (int i = 0; i < 1000; ++i) PersistentData::Set("key" + std::to_string(i), i, "OST.Bench.Get");
    for (auto _ : state) benchmark::DoNotOptimize(PersistentData::Get("key500", 0, "OST.Bench.Get"));
}
BENCHMARK(BM_StoreGetInt);

void BM_MapFind(benchmark::State& state) {
    std::unordered_map<std::string, int> map;
    for (int i = 0; i < 1000; ++i) map.emplace("key" + std::to_string(i), i);
    for (auto _ : state) {
        auto found = map.find("key500");
        benchmark::DoNotOptimize(found == map.end() ? 0 : found->second);
    }
}
BENCHMARK(BM_MapFind);

void BM_EngineFrame(benchmark::State& state) {
    MeasureWithAllocations(state, [] { bench->Engine().RunFrame(1.0 / 60.0); });
}
BENCHMARK(BM_EngineFrame);

int ticks = 0;
void Tick(float) { ++ticks; }
void TickOther(float) { ticks += 2; }

void BM_EngineFrameWithPeriodicListeners(benchmark::State& state) {
    PeriodicUpdater::AddPeriodicUpdateListener({"Tick", &Tick}, 0, false, PauseReason::All);
    PeriodicUpdater::AddPeriodicUpdateListener({"TickOther", &TickOther}, 0.5f, true, PauseReason::All);
    PeriodicUpdater::AddPeriodicUpdateListener({"Lambda", [](float) { ++ticks; }}, 1, false, PauseReason::All);
    PeriodicUpdater::AddPeriodicUpdateListener({"Ads", [](float) { ++ticks; }}, 0.1f, true, PauseReason::Interstitial);
    PeriodicUpdater::AddPeriodicUpdateListener({"Seconds", [](float) { ++ticks; }}, 1, false, PauseReason::All);
    if (Velmo::Ostrel::Core::AppPauseTracker::IsPaused()) state.SkipWithError("a pause cause is in force");
    MeasureWithAllocations(state, [] { bench->Engine().RunFrame(1.0 / 60.0); });
    benchmark::DoNotOptimize(ticks);
    PeriodicUpdater::ResetForTests();
}
BENCHMARK(BM_EngineFrameWithPeriodicListeners);

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    BenchEngine engine("sdk-store-bench");
    bench = &engine;
    engine.Engine().Start();
    const int status = RatioReporter::Main(argc, argv,
                                           {{"BM_StoreSaveEncoding", "BM_GzipJson"},
                                            {"BM_StoreLoad", "BM_Inflate"},
                                            {"BM_StoreDecipher", "BM_Inflate"},
                                            {"BM_StoreParse", "BM_Inflate"},
                                            {"BM_StoreGetInt", "BM_MapFind"},
                                            {"BM_EngineFrameWithPeriodicListeners", "BM_EngineFrame"}});
    PersistentData::ResetForTests();
    return status;
}
