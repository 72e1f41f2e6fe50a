// One scheduler tick over 10 000 position tweens of scene objects, beside a plain loop that
// interpolates and writes the same local positions from a std::vector, so the tween kind's cost
// over the obvious hand-written loop reads side by side. Also one tick over 10 000 arc flights,
// and starting 10 000 position tweens into a pool that already has the room.
// allocs_per_iteration comes from a counting global operator new.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/helpers/TweenUtilities.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/main/TweenOptions.h"
#include "kivo/systems/tweensystem/main/TweenState.h"
#include "kivo/systems/tweensystem/tweens/LocalPositionTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/PositionTween.h"
#include "kivo/systems/tweensystem/tweens/custom/ArcTween.h"
#include "platform/app/Engine.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include "BenchEngine.h"
#include "CountingNew.h"
#include "TweenBenchSupport.h"

namespace {

using namespace TweenBench;

using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::TweenUtilities;
using Kivo::Systems::TweenSystem::Main::TweenAdmin;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Main::TweenOptions;
using Kivo::Systems::TweenSystem::Main::TweenState;
using Kivo::Systems::TweenSystem::Tweens::LocalPositionTweenExtensions;
using Kivo::Systems::TweenSystem::Tweens::PositionTween;
using Kivo::Systems::TweenSystem::Tweens::Custom::ArcTween;
using Kivo::Systems::TweenSystem::Tweens::Custom::ArcTweenSettings;
using Platform::Transform;
using Platform::Vector3;

constexpr int Objects = 10000;
// Long enough that no tween ends while a benchmark runs.
constexpr float Duration = 1.0e6f;
const Vector3 End{4, 2, 1};

std::vector<Transform*> MakeObjects() {
    std::vector<Transform*> transforms;
    transforms.reserve(Objects);
    for (int i = 0; i < Objects; ++i) transforms.push_back(Platform::GameObject::Create("Moved")->GetTransform());
    return transforms;
}

void DestroyObjects(const std::vector<Transform*>& transforms) {
    for (Transform* transform : transforms) Platform::DestroyImmediate(transform->GetGameObject());
}

void TickAll(benchmark::State& state) {
    TweenAdmin::EarlyUpdate();
    AllocationCounter counter(state);
    for (auto _ : state) {
        AdvanceTime();
        TweenAdmin::EarlyUpdate();
        benchmark::ClobberMemory();
    }
}

void BM_Tick_PositionTweens_10k(benchmark::State& state) {
    Fresh();
    std::vector<Transform*> transforms = MakeObjects();
    for (Transform* transform : transforms)
        LocalPositionTweenExtensions::TweenPosition(transform, End, TweenSettings(Duration, Ease::OutQuad));
    TickAll(state);
    ReportPerTween(state, Objects);
    Fresh();
    DestroyObjects(transforms);
}
BENCHMARK(BM_Tick_PositionTweens_10k)->Unit(benchmark::kMicrosecond);

// The same movement written by hand: a vector of targets and their values, eased and written
// through a liveness-checked reference, all axes.
void BM_PlainLoop_Positions_10k(benchmark::State& state) {
    Fresh();
    struct Moved {
        Platform::Ref<Transform> target;
        TweenState start;
        TweenOptions<float> options;
        Vector3 from;
    };
    std::vector<Transform*> transforms = MakeObjects();
    std::vector<Moved> moved;
    moved.reserve(Objects);
    for (Transform* transform : transforms)
        moved.push_back({transform, TweenState::Now(), TweenOptions<float>(0.0f, Duration, Ease::OutQuad),
                         transform->LocalPosition()});
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            AdvanceTime();
            TweenAdmin::EarlyUpdate();  // stores the frame time; there are no pools
            for (Moved& m : moved) {
                float t = TweenUtilities::GetT(m.start.StartTime, m.options);
                float eased = m.options.Ease.Evaluate(std::min(t, 1.0f));
                m.target->SetLocalPosition(Vector3::LerpUnclamped(m.from, End, eased));
            }
            benchmark::ClobberMemory();
        }
    }
    ReportPerTween(state, Objects);
    DestroyObjects(transforms);
}
BENCHMARK(BM_PlainLoop_Positions_10k)->Unit(benchmark::kMicrosecond);

void BM_Tick_ArcFlights_10k(benchmark::State& state) {
    Fresh();
    std::vector<Transform*> transforms = MakeObjects();
    ArcTweenSettings settings = ArcTweenSettings::Default().WithDuration(Duration);
    settings.HorizontalOvershootAmount = 1;
    settings.HorizontalOvershootEase = Ease::InOutSine;
    settings.RotationAmount = 90;
    for (Transform* transform : transforms) {
        auto tween = ArcTween::Create(transform, {}, End, 1, 0.25f, settings);
        TweenAdmin::AddTween(tween);
    }
    TickAll(state);
    ReportPerTween(state, Objects);
    Fresh();
    DestroyObjects(transforms);
}
BENCHMARK(BM_Tick_ArcFlights_10k)->Unit(benchmark::kMicrosecond);

// Building and starting (each writes its start at once) into a pool that has the room.
void BM_Start_PositionTweens_10k_GrownPool(benchmark::State& state) {
    Fresh();
    std::vector<Transform*> transforms = MakeObjects();
    std::vector<TweenHandle> handles;
    handles.reserve(Objects);
    auto startAll = [&] {
        for (Transform* transform : transforms)
            handles.push_back(
                LocalPositionTweenExtensions::TweenPosition(transform, End, TweenSettings(Duration, Ease::OutQuad)));
    };
    startAll();
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            state.PauseTiming();
            for (TweenHandle& handle : handles) handle.Cancel();
            handles.clear();
            state.ResumeTiming();
            startAll();
        }
    }
    ReportPerTween(state, Objects);
    Fresh();
    DestroyObjects(transforms);
}
BENCHMARK(BM_Start_PositionTweens_10k_GrownPool)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunTweenBenchmarks(argc, argv, "transform-tween-bench"); }
