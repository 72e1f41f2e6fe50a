// Revenue tracking and IP geolocation beside the plain way of doing the same work:
// - RevenueTracker::AddAdRevenue of an impression that crosses no milestone (the shipped levels of
//   0.01 and 0.1 dollars lie below the stored totals) beside the six raw float preference reads
//   and writes it makes (the plain, zeroth-day and third-day totals of the ad type); the goal:
//   within 1.5 times;
// - a geolocation round trip to the peer server (the request routine, the GET of the location with
//   its key, the answer parsed and stored) beside a plain GET of a body of the same size from the
//   same loopback server through the same request type; both run frames until they are done
//   (frames_per_iter counts them); the goal: within 1.2 times.
// Both pairs write the preferences store through to its file; TMPDIR=/dev/shm keeps the program's
// data folder in memory, so that a shared disk's waits do not swamp the code's own cost.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"
#include "platform/app/Debug.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/Log.h"
#include "sdk/gamedata/GeoLocation.h"
#include "sdk/gamedata/RevenueTracker.h"
#include "support/PeerServer.h"

namespace {

using Platform::PlayerPrefs;
using Velmo::Ostrel::GameData::GeoLocation;
using Velmo::Ostrel::GameData::RevenueTracker;
using Velmo::Ostrel::Monetization::AdType;

Platform::Engine* engine = nullptr;
Spyglade::Tools::PeerServer* peers = nullptr;

constexpr const char* Keys[] = {"OST.AdRevenue.Inter", "OST.AdRevenue.Inter_Eq0", "OST.AdRevenue.Inter_Eq3"};

void BM_AddAdRevenue_NoLevelCrossed(benchmark::State& state) {
    MeasureWithAllocations(state, [] { RevenueTracker::AddAdRevenue(1.0f, AdType::Inter); });
}

void BM_RawPrefs_SixFloatReadsAndWrites(benchmark::State& state) {
    MeasureWithAllocations(state, [] {
        for (const char* key : Keys) PlayerPrefs::SetFloat(key, PlayerPrefs::GetFloat(key, 0) + 0.001f);
    });
}
BENCHMARK(BM_AddAdRevenue_NoLevelCrossed);
BENCHMARK(BM_RawPrefs_SixFloatReadsAndWrites);

// A fresh start of the location's lookup, outside the timing: no answer of this run, none stored.
void ForgetLocation(benchmark::State& state) {
    state.PauseTiming();
    GeoLocation::ResetForTests();
    PlayerPrefs::DeleteKey(GeoLocation::GEOLOCATION_REFRESH_KEY);
    state.ResumeTiming();
}

void BM_GeolocationRoundTrip(benchmark::State& state) {
    bool located = true;
    long frames = 0;
    for (auto _ : state) {
        ForgetLocation(state);
        GeoLocation::RequestCountryCodeAsync(nullptr);
        while (GeoLocation::IsRequesting()) {
            engine->RunFrame(0);
            ++frames;
        }
        located = located && GeoLocation::GetLocationData().IsIPBased;
    }
    state.counters["frames_per_iter"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    if (!located) state.SkipWithError("the location was not received");
}

void BM_PlainGet_SameBody(benchmark::State& state) {
    const std::string url = peers->Http().Url("/fixed");
    bool ok = true;
    long frames = 0;
    for (auto _ : state) {
        Platform::WebRequest request = Platform::WebRequest::Get(url);
        Platform::WebRequestAsyncOperation operation = request.SendWebRequest();
        while (!operation.IsDone()) {
            engine->RunFrame(0);
            ++frames;
        }
        ok = ok && request.Result() == Platform::WebRequestResult::Success;
        benchmark::DoNotOptimize(request.Text());
    }
    state.counters["frames_per_iter"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    if (!ok) state.SkipWithError("the GET failed");
}
BENCHMARK(BM_GeolocationRoundTrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainGet_SameBody)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    // The shipped settings: OstrelData's milestone lists and factors.
    BenchEngine bench("revenue-bench", [](Platform::EngineOptions& options, const std::filesystem::path&) {
        options.readOnlyDataPath = SPYGLADE_ASSETS_DIR;
    });
    engine = &bench.Engine();
    Spyglade::Tools::PeerServer server;
    peers = &server;
    // The body the location's answer has, served as it is.
    server.Http().Serve("/fixed", Testing::LoopbackHttpServer::Response::Ok(
                                      R"({"status":"success","continentCode":"NA","countryCode":"US","region":"CA","query":"127.0.0.1"})"));
    Platform::PeerEndpoints::SetBaseUrl(server.BaseUrl());
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Suppress);
    for (const char* key : Keys) PlayerPrefs::SetFloat(key, 0.5f);  // past every shipped milestone
    return RatioReporter::Main(argc, argv,
                               {{"BM_AddAdRevenue_NoLevelCrossed", "BM_RawPrefs_SixFloatReadsAndWrites"},
                                {"BM_GeolocationRoundTrip", "BM_PlainGet_SameBody"}});
}
