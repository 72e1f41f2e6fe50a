// The session's play clock in a frame (alive, read once a frame as the arena timer reads it)
// beside a bare frame of the same engine, with allocations per frame; and the screenshot
// conversion's downscale of a 2400 x 1080 capture to 1080 x 486 beside a plain copy of the same
// picture.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "CountingNew.h"
#include "RatioReporter.h"
#include "game/ingame/session/GameplayScreenshotCapture.h"
#include "game/ingame/session/SessionElapsedTimeTracker.h"
#include "kivo/KivoEntryPoints.h"
#include "platform/render/Texture2D.h"

namespace {

using ZuvodoRazidav::InGame::Session::GameplayScreenshotCapture;
using ZuvodoRazidav::InGame::Session::SessionElapsedTimeTracker;

// One world serves all four benchmarks. The engine is declared before the capture, so it exists
// when the texture is made and is destroyed after it.
struct World {
    BenchEngine bench{"spyglade-session-clock-bench"};
    std::unique_ptr<Platform::Texture2D> capture = std::make_unique<Platform::Texture2D>(2400, 1080);

    World() {
        Kivo::RegisterEntryPoints();
        bench.Engine().Start();
        std::vector<Platform::Color32> pixels(2400u * 1080u);
        // The low three bytes of the index become red, green and blue, so neighbouring pixels
        // differ: index 258 gives {2, 1, 0, 255}.
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), static_cast<std::uint8_t>(i >> 16), 255};
        capture->SetPixels32(pixels);
    }
    // Built on the first call, which each benchmark makes before its timing loop, so engine start
    // and the pixel fill are never timed.
    static World& Get() {
        static World world;
        return world;
    }
};

void BM_BareFrame(benchmark::State& state) {
    Platform::Engine& engine = World::Get().bench.Engine();
    MeasureWithAllocations(state, [&] { engine.RunFrame(1.0 / 60.0); });
}

// Steps the same engine by the same 1/60 s as the bare frame, so the clock being alive and its one
// read are what differ.
void BM_ClockFrame(benchmark::State& state) {
    Platform::Engine& engine = World::Get().bench.Engine();
    SessionElapsedTimeTracker clock(0);
    MeasureWithAllocations(state, [&] {
        engine.RunFrame(1.0 / 60.0);
        benchmark::DoNotOptimize(clock.ElapsedTime());
    });
}

// The destination is made once at full size, so an iteration times only the pixel transfer.
void BM_PlainCopy(benchmark::State& state) {
    const Platform::Texture2D& capture = *World::Get().capture;
    Platform::Texture2D copy(capture.Width(), capture.Height());
    for (auto _ : state) {
        copy.SetPixels32(capture.PixelData());
        benchmark::DoNotOptimize(copy.PixelData().data());
    }
}

// Each iteration also pays for releasing the returned texture, since the unique_ptr dies at the
// end of the loop body.
void BM_Downscale(benchmark::State& state) {
    const Platform::Texture2D& capture = *World::Get().capture;
    for (auto _ : state) {
        std::unique_ptr<Platform::Texture2D> scaled = GameplayScreenshotCapture::DownscaleIfNeeded(capture);
        benchmark::DoNotOptimize(scaled.get());
    }
}

BENCHMARK(BM_BareFrame);
BENCHMARK(BM_ClockFrame);
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Downscale)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Each pair names the measured benchmark first and its baseline second, spelled as registered.
    return RatioReporter::Main(argc, argv, {{"BM_ClockFrame", "BM_BareFrame"}, {"BM_Downscale", "BM_PlainCopy"}});
}
