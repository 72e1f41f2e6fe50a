// The progress ring's draw: a 256 x 256 ring picture filled to 0.6 through the radial-fill shader,
// set against the same picture drawn whole, at its own size on whole pixels and scaled by 1.5 as a
// canvas scaler places it. Neither may allocate.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/render/Rasterizer.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Texture2D.h"
#include "AllocationCount.h"
#include "CountingNew.h"
#include "RatioReporter.h"

namespace {

constexpr int Size = 256;
constexpr float Amount = 0.6f;

// An opaque ring with soft edges, transparent inside and out, as ring art is.
Platform::Texture2D& Ring() {
    static std::unique_ptr<Platform::Texture2D> ring = [] {
        auto made = std::make_unique<Platform::Texture2D>(Size, Size);
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                const float distance = std::hypot(x + 0.5f - Size / 2.0f, y + 0.5f - Size / 2.0f);
                const float inside = std::clamp(std::min(distance - 96, 124 - distance), 0.0f, 1.0f);
                made->SetPixel(x, y, {0.9f, 0.6f, 0.1f, inside});
            }
        }
        made->Apply();
        return made;
    }();
    return *ring;
}

Platform::RenderTarget& Frame() {
    static Platform::RenderTarget target = [] {
        Platform::RenderTarget made(512, 512);
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x) made.Row(y)[x] = {static_cast<std::uint8_t>(x), 40, 90, 255};
        return made;
    }();
    return target;
}

Platform::Quad Placed(float scale) { return Platform::Quad::FromRect(40, 40, Size * scale, Size * scale); }

void Whole(benchmark::State& state, float scale) {
    Platform::Rasterizer painter(Frame());
    const Platform::Quad quad = Placed(scale);
    MeasureWithAllocations(state, [&] { painter.DrawTexture(quad, Ring(), {1, 1, 1, 1}); });
}

void Filled(benchmark::State& state, float scale) {
    Platform::Rasterizer painter(Frame());
    const Platform::Quad quad = Placed(scale);
    const Platform::RectInt source{0, 0, Size, Size};
    MeasureWithAllocations(state, [&] { painter.DrawRadialFill(quad, Ring(), source, {1, 1, 1, 1}, Amount); });
}

void BM_RingWhole(benchmark::State& state) { Whole(state, 1); }
void BM_RingFilled(benchmark::State& state) { Filled(state, 1); }
void BM_RingWholeScaled(benchmark::State& state) { Whole(state, 1.5f); }
void BM_RingFilledScaled(benchmark::State& state) { Filled(state, 1.5f); }

}  // namespace

BENCHMARK(BM_RingWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RingFilled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RingWholeScaled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RingFilledScaled)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv,
                               {{"BM_RingFilled", "BM_RingWhole"}, {"BM_RingFilledScaled", "BM_RingWholeScaled"}});
}
