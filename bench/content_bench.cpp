// Level content on the device:
//   - the MD5 of a 64 MB file read in pieces (Md5::HexOfFile, what a download's check runs) against
//     OpenSSL's one-shot MD5 of the same bytes already in memory;
//   - opening a generated level bundle and loading its level with every sprite it holds (PNG
//     decoding included) against reading the bundle file's bytes alone.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "BenchEngine.h"
#include "RatioReporter.h"
#include "make_content/ContentGenerator.h"
#include "platform/io/Md5.h"
#include "platform/render/Sprite.h"
#include "platform/resources/AssetBundle.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t ChecksumBytes = 64u << 20;

struct Setup {
    BenchEngine engine{"content_bench"};
    fs::path folder = engine.Engine().Options().persistentDataPath;
    fs::path bigFile = folder / "big.bin";
    fs::path bundle;
    std::string bigBytes;

    Setup() {
        fs::create_directories(folder);
        bigBytes.resize(ChecksumBytes);
        for (std::size_t i = 0; i < bigBytes.size(); ++i) bigBytes[i] = static_cast<char>((i * 2654435761u) >> 13);
        std::ofstream(bigFile, std::ios::binary).write(bigBytes.data(), static_cast<std::streamsize>(bigBytes.size()));
        const fs::path content = folder / "content";
        Spyglade::Tools::ContentGenerator().Write(content);
        bundle = content / "server/bundles_v2/prod/levels/level02_v1/android/level02_v1.bundle";
    }
};

Setup& TheSetup() {
    static Setup setup;
    return setup;
}

void Md5OfFile(benchmark::State& state) {
    Setup& setup = TheSetup();
    for (auto _ : state) benchmark::DoNotOptimize(Platform::IO::Md5::HexOfFile(setup.bigFile));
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
        benchmark::DoNotOptimize(bundle->LoadText("level02.json"));
        auto sprites = bundle->LoadAllAssets<Platform::Sprite>(&error);
        if (sprites.empty()) state.SkipWithError("no sprites");
        benchmark::DoNotOptimize(sprites.data());
        bundle->Unload();
    }
}

void ReadBundleBytes(benchmark::State& state) {
    Setup& setup = TheSetup();
    for (auto _ : state) {
        std::ifstream in(setup.bundle, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(bytes.data());
    }
}

BENCHMARK(Md5OfFile)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenSslMd5InMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenLevelBundle)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadBundleBytes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv, {{"Md5OfFile", "OpenSslMd5InMemory"}, {"OpenLevelBundle", "ReadBundleBytes"}});
}
