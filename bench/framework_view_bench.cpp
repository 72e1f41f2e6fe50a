// The framework's tween wrapper beside the tween system it drives: TweenWrapper.GoTo with all
// fourteen callbacks on a tween object, beside seeking the same object directly, with allocations
// per seek (the goal: none).

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "CountingNew.h"
#include "RatioReporter.h"
#include "framework/core/animation/KivoTweenPackages.h"
#include "framework/core/animation/TweenCallbacks.h"
#include "framework/core/animation/TweenWrapper.h"
#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/main/TweenObjectOperations.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"
#include "platform/object/Listener.h"

namespace {

using namespace Velmo::Tamber::Animation;
using Kivo::Systems::TweenSystem::ITween;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenAdmin;
using Kivo::Systems::TweenSystem::Main::TweenObjectOperations;

struct World {
    BenchEngine engine{"spyglade-framework-view-bench"};
    float shown = 0;
    long heard = 0;
    std::shared_ptr<ITween> tween;

    World() {
        engine.Engine().Start();
        KivoTweenPackages::Register();
    }
    static World& Get() {
        static World world;
        return world;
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
        Platform::Listener<> act("Heard", [this] { ++heard; });
        Platform::Listener<float> actF("HeardValue", [this](float) { ++heard; });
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
    benchmark::DoNotOptimize(world.heard);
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
    return RatioReporter::Main(argc, argv, {{"BM_TweenWrapperGoToFourteenCallbacks", "BM_DirectSeek"}});
}
