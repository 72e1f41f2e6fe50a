// The window's loop as the program runs it (its events, the engine's frame, in which the renderer
// draws the picture at the window's size, and the upload), 600 frames under SDL's offscreen
// driver in a 540 x 960 window, on the level frame (LevelFrame.h):
//   BM_WindowGliding: the camera glides, so every frame is drawn anew;
//   BM_WindowStill:   nothing moves, so the picture is drawn once and then left as it is.
// Each reports the frames' mean, 99th-percentile and slowest times (mean_ms, p99_ms, max_ms), the
// share of frames under 16.7 ms (within_60fps), the allocations per frame and the size of the
// picture drawn (view_pixels). The baseline of the
// ratios is the clear-and-copy of a picture of the window's size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "BenchEngine.h"
#include "LevelFrame.h"
#include "RatioReporter.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/window/GameWindow.h"

#include "CountingNew.h"

namespace {

using namespace Platform;

constexpr int WindowWidth = 540, WindowHeight = 960, Frames = 600;
constexpr double FrameSeconds = 1.0 / 60;

struct Stage {
    BenchEngine engine{"window-bench"};
    std::unique_ptr<LevelFrame::Scene> level;
    std::unique_ptr<GameWindow> window;

    Stage() {
        engine.Engine().Start();
        level = std::make_unique<LevelFrame::Scene>();
        window = std::make_unique<GameWindow>("window bench");
        window->Resize(WindowWidth, WindowHeight);
    }
    ~Stage() {
        window.reset();
        level.reset();
    }
};

std::unique_ptr<Stage> stage;

void Frame(bool glide, int frame) {
    stage->window->PumpEvents();
    if (glide) stage->level->Glide(frame);
    stage->engine.Engine().RunFrame(FrameSeconds);
    stage->window->Present();
}

void MeasureWindow(benchmark::State& state, bool glide) {
    if (!stage) stage = std::make_unique<Stage>();
    int frame = 0;
    // Settles the window's size, the fonts' glyphs and the lists.
    for (int i = 0; i < 10; ++i) Frame(glide, frame++);
    std::vector<double> times;
    times.reserve(Frames);
    const long before = CountingNew::Count();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Frame(glide, frame++);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const long allocations = CountingNew::Count() - before;
    std::sort(times.begin(), times.end());
    double total = 0;
    for (double time : times) total += time;
    const std::size_t p99 = std::min(times.size() - 1, (times.size() * 99 + 99) / 100 - 1);
    state.counters["mean_ms"] = total / static_cast<double>(times.size());
    state.counters["p99_ms"] = times[p99];
    state.counters["max_ms"] = times.back();
    state.counters["within_60fps"] =
        static_cast<double>(std::count_if(times.begin(), times.end(), [](double t) { return t < 1000.0 / 60; })) /
        static_cast<double>(times.size());
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    const RenderTarget& view = SceneRenderer::Current().View();
    state.counters["view_pixels"] = static_cast<double>(view.Width()) * view.Height();
}

void BM_WindowGliding(benchmark::State& state) { MeasureWindow(state, true); }
BENCHMARK(BM_WindowGliding)->Iterations(Frames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WindowStill(benchmark::State& state) { MeasureWindow(state, false); }
BENCHMARK(BM_WindowStill)->Iterations(Frames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClearAndCopyWindow(benchmark::State& state) {
    RenderTarget target(WindowWidth, WindowHeight);
    std::vector<Color32> source(static_cast<std::size_t>(WindowWidth) * WindowHeight, Color32{10, 20, 30, 255});
    const long before = CountingNew::Count();
    for (auto _ : state) {
        target.Clear({0, 0, 0, 1});
        std::memcpy(target.Row(0), source.data(), source.size() * sizeof(Color32));
        benchmark::DoNotOptimize(target.Pixels().data());
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(CountingNew::Count() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClearAndCopyWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // A window without a display; a driver named by the caller wins.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const int status = RatioReporter::Main(
        argc, argv, {{"BM_WindowGliding", "BM_ClearAndCopyWindow"}, {"BM_WindowStill", "BM_ClearAndCopyWindow"}});
    stage.reset();
    return status;
}
