// The SDK's data services beside the plain way:
// - frames while a network-time exchange with the peer server's time route is in flight (a silent
//   route: the worker waits on the socket, the main thread only tests the done flag once a frame)
//   beside frames without one;
// - a synchronous load of a 1 MB bundle from the bundle cache, as the content-bundle manager does it
//   (the cached request waited in place on the main thread) beside opening the same zip directly.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"
#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/net/WebRequest.h"
#include "platform/resources/AssetBundle.h"
#include "platform/resources/BundleCache.h"
#include "sdk/core/Log.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/gamedata/DateTimeAPI.h"
#include "make_content/ZipWriter.h"
#include "platform/io/File.h"
#include "support/PeerServer.h"

namespace {

using Platform::BundleCache;
using Platform::Hash128;
using Velmo::Ostrel::GameData::DateTimeAPI;

Platform::Engine* engine = nullptr;
const Hash128 BundleHash = Hash128::Parse("00112233445566778899aabbccddeeff");
constexpr const char* CacheName = "bench__bundle";

void RunFrames(benchmark::State& state) {
    MeasureWithAllocations(state, [] { engine->RunFrame(1.0 / 60.0); });
}

void BM_Frames_WithoutExchange(benchmark::State& state) { RunFrames(state); }

void BM_Frames_ExchangeInFlight(benchmark::State& state) {
    DateTimeAPI::RequestDateTimeInfoAsync();
    if (!DateTimeAPI::IsRequesting()) state.SkipWithError("no exchange in flight");
    RunFrames(state);
    if (!DateTimeAPI::IsRequesting()) state.SkipWithError("the exchange ended during the frames");
}

BENCHMARK(BM_Frames_WithoutExchange)->MinTime(0.5);
BENCHMARK(BM_Frames_ExchangeInFlight)->MinTime(0.5);

void BM_CachedBundle_SyncLoad1MB(benchmark::State& state) {
    bool ok = true;
    for (auto _ : state) {
        Platform::WebRequest request = Platform::WebRequest::GetAssetBundle("http://127.0.0.1:9/unused", {CacheName, BundleHash});
        request.SendWebRequest();
        request.WaitInPlace(1.0);
        const auto bundle = request.Bundle();
        ok = ok && bundle;
        if (bundle) bundle->Unload();
    }
    if (!ok) state.SkipWithError("the cached bundle did not load");
}

void BM_Zip_Open1MB(benchmark::State& state) {
    const std::filesystem::path file = BundleCache::VersionPath(CacheName, BundleHash);
    bool ok = true;
    for (auto _ : state) {
        const auto bundle = Platform::AssetBundle::LoadFromFile(file);
        ok = ok && bundle;
        if (bundle) bundle->Unload();
    }
    if (!ok) state.SkipWithError("the zip did not open");
}

BENCHMARK(BM_CachedBundle_SyncLoad1MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Zip_Open1MB)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    BenchEngine bench("sdk-data-bench");
    engine = &bench.Engine();
    Spyglade::Tools::PeerServer server;
    server.Set("time-fault", "silent");
    Platform::PeerEndpoints::SetBaseUrl(server.BaseUrl());
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Suppress);
    // The SDK's routine host in both sets of frames: the difference is the waiting routine alone.
    Velmo::Ostrel::Core::RoutineManager::Instance();
    // A bundle of 1 MB of stored (uncompressed) bytes, in the cache.
    const std::filesystem::path zip = std::filesystem::path(Platform::Application::PersistentDataPath()) / "bench.zip";
    Spyglade::Tools::ZipWriter::Write(zip, {{"payload.bin", std::string(1 << 20, 'x'), true}});
    BundleCache::Store(CacheName, BundleHash, Platform::IO::File::ReadAllBytes(zip));
    const int result = RatioReporter::Main(argc, argv,
                                           {{"BM_Frames_ExchangeInFlight", "BM_Frames_WithoutExchange"},
                                            {"BM_CachedBundle_SyncLoad1MB", "BM_Zip_Open1MB"}});
    // The silent exchange's worker gives up within its time-out.
    std::_Exit(result);
}
