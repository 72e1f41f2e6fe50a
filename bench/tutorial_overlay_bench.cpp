// The tutorials' dim layer and their per-frame work. A full 1080 x 1920 frame of the circle-mask
// draw with five holes is set against the same frame of a plain translucent rectangle (the layer
// covers the screen in every tutorial). Starting the collect tutorial's camera move and 100 frames
// of the zoom tutorial's wait, in a level session of the game, are set against the same work
// without them (a direct camera step, 100 bare session frames): neither may allocate once the
// tween pools have grown.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/onboarding/CollectItemTutorial.h"
#include "game/onboarding/ZoomTutorial.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/RenderTarget.h"
#include "platform/task/WaitUntilAwaiter.h"
#include "AllocationCount.h"
#include "BenchEngine.h"
#include "GameBenchSupport.h"
#include "CountingNew.h"
#include "RatioReporter.h"

namespace {

constexpr int Width = 1080, Height = 1920;
constexpr Platform::Color Dim{0.02f, 0.03f, 0.08f, 0.75f};

// The scene below the layer: opaque, with some variation.
Platform::RenderTarget& Frame() {
    static Platform::RenderTarget target = [] {
        Platform::RenderTarget made(Width, Height);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                made.Row(y)[x] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255};
        return made;
    }();
    return target;
}

const Platform::Quad Screen = Platform::Quad::FromRect(0, 0, Width, Height);

void BM_PlainDimFrame(benchmark::State& state) {
    Platform::Rasterizer painter(Frame());
    MeasureWithAllocations(state, [&] { painter.FillQuad(Screen, Dim); });
}

void BM_CircleMaskFrame(benchmark::State& state) {
    Platform::Rasterizer painter(Frame());
    const std::array<Platform::Vector4, 5> circles{
        Platform::Vector4{540, 960, 150, 1}, Platform::Vector4{200, 300, 90, 1}, Platform::Vector4{900, 1600, 120, 1},
        Platform::Vector4{620, 1010, 84, 1}, Platform::Vector4{100, 1800, 60, 1}};
    MeasureWithAllocations(state, [&] { painter.DrawCircleMask(Screen, Dim, circles); });
}

// One level session of the game, for the tutorials' per-frame work.
GameBench& Game() {
    static GameBench game{"tutorial-overlay-bench"};
    static bool started = [] {
        game.Data().CurrentLevel.SetValue(7);  // a level without tutorials
        game.StartSession(GameBench::Level01());
        game.Frames(120);
        return true;
    }();
    (void)started;
    return game;
}

std::shared_ptr<ZuvodoRazidav::InGame::Session::GameSession> Session() {
    return ZuvodoRazidav::InGame::Session::GameSessionAdmin::ActiveGameSession()->shared_from_this();
}

void BM_CameraStep(benchmark::State& state) {
    Game();
    auto* camera = Session()->CameraController();
    MeasureWithAllocations(state, [&] { camera->SetPositionAndZoom(camera->Position(), camera->OrthographicSize()); });
}

void BM_StartCollectCameraMove(benchmark::State& state) {
    Game();
    const auto session = Session();
    ZuvodoRazidav::Onboarding::CollectItemTutorial tutorial;
    tutorial.ZoomInSettings_ = Kivo::Systems::TweenSystem::TweenSettings(0.8f, Kivo::Core::Vendor::Ease::InOutSine);
    MeasureWithAllocations(state, [&] {
        auto move = tutorial.FocusOnPosition(session, session->CameraController()->Position(), 20);
        move.Cancel();
    });
}

void BM_SessionFrames100(benchmark::State& state) {
    GameBench& game = Game();
    MeasureWithAllocations(state, [&] { game.Frames(100); });
}

// The zoom tutorial's wait, never reaching its threshold.
Platform::Task<> WaitForZoom(const ZuvodoRazidav::InGame::Session::GameSession* session) {
    co_await Platform::WaitUntil(ZuvodoRazidav::Onboarding::ZoomTutorial::ZoomReached{session, 1e9f, 1e30f});
}

void BM_ZoomWaitFrames100(benchmark::State& state) {
    GameBench& game = Game();
    const auto session = Session();
    const Platform::Task<> wait = WaitForZoom(session.get());
    MeasureWithAllocations(state, [&] { game.Frames(100); });
    if (wait.IsCompleted()) state.SkipWithError("the wait ended");
}

}  // namespace

BENCHMARK(BM_PlainDimFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CircleMaskFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CameraStep);
BENCHMARK(BM_StartCollectCameraMove);
BENCHMARK(BM_SessionFrames100)->Iterations(50);
BENCHMARK(BM_ZoomWaitFrames100)->Iterations(50);

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv,
                               {{"BM_CircleMaskFrame", "BM_PlainDimFrame"},
                                {"BM_StartCollectCameraMove", "BM_CameraStep"},
                                {"BM_ZoomWaitFrames100", "BM_SessionFrames100"}});
}
