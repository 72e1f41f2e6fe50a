// The home screen in steady state.
//
// Frame: one headless frame of the game started as the program starts it, its home screen shown
// with four activators (one with its ring at 0.6, one with a running clock), against a frame of
// the same engine with the screen stack cleared (an empty main canvas), as a ratio; both run a
// fixed 600 frames (10 s of game time). allocs_per_iter comes from a counting global operator new.
//
// Bar: an animated fill of a ten-section masked bar (the filler placed and ten separators' looks chosen at every tick),
// ticked through its 0.3 s fill, beside a plain value tween of the same duration that only stores
// its value. allocs_per_iter comes from a counting global operator new: a fill in steady state
// allocates nothing, neither when it starts nor per update.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/ui/common/ActivatorView.h"
#include "game/ui/common/MaskedProgressBar.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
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

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "CountingNew.h"
#include "GameBenchSupport.h"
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

constexpr int HomeFrames = 600;

// The game at its menu, home shown, four activators up: the ring and the clock as events set them.
struct HomeBench {
    GameBench game{"home-screen-bench"};

    void ShowHome() {
        game.SettleStartUpDownloads();
        auto* menu = UIAdmin::GetVisible<ZuvodoRazidav::UI::ViewControllers::MainMenu::MainMenuViewController>();
        if (!menu) {
            UIAdmin::Show<ZuvodoRazidav::UI::ViewControllers::MainMenu::MainMenuViewController>(false);
            game.Frames(1);
            menu = UIAdmin::GetVisible<ZuvodoRazidav::UI::ViewControllers::MainMenu::MainMenuViewController>();
        }
        if (!menu || !menu->HomeView()) throw std::runtime_error("no home screen");
        auto* home = menu->HomeView();
        ZuvodoRazidav::UI::Common::ActivatorView* views[] = {
            home->EliteRoundsActivatorView(), home->DailyTaskActivatorView(), home->MushroomEventActivatorView(),
            home->CityRushEventActivatorView()};
        for (auto* view : views) {
            if (!view) throw std::runtime_error("an activator is missing");
            view->SetVisible(true);
        }
        views[1]->InitializeProgress(0.6f);
        views[3]->InitializeClock(3 * 3600);
        game.Frames(120);  // the slides and the stacks settle
    }
};

HomeBench* home = nullptr;

void BM_HomeScreenFrame(benchmark::State& state) {
    home->ShowHome();
    MeasureWithAllocations(state, [] { home->game.Frames(1); });
}
BENCHMARK(BM_HomeScreenFrame)->Iterations(HomeFrames);

void BM_EmptyCanvasFrame(benchmark::State& state) {
    UIAdmin::Clear();
    home->game.Frames(60);  // the menu's destruction and what it started have settled
    MeasureWithAllocations(state, [] { home->game.Frames(1); });
}
BENCHMARK(BM_EmptyCanvasFrame)->Iterations(HomeFrames);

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
        ScopedAllocationCounter counter(state);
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
        ScopedAllocationCounter counter(state);
        for (auto _ : state) fill();
    }
    benchmark::DoNotOptimize(ratio);
}
BENCHMARK(BM_PlainValueTween)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    // One engine for both halves: the game's frames run first, the bar's ticks after them on a
    // fresh screen stack.
    HomeBench bench;
    home = &bench;
    engine = &bench.game.Engine();
    Platform::Screen::SetResolution(1080, 1920);
    const int status = RatioReporter::Main(argc, argv,
                                           {{"BM_HomeScreenFrame", "BM_EmptyCanvasFrame"},
                                            {"BM_MaskedProgressBarFill", "BM_PlainValueTween"}});
    UIAdmin::ResetForTests();
    TweenAdmin::ResetForTests();
    home = nullptr;
    engine = nullptr;
    return status;
}
