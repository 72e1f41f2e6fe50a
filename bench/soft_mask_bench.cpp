// A 1080 x 1920 frame of a list of 20 rows (a picture and a label each) over a full-screen
// backdrop, under a soft mask whose sprite fades the list out at its top and bottom: the mask's
// buffer drawn before the canvases and every row faded by it. Set beside the same frame without
// the mask. allocs_per_iter comes from a counting global operator new: neither frame allocates.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <memory>

#include "game/ui/common/SoftMask.h"
#include "platform/app/Debug.h"
#include "platform/render/Font.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "CountingNew.h"
#include "RatioReporter.h"
#include "UiBenchSupport.h"

namespace {

constexpr int Width = 1080, Height = 1920, Rows = 20;
constexpr float RowHeight = 80, ListHeight = Rows * RowHeight;

std::shared_ptr<Platform::Sprite> SpriteOf(std::shared_ptr<Platform::Texture2D> texture) {
    texture->Apply();
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->rect = {0, 0, float(texture->Width()), float(texture->Height())};
    sprite->texture = std::move(texture);
    return sprite;
}

// A row's picture: an opaque gradient.
std::shared_ptr<Platform::Sprite> RowPicture() {
    auto texture = std::make_shared<Platform::Texture2D>(64, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x) texture->SetPixel(x, y, {0.2f + x / 100.0f, 0.4f, 0.6f - y / 40.0f, 1});
    return SpriteOf(std::move(texture));
}

// White, clear at its top and bottom eighths and opaque between.
std::shared_ptr<Platform::Sprite> EdgeFade() {
    auto texture = std::make_shared<Platform::Texture2D>(4, 64);
    for (int y = 0; y < 64; ++y) {
        const float t = std::min(1.0f, float(std::min(y, 63 - y)) / 8.0f);
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, {1, 1, 1, t});
    }
    return SpriteOf(std::move(texture));
}

struct ListScene {
    std::shared_ptr<Platform::Sprite> picture = RowPicture();
    std::shared_ptr<Platform::Sprite> fade = EdgeFade();

    explicit ListScene(bool masked) {
        Platform::GameObject* canvas = Platform::GameObject::CreateUI("Canvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        UiBench::Box(canvas, 0, 0, Width, Height, "Backdrop")->AddComponent<Platform::UI::Image>()->SetColor(
            {0.1f, 0.1f, 0.15f, 1});
        Platform::GameObject* list = UiBench::Box(canvas, 0, 160, Width, ListHeight, "List");
        if (masked) {
            auto* shape = list->AddComponent<Platform::UI::Image>();
            shape->SetSprite(fade.get());
            shape->SetColor({1, 1, 1, 0});
            list->AddComponent<ZuvodoRazidav::UI::Common::SoftMask>();
        }
        for (int i = 0; i < Rows; ++i) {
            Platform::GameObject* row = UiBench::Box(list, 20, float(i) * RowHeight, Width - 40, RowHeight - 8, "Row");
            row->AddComponent<Platform::UI::Image>()->SetSprite(picture.get());
            auto* label = UiBench::Box(row, 24, 8, 600, 56, "Label")->AddComponent<Platform::UI::Text>();
            label->SetFont(&Platform::Font::Default());
            label->SetFontSize(36);
            label->SetText(fmt::format("Row {0}: the soft mask", i));
        }
        if (masked) {
            // The rows were made after the mask: it takes them in again.
            list->GetComponent<ZuvodoRazidav::UI::Common::SoftMask>()->SetEnabled(false);
            list->GetComponent<ZuvodoRazidav::UI::Common::SoftMask>()->SetEnabled(true);
        }
    }
};

std::unique_ptr<ListScene> scene;
std::unique_ptr<BenchEngine> engine;
bool sceneMasked = false;

void Use(bool masked) {
    if (scene && sceneMasked == masked) return;
    scene.reset();
    engine.reset();
    engine = std::make_unique<BenchEngine>("soft-mask-bench", [](Platform::EngineOptions& options, const auto&) {
        options.screen.width = Width;
        options.screen.height = Height;
    });
    scene = std::make_unique<ListScene>(masked);
    sceneMasked = masked;
}

void Frame(benchmark::State& state, bool masked) {
    Use(masked);
    static Platform::RenderTarget target(Width, Height);
    Platform::SceneRenderer& renderer = Platform::SceneRenderer::Current();
    // The first frame lets the fonts see the glyphs and the lists grow.
    renderer.Render(target);
    MeasureWithAllocations(state, [&] {
        renderer.Render(target);
        benchmark::DoNotOptimize(target.Pixels().data());
    });
}

void BM_MaskedListFrame(benchmark::State& state) { Frame(state, true); }
void BM_UnmaskedListFrame(benchmark::State& state) { Frame(state, false); }

}  // namespace

BENCHMARK(BM_MaskedListFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnmaskedListFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    const int result = RatioReporter::Main(argc, argv, {{"BM_MaskedListFrame", "BM_UnmaskedListFrame"}});
    scene.reset();
    engine.reset();
    return result;
}
