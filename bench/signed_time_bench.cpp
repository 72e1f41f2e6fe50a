// Loading the signed time-offset record (two preference reads, Base64, the HMAC check, the parse)
// beside OpenSSL's HMAC-SHA256 of the same payload alone.

#include <benchmark/benchmark.h>
#include <openssl/hmac.h>

#include <array>
#include <cstdint>
#include <string>

#include "BenchEngine.h"
#include "RatioReporter.h"
#include "kivo/core/networking/SignedTimeOffsetStore.h"

namespace {

using Kivo::Core::Networking::SignedTimeOffsetStore;

// The offset and time that BM_TryLoad saves, joined by a colon: 16 bytes to hash.
const std::string Payload = "-3600:1800000000";

// The record is saved once before the loop, so signing and writing it stay out of the measured
// time.
void BM_TryLoad(benchmark::State& state) {
    SignedTimeOffsetStore::Save(-3600, 1'800'000'000);
    for (auto _ : state) {
        bool exists = false;
        std::int64_t offset = 0, time = 0;
        const bool loaded = SignedTimeOffsetStore::TryLoad(exists, offset, time).IsSuccess();
        benchmark::DoNotOptimize(loaded);
        benchmark::DoNotOptimize(offset);
    }
}
BENCHMARK(BM_TryLoad);

void BM_HmacOnly(benchmark::State& state) {
    // The key's contents do not affect the cost. Its 32 bytes fit SHA-256's 64-byte block, so HMAC
    // pads the key without hashing it first.
    const std::array<unsigned char, 32> key{1, 2, 3};
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    for (auto _ : state) {
        unsigned int length = 0;
        HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(Payload.data()),
             Payload.size(), digest.data(), &length);
        benchmark::DoNotOptimize(digest.data());
    }
}
BENCHMARK(BM_HmacOnly);

}  // namespace

int main(int argc, char** argv) {
    // Constructed before the benchmarks run and destroyed after them, so the store's preference
    // calls happen while it is alive.
    BenchEngine engine("signed-time-bench");
    return RatioReporter::Main(argc, argv, {{"BM_TryLoad", "BM_HmacOnly"}});
}
