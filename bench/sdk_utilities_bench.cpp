// The SDK's utilities beside the plain way of doing the same work:
// - PCGRandom.NextUInt32 beside a std::mt19937 draw (the goal: at least as fast);
// - Hash.GetSHA256Hash of 1 KB beside OpenSSL's one-shot SHA-256 and a hex loop of the same bytes
//   (the goal: at most 1.2 times its cost);
// - DeeplinkManager.ParseAbsoluteURL of a 200-character link with 10 query pairs beside a plain
//   std::string_view split of it into the same pieces;
// - OstSafeAreaAdjuster.Apply on a bottom-area change beside setting the panel's two anchors
//   directly; allocs_per_iter shows that the adjuster allocates nothing.

#include <benchmark/benchmark.h>
#include <openssl/sha.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "sdk/core/tools/DeeplinkManager.h"
#include "sdk/core/tools/Hash.h"
#include "sdk/core/tools/OstSafeAreaAdjuster.h"
#include "sdk/core/tools/PCGRandom.h"

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"

namespace {

using Velmo::Ostrel::Tools::DeeplinkManager;
using Velmo::Ostrel::Tools::Hash;
using Velmo::Ostrel::Tools::OstSafeAreaAdjuster;
using Velmo::Ostrel::Tools::PCGRandom;

void BM_PCGRandomNextUInt32(benchmark::State& state) {
    PCGRandom random(42ULL, 54ULL);
    for (auto _ : state) benchmark::DoNotOptimize(random.NextUInt32());
}
BENCHMARK(BM_PCGRandomNextUInt32);

void BM_Mt19937Draw(benchmark::State& state) {
    std::mt19937 random(42);
    for (auto _ : state) benchmark::DoNotOptimize(random());
}
BENCHMARK(BM_Mt19937Draw);

const std::string& Kilobyte() {
    static const std::string bytes = [] {
        std::string text(1024, ' ');
        for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
        return text;
    }();
    return bytes;
}

void BM_HashSHA256(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Hash::GetSHA256Hash(Kilobyte()));
}
BENCHMARK(BM_HashSHA256);

void BM_OpenSslSHA256Hex(benchmark::State& state) {
    for (auto _ : state) {
        std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
        SHA256(reinterpret_cast<const unsigned char*>(Kilobyte().data()), Kilobyte().size(), digest.data());
        std::string hex;
        hex.reserve(digest.size() * 2);
        for (unsigned char byte : digest) {
            hex += "0123456789abcdef"[byte >> 4];
            hex += "0123456789abcdef"[byte & 0xF];
        }
        benchmark::DoNotOptimize(hex);
    }
}
BENCHMARK(BM_OpenSslSHA256Hex);

// 200 characters: the scheme, a path and ten pairs.
const std::string& Link() {
    static const std::string link = [] {
        std::string text = "spyglade://store_event?";
        for (int i = 0; i < 10; ++i) text += (i ? "&" : "") + std::string("key") + std::to_string(i) + "=value_" + std::to_string(i);
        text += "&padding=";
        text.resize(200, 'x');
        return text;
    }();
    return link;
}

void BM_ParseAbsoluteURL(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(DeeplinkManager::ParseAbsoluteURL(Link()));
}
BENCHMARK(BM_ParseAbsoluteURL);

// The same pieces as views, kept in a vector as the plain way would.
void BM_StringViewSplit(benchmark::State& state) {
    for (auto _ : state) {
        std::string_view rest(Link());
        rest.remove_prefix(rest.find("://") + 3);
        const std::size_t question = rest.find('?');
        std::vector<std::pair<std::string_view, std::string_view>> pairs;
        pairs.emplace_back("path", rest.substr(0, question));
        std::string_view query = rest.substr(question + 1);
        while (!query.empty()) {
            const std::size_t amp = query.find('&');
            const std::string_view pair = query.substr(0, amp);
            const std::size_t equals = pair.find('=');
            if (equals != std::string_view::npos) pairs.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
            if (amp == std::string_view::npos) break;
            query.remove_prefix(amp + 1);
        }
        benchmark::DoNotOptimize(pairs);
    }
}
BENCHMARK(BM_StringViewSplit);

Platform::RectTransform* Panel() {
    static Platform::RectTransform* panel = [] {
        auto* rect = static_cast<Platform::RectTransform*>(Platform::GameObject::CreateUI("Panel")->GetTransform());
        rect->SetSizeDelta({400, 300});
        return rect;
    }();
    return panel;
}

void BM_AdjusterApply(benchmark::State& state) {
    static OstSafeAreaAdjuster* adjuster = [] {
        auto* made = Panel()->GetGameObject()->AddComponent<OstSafeAreaAdjuster>();
        made->isAutoScale = true;
        return made;
    }();
    float relative = 0;
    MeasureWithAllocations(state, [&] {
        relative = relative > 0.2f ? 0 : relative + 0.01f;
        adjuster->Apply(relative, relative);
    });
}
BENCHMARK(BM_AdjusterApply);

void BM_SetAnchors(benchmark::State& state) {
    float relative = 0;
    MeasureWithAllocations(state, [&] {
        relative = relative > 0.2f ? 0 : relative + 0.01f;
        Panel()->SetAnchorMin({100.0f / 1080, (300 + 1800 * relative) / 2400});
        Panel()->SetAnchorMax({980.0f / 1080, 2100.0f / 2400});
    });
}
BENCHMARK(BM_SetAnchors);

}  // namespace

int main(int argc, char** argv) {
    BenchEngine engine("sdk-utilities-bench");
    Platform::Screen::SetResolution(1080, 2400);
    Platform::Screen::SetSafeArea({100, 300, 880, 1800});
    return RatioReporter::Main(argc, argv,
                               {{"BM_PCGRandomNextUInt32", "BM_Mt19937Draw"},
                                {"BM_HashSHA256", "BM_OpenSslSHA256Hex"},
                                {"BM_ParseAbsoluteURL", "BM_StringViewSplit"},
                                {"BM_AdjusterApply", "BM_SetAnchors"}});
}
