// Taking a particle effect from the pool and giving it back, while 32 instances of its template
// are in use, beside instantiating the template and destroying it each time (the destruction
// carried out at once, as the end of the frame would). The effect is a root with its particle
// system on a child that plays when switched on, with a burst of 8 particles (/8) or emitting
// over time only (/0): playing the burst is a cost both ways. Every case reports allocs_per_iter
// from a counting global operator new; the ratios at the end read the pool against instantiation.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchEngine.h"
#include "kivo/core/tools/pool/ParticlePool.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"

#include "AllocationCount.h"
#include "CountingNew.h"
#include "RatioReporter.h"

namespace {

using Kivo::Core::Tools::ParticlePool;
using Platform::GameObject;

constexpr int InUse = 32;

std::shared_ptr<const Platform::Prefab> Effect(int burst) {
    return std::make_shared<Platform::Prefab>("Effect", [burst](GameObject& root) {
        GameObject* sparks = GameObject::Create("Sparks");
        sparks->GetTransform()->SetParent(root.GetTransform(), false);
        auto* system = sparks->AddComponent<Platform::ParticleSystem>();
        system->SetLoop(false);
        system->SetDuration(1);
        system->SetBurstCount(burst);
        system->SetMaxParticles(64);
    });
}

void BM_PoolGetAndRelease(benchmark::State& state) {
    BenchEngine engine("particle-pool-bench");
    const auto effect = Effect(static_cast<int>(state.range(0)));
    ParticlePool pool;
    for (int i = 0; i < InUse; ++i) pool.Get(effect, true);
    MeasureWithAllocations(state, [&] {
        const ParticlePool::ParticleInstance instance = pool.Get(effect, true);
        benchmark::DoNotOptimize(instance.ParticleSystem());
        instance.Root()->SetActive(false);
    });
    pool.Dispose();
}

void BM_InstantiateAndDestroy(benchmark::State& state) {
    BenchEngine engine("particle-pool-bench");
    const auto effect = Effect(static_cast<int>(state.range(0)));
    std::vector<GameObject*> inUse;
    for (int i = 0; i < InUse; ++i) inUse.push_back(Platform::Instantiate(effect.get()));
    Platform::SceneManager& scenes = Platform::SceneManager::Current();
    MeasureWithAllocations(state, [&] {
        GameObject* root = Platform::Instantiate(effect.get());
        benchmark::DoNotOptimize(root->GetComponentInChildren<Platform::ParticleSystem>());
        Platform::Destroy(root);
        scenes.FlushDeferredDestroys();
    });
}

BENCHMARK(BM_PoolGetAndRelease)->Arg(8)->Arg(0);
BENCHMARK(BM_InstantiateAndDestroy)->Arg(8)->Arg(0);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::MainWith(argc, argv, RatioReporter::ByPrefix("BM_PoolGetAndRelease", "BM_InstantiateAndDestroy"));
}
