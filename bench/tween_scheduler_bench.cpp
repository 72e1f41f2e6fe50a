// One scheduler tick over 64 000 running float tweens of one kind, and over three pools of 20 000,
// beside the same updates as a plain loop over a std::vector of the same values, so that the
// scheduler's overhead over the memory-bound loop reads as a ratio. Also one tick over 64 000
// Tween01 values (a callback writing the float), and the cost of starting 64 000 tweens into a
// fresh scheduler and into pools already grown. allocs_per_iteration comes from a counting global
// operator new.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <source_location>
#include <string>
#include <vector>

#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/helpers/TweenUtilities.h"
#include "kivo/systems/tweensystem/main/ITween.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/main/TweenOptions.h"
#include "kivo/systems/tweensystem/main/TweenState.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"
#include "platform/app/Engine.h"

#include "BenchEngine.h"
#include "CountingNew.h"
#include "TweenBenchSupport.h"

namespace {

using namespace TweenBench;

using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::ITween;
using Kivo::Systems::TweenSystem::TweenUtilities;
using Kivo::Systems::TweenSystem::Main::TweenAdmin;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Main::TweenOptions;
using Kivo::Systems::TweenSystem::Main::TweenState;
using Kivo::Systems::TweenSystem::Tweens::Tween01;

constexpr int AllTweens = 64000;
constexpr int PerPool = 20000;
// Long enough that no tween ends while a benchmark runs.
constexpr float Duration = 1.0e6f;

// A minimal kind like Tween01 that writes its eased progress straight into a float. Kind tells
// pools apart.
template <int Kind>
class FloatTween final : public ITween {
public:
    FloatTween() = default;
    FloatTween(float* target, float duration, std::source_location caller = std::source_location::current())
        : _target(target), _tweenState(TweenState::Now()), _tweenOptions(0.0f, duration, Ease::OutQuad),
          _tweenDebugInformation(caller) {}

    void Initialize() override {
        if (_tweenOptions.Delay == 0) Apply(0);
    }
    bool Update() override { return Apply(TweenUtilities::GetT(_tweenState.StartTime, _tweenOptions)); }
    void SetTarget(Platform::Object*) override {}
    float Duration() const override { return _tweenOptions.Duration; }
    float Delay() const override { return _tweenOptions.Delay; }
    void SetDelay(float delay) override { _tweenOptions = _tweenOptions.CloneWith({}, {}, delay); }
    void SetStart() override { Apply(0); }
    void SetEnd() override { Apply(1); }
    Kivo::Systems::TweenSystem::Main::TweenDebugInformation TweenDebugInformation() const override {
        return _tweenDebugInformation;
    }

private:
    bool Apply(float t) {
        if (!(t >= 0)) return false;
        *_target = _tweenOptions.Ease.Evaluate(std::min(t, 1.0f));
        return t >= 1;
    }

    float* _target = nullptr;
    TweenState _tweenState;
    TweenOptions<float> _tweenOptions;
    Kivo::Systems::TweenSystem::Main::TweenDebugInformation _tweenDebugInformation;
};

template <int Kind>
void StartFloatTweens(std::vector<float>& targets, int count) {
    for (int i = 0; i < count; ++i) {
        FloatTween<Kind> tween(&targets[i], Duration);
        TweenAdmin::AddTween(tween);
    }
}

void Report(benchmark::State& state, int tweens, std::size_t bytesPerTween) {
    ReportPerTween(state, tweens);
    state.counters["bytes_per_tween"] = static_cast<double>(bytesPerTween);
}

void BM_Tick_OnePool_64k(benchmark::State& state) {
    Fresh();
    std::vector<float> targets(AllTweens);
    StartFloatTweens<0>(targets, AllTweens);
    TweenAdmin::EarlyUpdate();
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            AdvanceTime();
            TweenAdmin::EarlyUpdate();
            benchmark::ClobberMemory();
        }
    }
    Report(state, AllTweens, sizeof(FloatTween<0>));
    Fresh();
}
BENCHMARK(BM_Tick_OnePool_64k)->Unit(benchmark::kMicrosecond);

void BM_Tick_ThreePools_20k(benchmark::State& state) {
    Fresh();
    std::vector<float> first(PerPool), second(PerPool), third(PerPool);
    StartFloatTweens<0>(first, PerPool);
    StartFloatTweens<1>(second, PerPool);
    StartFloatTweens<2>(third, PerPool);
    TweenAdmin::EarlyUpdate();
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            AdvanceTime();
            TweenAdmin::EarlyUpdate();
            benchmark::ClobberMemory();
        }
    }
    Report(state, 3 * PerPool, sizeof(FloatTween<0>));
    Fresh();
}
BENCHMARK(BM_Tick_ThreePools_20k)->Unit(benchmark::kMicrosecond);

// The same values and the same update, in a plain vector: the floor the scheduler is held to.
void BM_PlainVectorLoop_64k(benchmark::State& state) {
    Fresh();
    std::vector<float> targets(AllTweens);
    std::vector<FloatTween<0>> tweens;
    tweens.reserve(AllTweens);
    for (int i = 0; i < AllTweens; ++i) tweens.emplace_back(&targets[i], Duration);
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            AdvanceTime();
            TweenAdmin::EarlyUpdate();  // stores the frame time; there are no pools
            for (FloatTween<0>& tween : tweens) benchmark::DoNotOptimize(tween.Update());
            benchmark::ClobberMemory();
        }
    }
    Report(state, AllTweens, sizeof(FloatTween<0>));
}
BENCHMARK(BM_PlainVectorLoop_64k)->Unit(benchmark::kMicrosecond);

void BM_Tick_Tween01_64k(benchmark::State& state) {
    Fresh();
    std::vector<float> targets(AllTweens);
    for (int i = 0; i < AllTweens; ++i) {
        Tween01 tween(Duration, Ease::OutQuad, [target = &targets[i]](float value) { *target = value; });
        TweenAdmin::AddTween(tween);
    }
    TweenAdmin::EarlyUpdate();
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            AdvanceTime();
            TweenAdmin::EarlyUpdate();
            benchmark::ClobberMemory();
        }
    }
    Report(state, AllTweens, sizeof(Tween01));
    Fresh();
}
BENCHMARK(BM_Tick_Tween01_64k)->Unit(benchmark::kMicrosecond);

// Building and adding 64 000 tweens into a scheduler without pools: the pool grows from 100 to
// 128 000 slots on the way.
void BM_Start64k_FreshScheduler(benchmark::State& state) {
    std::vector<float> targets(AllTweens);
    {
        AllocationCounter counter(state);
        for (auto _ : state) {
            state.PauseTiming();
            Fresh();
            state.ResumeTiming();
            StartFloatTweens<0>(targets, AllTweens);
        }
    }
    Report(state, AllTweens, sizeof(FloatTween<0>));
    Fresh();
}
BENCHMARK(BM_Start64k_FreshScheduler)->Unit(benchmark::kMicrosecond);

// The same into a pool that already has the room: the usual case once a game has run a while.
void BM_Start64k_GrownPool(benchmark::State& state) {
    Fresh();
    std::vector<float> targets(AllTweens);
    std::vector<TweenHandle> handles;
    handles.reserve(AllTweens);
    auto startAll = [&] {
        for (int i = 0; i < AllTweens; ++i) {
            FloatTween<0> tween(&targets[i], Duration);
            handles.push_back(TweenAdmin::AddTween(tween));
        }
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
    Report(state, AllTweens, sizeof(FloatTween<0>));
    Fresh();
}
BENCHMARK(BM_Start64k_GrownPool)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunTweenBenchmarks(argc, argv, "tween-bench"); }
