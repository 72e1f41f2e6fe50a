// Frames of the scene renderer at 1080 x 1920, beside the floor of any frame: clearing the target
// and copying the same number of pixels with memcpy.
//
// The level frame (LevelFrame.h) as the game draws it: at full size with all cores, the same on
// one core, and scaled onto half the size (540 x 960, a window's picture) with all cores.
//
// A mixed frame on all cores: 200 sprites (128 x 128 soft discs, some turned, some tinted
// translucent, on two sorting layers) seen through one camera, under a full-screen overlay canvas
// of 100 graphics (simple, sliced and filled images, plain rectangles, some under a translucent
// canvas group) and 20 rich texts of about 40 characters.
//
// Each reports allocs_per_iter from a counting global operator new; the table at the end gives
// each frame's time as a ratio of the floor's.

#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "LevelFrame.h"
#include "RatioReporter.h"
#include "UiBenchSupport.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/app/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include "CountingNew.h"

namespace {

using namespace Platform;

constexpr int Width = 1080, Height = 1920, Side = 128, SpriteCount = 200, GraphicCount = 100, TextCount = 20;

// An opaque disc with a soft edge on a transparent ground.
std::shared_ptr<Texture2D> MakeDisc() {
    auto texture = std::make_shared<Texture2D>(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            float d = std::hypot(x + 0.5f - Side / 2.0f, y + 0.5f - Side / 2.0f) / (Side / 2.0f);
            float a = std::clamp((1.0f - d) * 8.0f, 0.0f, 1.0f);
            texture->SetPixel(x, y, {0.9f, 0.5f + 0.4f * x / Side, 0.3f, a});
        }
    return texture;
}

// A 32 x 32 panel with a 6-texel frame, for sliced images.
std::shared_ptr<Texture2D> MakePanel() {
    auto texture = std::make_shared<Texture2D>(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            bool frame = x < 6 || y < 6 || x >= 26 || y >= 26;
            texture->SetPixel(x, y, frame ? Color{0.2f, 0.2f, 0.6f, 1} : Color{0.9f, 0.9f, 1, 0.9f});
        }
    return texture;
}

struct MixedScene {
    std::shared_ptr<Sprite> disc = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();

    MixedScene() {
        SortingLayer::SetLayers({{"Background", 1}, {"Default", 0}});
        disc->texture = MakeDisc();
        disc->rect = {0, 0, Side, Side};
        panel->texture = MakePanel();
        panel->rect = {0, 0, 32, 32};
        panel->border = {6, 6, 6, 6};
        AddCamera();
        AddSprites();
        AddCanvas();
    }

    ~MixedScene() { SortingLayer::SetLayers({{"Default", 0}}); }

    // 100 pixels per unit over the screen's 1920 rows.
    void AddCamera() {
        GameObject* object = GameObject::Create("Main Camera");
        object->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(9.6f);
        camera->SetBackgroundColor({0.1f, 0.3f, 0.2f, 1});
    }

    void AddSprites() {
        Random::InitState(7);
        for (int i = 0; i < SpriteCount; ++i) {
            auto* renderer = GameObject::Create(fmt::format("Sprite {0}", i))->AddComponent<SpriteRenderer>();
            renderer->SetSprite(disc);
            renderer->SetSortingLayerName(i % 3 == 0 ? "Background" : "Default");
            renderer->SetSortingOrder(i % 7);
            Transform* transform = renderer->GetTransform();
            transform->SetPosition({Random::Range(-5.4f, 5.4f), Random::Range(-9.6f, 9.6f), 0});
            if (i % 4 == 0) transform->SetRotation(Quaternion::Euler({0, 0, 30.0f + i}));
            if (i % 5 == 0) renderer->SetColor({1, 1, 1, 0.6f});
        }
    }

    void AddCanvas() {
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<UI::Canvas>();
        GameObject* faded = UiBench::Box(canvas, 0, 0, Width, Height);
        faded->AddComponent<UI::CanvasGroup>()->SetAlpha(0.8f);
        // A full-screen backdrop, then panels on a grid of 11 by 9.
        UI::Image* backdrop = UiBench::Box(canvas, 0, 0, Width, Height)->AddComponent<UI::Image>();
        backdrop->SetColor({0, 0, 0, 0.3f});
        for (int i = 1; i < GraphicCount; ++i) {
            GameObject* parent = i % 2 ? faded : canvas;
            float x = float(i % 9) * 118 + 10, y = float(i / 9) * 170 + 20;
            auto* image = UiBench::Box(parent, x, y, 100, 150)->AddComponent<UI::Image>();
            switch (i % 4) {
                case 0: break;  // a plain rectangle
                case 1:
                    image->SetSprite(panel.get());
                    image->SetType(UI::Image::Type::Sliced);
                    break;
                case 2:
                    image->SetSprite(disc.get());
                    break;
                case 3:
                    image->SetSprite(panel.get());
                    image->SetType(UI::Image::Type::Filled);
                    image->SetFillMethod(UI::Image::FillMethod::Horizontal);
                    image->SetFillAmount(0.6f);
                    break;
            }
            image->SetColor({1, 1, 1, i % 3 ? 1.0f : 0.7f});
        }
        for (int i = 0; i < TextCount; ++i) {
            auto* text = UiBench::Box(canvas, 40, 40 + float(i) * 92, 1000, 80)->AddComponent<UI::Text>();
            text->SetFont(&Font::Default());
            text->SetFontSize(28 + i % 3 * 4);
            text->SetText(fmt::format("Level {0}: <b>find</b> the <color=#ffcc00>{1} keys</color> now", i, i + 3));
        }
    }
};

// One scene at a time, each in an engine of its own.
std::unique_ptr<MixedScene> mixed;
std::unique_ptr<LevelFrame::Scene> level;
std::unique_ptr<BenchEngine> engine;

void DropScenes() {
    mixed.reset();
    level.reset();
    engine.reset();
}

template <typename Scene>
void Use(std::unique_ptr<Scene>& scene) {
    if (scene) return;
    DropScenes();
    engine = std::make_unique<BenchEngine>("renderer-bench");
    scene = std::make_unique<Scene>();
}

RenderTarget& FullFrame() {
    static RenderTarget target(Width, Height);
    return target;
}

void Report(benchmark::State& state, long allocations) {
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// Renders the frame into the target once to let the fonts see the glyphs and the lists grow,
// then in the timed loop, on the given number of threads (0: all cores).
void MeasureFrames(benchmark::State& state, RenderTarget& target, int threads, bool scaled) {
    SceneRenderer& renderer = SceneRenderer::Current();
    renderer.SetThreadLimit(threads);
    auto render = [&] { scaled ? renderer.RenderScaled(target) : renderer.Render(target); };
    render();
    long before = CountingNew::Count();
    for (auto _ : state) {
        render();
        benchmark::DoNotOptimize(target.Pixels().data());
    }
    Report(state, CountingNew::Count() - before);
    renderer.SetThreadLimit(0);
}

void BM_LevelFrame(benchmark::State& state) {
    Use(level);
    MeasureFrames(state, FullFrame(), 0, false);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LevelFrameOneCore(benchmark::State& state) {
    Use(level);
    MeasureFrames(state, FullFrame(), 1, false);
}
BENCHMARK(BM_LevelFrameOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LevelFrameHalfSize(benchmark::State& state) {
    Use(level);
    RenderTarget half(Width / 2, Height / 2, RowOrder::TopDown);
    MeasureFrames(state, half, 0, true);
}
BENCHMARK(BM_LevelFrameHalfSize)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderFrame(benchmark::State& state) {
    Use(mixed);
    MeasureFrames(state, FullFrame(), 0, false);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClearAndCopy(benchmark::State& state) {
    std::vector<Color32> source(static_cast<std::size_t>(Width) * Height, Color32{10, 20, 30, 255});
    RenderTarget& target = FullFrame();
    long before = CountingNew::Count();
    for (auto _ : state) {
        target.Clear({0, 0, 0, 1});
        std::memcpy(target.Row(0), source.data(), source.size() * sizeof(Color32));
        benchmark::DoNotOptimize(target.Pixels().data());
        benchmark::ClobberMemory();
    }
    Report(state, CountingNew::Count() - before);
}
BENCHMARK(BM_ClearAndCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    int status = RatioReporter::Main(argc, argv,
                                     {{"BM_LevelFrame", "BM_ClearAndCopy"},
                                      {"BM_LevelFrameOneCore", "BM_ClearAndCopy"},
                                      {"BM_LevelFrameHalfSize", "BM_ClearAndCopy"},
                                      {"BM_RenderFrame", "BM_ClearAndCopy"}});
    DropScenes();
    return status;
}
