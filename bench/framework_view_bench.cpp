// The app framework's views and admin page: a frame of an animating view operator with a progress
// listener beside a frame of the same world at rest; a bottom-area change re-applying a safe-area
// frame beside the same change without one (the goal for both: no allocation of their own); and
// building the framework page of a folder of 100 registered values (the goal: under 5 ms) beside
// instantiating the same 100 controls from their template.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "CountingNew.h"
#include "RatioReporter.h"
#include "framework/core/admin/TamberAdminPanel.h"
#include "framework/core/admin/TamberAdminTemplates.h"
#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/TypeDescriptor.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "framework/core/view/SafeAreaAdjuster.h"
#include "framework/core/view/ViewOperator.h"
#include "framework/core/view/Viewer.h"
#include "framework/core/view/ViewerProperties.h"
#include "framework/sdk-bridge/BridgeTypes.h"
#include "platform/app/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "sdk/monetization/BottomArea.h"

namespace {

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
    BenchEngine engine{"spyglade-framework-view-bench"};
    Context* host = nullptr;
    std::shared_ptr<ViewOperator> animating;
    float heard = 0;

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

void BM_FrameworkPageOf100Values(benchmark::State& state) {
    TamberAdminPanel& page = Page();
    for (auto _ : state) page.NavigateToPath("Tuning");
    state.counters["controls"] = static_cast<double>(TamberAdminPanel::GetInputFieldNames("Tuning").size());
}
BENCHMARK(BM_FrameworkPageOf100Values)->Unit(benchmark::kMillisecond);

void BM_Instantiate100Controls(benchmark::State& state) {
    TamberAdminPanel& page = Page();
    Platform::Transform* grid = page._inputGridLayoutGroup.GetOrNull()->GetTransform();
    for (auto _ : state) {
        for (int i = grid->ChildCount() - 1; i >= 0; --i) Platform::Destroy(grid->GetChild(i)->GetGameObject());
        for (int i = 0; i < ValueCount; ++i) Platform::Instantiate(page._textInputFieldTemplate.get(), grid);
    }
}
BENCHMARK(BM_Instantiate100Controls)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv,
                               {{"BM_FrameOfAnAnimatingView", "BM_FrameAtRest"},
                                {"BM_BottomAreaChangeWithSafeAreaFrame", "BM_BottomAreaChangeAlone"},
                                {"BM_FrameworkPageOf100Values", "BM_Instantiate100Controls"}});
}
