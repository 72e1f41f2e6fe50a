// The home screen's widgets in steady state. So far its progress bar: an animated fill of a
// ten-section masked bar (the filler placed and ten separators' looks chosen at every tick),
// ticked through its 0.3 s fill, beside a plain value tween of the same duration that only stores
// its value. allocs_per_iter comes from a counting global operator new: a fill in steady state
// allocates nothing, neither when it starts nor per update.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/ui/common/MaskedProgressBar.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/Tween01ValueExtensions.h"
#include "kivo/systems/uisystem/LoadingTemplates.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/UIAdminConfig.h"
#include "kivo/systems/uisystem/ViewControllerContainer.h"
#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"

#include "BenchEngine.h"
#include "CountingNew.h"
#include "RatioReporter.h"
#include "UiBenchSupport.h"

namespace {

using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenAdmin;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::UI::Common::MaskedProgressBar;

constexpr float FillDuration = 0.3f;
constexpr int TicksPerFill = 20;  // 20 × 16 ms outlasts the fill
Platform::Engine* engine = nullptr;

class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : _state(state), _start(CountingNew::Count()) {}
    ~AllocationCounter() {
        _state.counters["allocs_per_iter"] =
            static_cast<double>(CountingNew::Count() - _start) / static_cast<double>(_state.iterations());
    }

private:
    benchmark::State& _state;
    long _start;
};

void TickThroughFill() {
    for (int tick = 0; tick < TicksPerFill; ++tick) {
        engine->TimeData().time += 0.016;
        TweenAdmin::EarlyUpdate();
    }
}

void StartUi() {
    UIAdmin::ResetForTests();
    TweenAdmin::ResetForTests();
    TweenAdmin::Initialize();
    Kivo::Systems::UISystem::LoadingTemplates::RegisterDefaultLoadingTemplates();
    auto config = std::make_shared<Kivo::Systems::UISystem::UIAdminConfig>();
    config->LoadingTemplate =
        Platform::PrefabLibrary::Find(Kivo::Systems::UISystem::LoadingTemplates::LoadingViewName);
    auto canvas = std::make_shared<const Platform::Prefab>(
        "MainCanvas", [](Platform::GameObject& root) { root.AddComponent<Platform::UI::Canvas>(); },
        Platform::Prefab::Root::UI);
    UIAdmin::Initialize(config, std::make_shared<Kivo::Systems::UISystem::ViewControllerContainer>(), canvas, nullptr);
    Platform::UI::Canvas::ForceUpdateCanvases();
}

Platform::Sprite overSprite, underSprite;

// A 600-unit bar in ten sections on the UI system's canvas, as the meta events' bars are built.
MaskedProgressBar* MakeBar() {
    Platform::GameObject* root = UIAdmin::Canvas()->GetGameObject();
    Platform::GameObject* area = UiBench::Box(root, 240, 900, 600, 40, "Area");
    area->AddComponent<Platform::UI::RectMask2D>();
    Platform::GameObject* filler = UiBench::Box(area, 0, 0, 0, 40, "Filler");
    filler->AddComponent<Platform::UI::Image>();
    auto* bar = area->AddComponent<MaskedProgressBar>();
    bar->SetAreaRectTransform(static_cast<Platform::RectTransform*>(area->GetTransform()));
    bar->SetFiller(static_cast<Platform::RectTransform*>(filler->GetTransform()));
    bar->SetOverflow(true);
    bar->SetTweenSettings(TweenSettings::Linear(FillDuration));
    bar->SetSeparatorSprites(&overSprite, &underSprite);
    bar->SetSeparatorInlineTemplate(Kivo::Core::Types::Template<Platform::UI::Image>(
        std::make_shared<const Platform::Prefab>(
            "Separator", [](Platform::GameObject& separator) { separator.AddComponent<Platform::UI::Image>(); },
            Platform::Prefab::Root::UI)));
    bar->Initialize(10);
    return bar;
}

void BM_MaskedProgressBarFill(benchmark::State& state) {
    StartUi();
    MaskedProgressBar* bar = MakeBar();
    bool up = true;
    auto fill = [&] {
        bar->Set(up ? 1.0f : 0.0f, {}, true);
        up = !up;
        TickThroughFill();
    };
    fill();  // the pool takes its room
    fill();
    {
        AllocationCounter counter(state);
        for (auto _ : state) fill();
    }
    state.counters["separators"] = static_cast<double>(bar->Separators().size());
}
BENCHMARK(BM_MaskedProgressBarFill)->Unit(benchmark::kMicrosecond);

// The same ticks of a value tween that only stores the ratio it reaches.
void BM_PlainValueTween(benchmark::State& state) {
    StartUi();
    struct Target {
        float* ratio;
        float start;
        float end;
    };
    float ratio = 0;
    bool up = true;
    TweenHandle handle;
    auto fill = [&] {
        handle.Cancel();
        handle = Kivo::Systems::TweenSystem::Tweens::Tween01ValueExtensions::Tween01Value(
            Target{&ratio, ratio, up ? 1.0f : 0.0f}, TweenSettings::Linear(FillDuration),
            [](float t, const Target& target) { *target.ratio = target.start + (target.end - target.start) * t; });
        up = !up;
        TickThroughFill();
    };
    fill();
    fill();
    {
        AllocationCounter counter(state);
        for (auto _ : state) fill();
    }
    benchmark::DoNotOptimize(ratio);
}
BENCHMARK(BM_PlainValueTween)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    BenchEngine bench("home_screen_bench");
    engine = &bench.Engine();
    Platform::Screen::SetResolution(1080, 1920);
    const int status = RatioReporter::Main(argc, argv, {{"BM_MaskedProgressBarFill", "BM_PlainValueTween"}});
    UIAdmin::ResetForTests();
    TweenAdmin::ResetForTests();
    engine = nullptr;
    return status;
}
