// The app framework's views and admin page: a frame of an animating view operator with a progress
// listener beside a frame of the same world at rest; a bottom-area change re-applying a safe-area
// frame beside the same change without one (the goal for both: no allocation of their own); and
// building the framework page of a folder of 100 registered values (the goal: under 5 ms) beside
// instantiating the same 100 controls from their template.
// Also the tween wrapper beside the tween system it drives: TweenWrapper.GoTo with all fourteen
// callbacks on a tween object beside seeking the same object directly (the goal: no allocation).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "CountingNew.h"
#include "RatioReporter.h"
#include "framework/core/admin/TamberAdminPanel.h"
#include "framework/core/admin/TamberAdminTemplates.h"
#include "framework/core/animation/KivoTweenPackages.h"
#include "framework/core/animation/TweenCallbacks.h"
#include "framework/core/animation/TweenWrapper.h"
#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/TypeDescriptor.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "framework/core/view/SafeAreaAdjuster.h"
#include "framework/core/view/ViewOperator.h"
#include "framework/core/view/Viewer.h"
#include "framework/core/view/ViewerProperties.h"
#include "framework/sdk-bridge/BridgeTypes.h"
#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/main/TweenObjectOperations.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"
#include "platform/app/Application.h"
#include "platform/object/Listener.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "sdk/monetization/BottomArea.h"

namespace {

using namespace Velmo::Tamber::Animation;
using Kivo::Systems::TweenSystem::ITween;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenAdmin;
using Kivo::Systems::TweenSystem::Main::TweenObjectOperations;
using namespace Velmo::Tamber::ServiceLocator;
using Velmo::Tamber::Admin::TamberAdminPanel;
using Velmo::Tamber::View::ViewerProperties;
using Velmo::Tamber::View::ViewOperator;

constexpr int ValueCount = 100;
constexpr const char* BenchModule = "Bench.Framework";

// One admin value per class, each under its own path in the folder "Tuning".
template <int N>
struct Knob {
    static TypeDescriptor Descriptor() {
        return TypeDescriptor::For<Knob>(BenchModule).AdminValue(&Knob::value, "Tuning/Value" + std::to_string(N));
    }
    int value = N;
};

struct World {
    // The shipped settings assets: the bottom area reads its own.
    BenchEngine engine{"spyglade-framework-view-bench", [](Platform::EngineOptions& options, const std::filesystem::path&) {
                           options.readOnlyDataPath = SPYGLADE_ASSETS_DIR;
                       }};
    Context* host = nullptr;
    std::shared_ptr<ViewOperator> animating;
    float heard = 0;
    float shown = 0;
    long callbacks = 0;
    std::shared_ptr<ITween> tween;

    World() {
        engine.Engine().Start();
        Velmo::Tamber::Ostrel::RegisterBridgeTypes();
        TypeInfoExtensions::RegisterModule(BenchModule, {std::string(TypeInfoExtensions::CORE_MODULE)});
        Platform::GameObject* object = Platform::GameObject::Create("Host");
        host = object->AddComponent<Context>();
        auto properties = std::make_shared<ViewerProperties>();
        properties->renderSpace = Velmo::Tamber::View::RenderSpace::Overlay;
        host->SetHasViewer(true);
        host->SetViewerProperties(properties);
        host->Register();
        host->Initialize();
        KivoTweenPackages::Register();
    }
    static World& Get() {
        static World world;
        return world;
    }
    Velmo::Tamber::View::Viewer& Viewer() { return *host->Resolve<Velmo::Tamber::View::Viewer>(TypeId::Of<World>()); }

    // An opening that lasts for the whole run, heard at every step.
    void StartAnimation() {
        if (animating) return;
        animating = std::make_shared<ViewOperator>();
        animating->OpeningDuration = 1e9f;
        animating->WhileOpening.Add(Platform::Listener<float>("Heard", [this](float progress) { heard = progress; }));
        animating->Open(Viewer());
    }

    template <int... N>
    void RegisterKnobs(std::integer_sequence<int, N...>) {
        Platform::Application::SetIsEditor(true);
        (TypeInfoExtensions::RegisterType(Knob<N>::Descriptor()), ...);
        (host->FulfillDependencies(new Knob<N>()), ...);
    }

    // One running linear tween object of 2 s for both cases, its value kept in `shown`.
    const std::shared_ptr<ITween>& Tween() {
        if (!tween) {
            tween = std::make_shared<Kivo::Systems::TweenSystem::Tweens::Tween01>(
                TweenSettings(2, Kivo::Core::Vendor::Ease::Linear, 0), [this](float value) { shown = value; });
            TweenAdmin::AddTween(std::as_const(tween));
        }
        return tween;
    }
    void AddAll(TweenWrapper& wrapper) {
        Platform::Listener<> act("Heard", [this] { ++callbacks; });
        Platform::Listener<float> actF("HeardValue", [this](float) { ++callbacks; });
        wrapper.AddCallback(std::make_shared<TweenForwardStartCallback>(act));
        wrapper.AddCallback(std::make_shared<TweenForwardEndCallback>(act));
        wrapper.AddCallback(std::make_shared<TweenBackwardStartCallback>(act));
        wrapper.AddCallback(std::make_shared<TweenBackwardEndCallback>(act));
        wrapper.AddCallback(std::make_shared<TweenForwardUpdateCallback>(actF));
        wrapper.AddCallback(std::make_shared<TweenBackwardUpdateCallback>(actF));
        wrapper.AddCallback(std::make_shared<TweenUpdateCallback>(actF));
        wrapper.AddCallback(std::make_shared<TweenForwardNormalizedUpdateCallback>(actF));
        wrapper.AddCallback(std::make_shared<TweenBackwardNormalizedUpdateCallback>(actF));
        wrapper.AddCallback(std::make_shared<TweenNormalizedUpdateCallback>(actF));
        wrapper.AddCallback(std::make_shared<TweenForwardCheckpointCallback>(1.0f, act));
        wrapper.AddCallback(std::make_shared<TweenBackwardCheckpointCallback>(1.0f, act));
        wrapper.AddCallback(std::make_shared<TweenForwardNormalizedCheckpointCallback>(0.5f, act));
        wrapper.AddCallback(std::make_shared<TweenBackwardNormalizedCheckpointCallback>(0.5f, act));
    }
};

void BM_FrameAtRest(benchmark::State& state) {
    Platform::Engine& engine = World::Get().engine.Engine();
    MeasureWithAllocations(state, [&] { engine.RunFrame(1.0 / 60.0); });
}
BENCHMARK(BM_FrameAtRest);

void BM_FrameOfAnAnimatingView(benchmark::State& state) {
    World& world = World::Get();
    world.StartAnimation();
    Platform::Engine& engine = world.engine.Engine();
    MeasureWithAllocations(state, [&] { engine.RunFrame(1.0 / 60.0); });
    benchmark::DoNotOptimize(world.heard);
}
BENCHMARK(BM_FrameOfAnAnimatingView);

// The banner's strip shown and hidden again: its lasting listeners hear both.
void BottomAreaChange(benchmark::State& state, bool withFrame) {
    World::Get();
    Platform::GameObject* frame = nullptr;
    if (withFrame) {
        frame = Platform::GameObject::CreateUI("Frame");
        frame->AddComponent<Velmo::Tamber::View::SafeAreaAdjuster>()->isBannerAreaEnabled = true;
    }
    Velmo::Ostrel::Monetization::BottomArea area;
    MeasureWithAllocations(state, [&] {
        area.Activate({320, 48});
        area.Deactivate();
    });
    if (frame) Platform::DestroyImmediate(frame);
}
void BM_BottomAreaChangeWithSafeAreaFrame(benchmark::State& state) { BottomAreaChange(state, true); }
BENCHMARK(BM_BottomAreaChangeWithSafeAreaFrame);
void BM_BottomAreaChangeAlone(benchmark::State& state) { BottomAreaChange(state, false); }
BENCHMARK(BM_BottomAreaChangeAlone);

TamberAdminPanel& Page() {
    static TamberAdminPanel* page = [] {
        World& world = World::Get();
        world.RegisterKnobs(std::make_integer_sequence<int, ValueCount>());
        Velmo::Tamber::Admin::TamberAdminTemplates::RegisterMissing();
        Platform::GameObject* canvas = Platform::GameObject::CreateUI("AdminCanvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        Platform::GameObject* made = Platform::Instantiate(
            Platform::PrefabLibrary::Find(Velmo::Tamber::Admin::TamberAdminTemplates::PageName).get(), canvas->GetTransform());
        world.engine.Engine().RunFrame(1.0 / 60.0);
        return made->GetComponent<TamberAdminPanel>();
    }();
    return *page;
}

// Each case ends as the frame of a page change ends, where the controls it replaced are destroyed:
// without that, every pass would lay out the piled-up controls of all the passes before it.
void EndFrameDestroys() { Platform::SceneManager::Current().FlushDeferredDestroys(); }

void BM_FrameworkPageOf100Values(benchmark::State& state) {
    TamberAdminPanel& page = Page();
    for (auto _ : state) {
        page.NavigateToPath("Tuning");
        EndFrameDestroys();
    }
    state.counters["controls"] = static_cast<double>(TamberAdminPanel::GetInputFieldNames("Tuning").size());
}
BENCHMARK(BM_FrameworkPageOf100Values)->Unit(benchmark::kMillisecond);

void BM_Instantiate100Controls(benchmark::State& state) {
    TamberAdminPanel& page = Page();
    Platform::Transform* grid = page._inputGridLayoutGroup.GetOrNull()->GetTransform();
    for (auto _ : state) {
        for (int i = grid->ChildCount() - 1; i >= 0; --i) Platform::Destroy(grid->GetChild(i)->GetGameObject());
        for (int i = 0; i < ValueCount; ++i) Platform::Instantiate(page._textInputFieldTemplate.get(), grid);
        EndFrameDestroys();
    }
}
BENCHMARK(BM_Instantiate100Controls)->Unit(benchmark::kMillisecond);

// Back and forth over the checkpoints, never onto an end.
float NextTime(int& step) {
    static constexpr float times[] = {0.2f, 0.9f, 1.6f, 1.1f, 0.4f};
    step = (step + 1) % 5;
    return times[step];
}

void BM_TweenWrapperGoToFourteenCallbacks(benchmark::State& state) {
    World& world = World::Get();
    TweenWrapper wrapper(world.Tween());
    world.AddAll(wrapper);
    int step = 0;
    MeasureWithAllocations(state, [&] { wrapper.GoTo(NextTime(step)); });
    benchmark::DoNotOptimize(world.callbacks);
}
BENCHMARK(BM_TweenWrapperGoToFourteenCallbacks);

void BM_DirectSeek(benchmark::State& state) {
    World& world = World::Get();
    const std::shared_ptr<ITween>& tween = world.Tween();
    TweenObjectOperations::SetPaused(tween, true);
    int step = 0;
    MeasureWithAllocations(state, [&] { TweenObjectOperations::GoTo(tween, NextTime(step)); });
    benchmark::DoNotOptimize(world.shown);
}
BENCHMARK(BM_DirectSeek);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv,
                               {{"BM_FrameOfAnAnimatingView", "BM_FrameAtRest"},
                                {"BM_BottomAreaChangeWithSafeAreaFrame", "BM_BottomAreaChangeAlone"},
                                {"BM_FrameworkPageOf100Values", "BM_Instantiate100Controls"},
                                {"BM_TweenWrapperGoToFourteenCallbacks", "BM_DirectSeek"}});
}
