// Level content on the device:
//   - the MD5 of a 64 MB file read in pieces (BundleIntegrityValidator::ComputeChecksum, what a
//     download's check runs) against OpenSSL's one-shot MD5 of the same bytes already in memory;
//   - opening a generated level bundle and loading its LevelData with every sprite it names (PNG
//     decoding included) against reading the bundle file's bytes alone;
//   - a 200 MB bundle downloaded from a loopback server through BundleDownloader (to its ".tmp",
//     verified, moved into place) against copying a file of that size; the counter
//     peak_rss_growth_mb is how far the process's resident memory grew above where it began.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <filesystem>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchEngine.h"
#include "RatioReporter.h"
#include "game/assetbundles/AssetBundleAdmin.h"
#include "game/assetbundles/BundleDownloader.h"
#include "game/assetbundles/BundleIntegrityValidator.h"
#include "game/assetbundles/cdn/CdnProvider.h"
#include "game/assetbundles/manifest/BundleManifestManager.h"
#include "game/ingame/data/LevelAssetTypes.h"
#include "game/ingame/data/LevelData.h"
#include "make_content/ContentGenerator.h"
#include "content_server/LoopbackHttpServer.h"
#include "platform/io/Md5.h"
#include "platform/render/Sprite.h"
#include "platform/resources/AssetBundle.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t ChecksumBytes = 64u << 20;

// Members are initialised in declaration order, and folder reads the engine's options while
// bigFile is built from folder, so engine has to stay first.
struct Setup {
    BenchEngine engine{"content_bench"};
    fs::path folder = engine.Engine().Options().persistentDataPath;
    fs::path bigFile = folder / "big.bin";
    fs::path bundle;
    std::string bigBytes;

    Setup() {
        fs::create_directories(folder);
        bigBytes.resize(ChecksumBytes);
        // A fixed pattern, the same on each run: the byte is bits 13 to 20 of i times the
        // multiplier. For i = 1 the product shifted by 13 is 324027, whose low byte is 187; i = 0
        // gives 0.
        for (std::size_t i = 0; i < bigBytes.size(); ++i) bigBytes[i] = static_cast<char>((i * 2654435761u) >> 13);
        std::ofstream(bigFile, std::ios::binary).write(bigBytes.data(), static_cast<std::streamsize>(bigBytes.size()));
        const fs::path content = folder / "content";
        Spyglade::Tools::ContentGenerator().Write(content);
        bundle = content / "server/bundles_v2/prod/levels/level02_v1/android/level02_v1.bundle";
        ZuvodoRazidav::InGame::Data::LevelAssetTypes::Register();
    }
};

// The static is built on the first call and shared from then on. The benchmarks call this ahead of
// their loops, so writing 64 MB and generating the content stays out of the timings.
Setup& TheSetup() {
    static Setup setup;
    return setup;
}

void Md5OfFile(benchmark::State& state) {
    Setup& setup = TheSetup();
    for (auto _ : state)
        benchmark::DoNotOptimize(ZuvodoRazidav::AssetBundles::BundleIntegrityValidator::ComputeChecksum(setup.bigFile.string()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ChecksumBytes));
}

void OpenSslMd5InMemory(benchmark::State& state) {
    Setup& setup = TheSetup();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    for (auto _ : state) {
        EVP_Digest(setup.bigBytes.data(), setup.bigBytes.size(), digest, &size, EVP_md5(), nullptr);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ChecksumBytes));
}

void OpenLevelBundle(benchmark::State& state) {
    Setup& setup = TheSetup();
    for (auto _ : state) {
        std::string error;
        auto bundle = Platform::AssetBundle::LoadFromFile(setup.bundle, &error);
        if (!bundle) {
            state.SkipWithError(error.c_str());
            return;
        }
        auto level = bundle->LoadAsset<ZuvodoRazidav::InGame::Data::LevelData>("level02", &error);
        // A level without its background sprite also counts as a failure, so a load that skipped
        // that image cannot pass for a fast one.
        if (!level || !level->BackgroundSprite()) {
            state.SkipWithError(("no level: " + error).c_str());
            return;
        }
        benchmark::DoNotOptimize(level.get());
        // Unloading sits inside the timed loop, so its cost is measured too.
        bundle->Unload();
    }
}

void ReadBundleBytes(benchmark::State& state) {
    Setup& setup = TheSetup();
    for (auto _ : state) {
        std::ifstream in(setup.bundle, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration. Stream-buffer iterators copy raw characters, white space included.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(bytes.data());
    }
}

// The resident set in kilobytes ("VmRSS" of /proc/self/status).
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    // Each pass reads the first word of a line, and the ignore below drops the rest. From a line
    // "VmRSS: 51200 kB" the key matches, 51200 is read and the unit is left unread.
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(256, '\n');
    }
    // Reached when the file cannot be opened, as on a system without /proc, or has no such line;
    // the growth counter then stays 0.
    return 0;
}

constexpr std::size_t DownloadBytes = 200u << 20;

void LoopbackBundleDownload(benchmark::State& state) {
    using namespace ZuvodoRazidav::AssetBundles;
    Setup& setup = TheSetup();
    Testing::LoopbackHttpServer server;
    const std::string path = "/bundles_v2/prod/levels/big_v1/android/big_v1.bundle";
    server.ServeBytes(path, DownloadBytes);
    Platform::IO::Md5 digest;
    // The expected checksum is built from 200 pieces of 1 MB, so this loop does not hold the whole
    // bundle in memory. DownloadBytes is a multiple of 1 MB, so the last piece ends exactly at the
    // end.
    for (std::size_t offset = 0; offset < DownloadBytes; offset += 1u << 20)
        digest.Update(Testing::LoopbackHttpServer::PatternBytes(offset, 1u << 20));
    // The name and version must agree with the served path (big, version 1, big_v1) and with the
    // calls in the loop below.
    Manifest::BundleManifestManager::SetManifestForTests(Manifest::BundleManifest(
        "1.0.0", 1, std::vector<Manifest::BundleEntry>{{"big", 1, 1, digest.FinalHex(), "", std::nullopt}}, std::nullopt));
    Cdn::CdnProvider::SetBuiltInBaseUrl(server.Url(""));
    AssetBundleAdmin::ResetForTests();
    AssetBundleAdmin::CdnProvider().Initialize();
    long peakGrowth = 0;
    for (auto _ : state) {
        // Clears the bundle left by the previous iteration so that there is something to download
        // again; a missing file is no error for remove.
        std::filesystem::remove(AssetBundleAdmin::GetPersistentBundleFilePath("big", 1));
        const long start = ResidentKilobytes();
        auto download = BundleDownloader::EnsureLevelDownloaded("big", 1);
        // Frames advance the engine's clock by the wall time they took, as on a device, so the
        // request's time-out counts real seconds.
        auto last = std::chrono::steady_clock::now();
        while (!download.IsCompleted()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const auto now = std::chrono::steady_clock::now();
            setup.engine.Engine().RunFrame(std::chrono::duration<double>(now - last).count());
            last = now;
            // Sampled once a frame, so a spike between samples goes unseen. The maximum runs over
            // all iterations and starts at 0, so a shrinking process reports 0 and not a negative
            // growth.
            peakGrowth = std::max(peakGrowth, ResidentKilobytes() - start);
        }
        if (!download.GetResult().IsSuccess()) state.SkipWithError("the download failed");
    }
    state.counters["peak_rss_growth_mb"] = static_cast<double>(peakGrowth) / 1024.0;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * DownloadBytes));
}

void CopyFileOfTheSameSize(benchmark::State& state) {
    Setup& setup = TheSetup();
    const fs::path source = setup.folder / "copy-source.bin", target = setup.folder / "copy-target.bin";
    {
        std::ofstream out(source, std::ios::binary);
        // Integer division gives 3 full blocks, 192 MB; the write after the loop adds the
        // remainder, 200 mod 64 = 8 MB, for 200 MB in all. The enclosing braces close the stream
        // before the copies start.
        for (int i = 0; i < 200 / 64; ++i) out.write(setup.bigBytes.data(), static_cast<std::streamsize>(setup.bigBytes.size()));
        out.write(setup.bigBytes.data(), static_cast<std::streamsize>(DownloadBytes % ChecksumBytes));
    }
    for (auto _ : state) {
        // From the second iteration on the target exists, and without overwrite_existing copy_file
        // would throw.
        fs::copy_file(source, target, fs::copy_options::overwrite_existing);
        benchmark::DoNotOptimize(fs::file_size(target));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * DownloadBytes));
}

BENCHMARK(Md5OfFile)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenSslMd5InMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenLevelBundle)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadBundleBytes)->Unit(benchmark::kMillisecond);
// A fixed count of 3 replaces the library's own choice, which would repeat until its minimum time
// is reached; each pass moves 200 MB.
BENCHMARK(LoopbackBundleDownload)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CopyFileOfTheSameSize)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv, {{"Md5OfFile", "OpenSslMd5InMemory"},
                                            {"OpenLevelBundle", "ReadBundleBytes"},
                                            {"LoopbackBundleDownload", "CopyFileOfTheSameSize"}});
}
