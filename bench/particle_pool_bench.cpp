// Taking a particle effect from the pool and giving it back, while 32 instances of its template
// are in use, beside instantiating the template and destroying it each time (the destruction
// carried out at once, as the end of the frame would). The effect is a root with its particle
// system on a child that plays when switched on. Both cases report allocs_per_iter from a counting
// global operator new; the ratio at the end reads the pool against instantiation.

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

std::shared_ptr<const Platform::Prefab> Effect() {
    return std::make_shared<Platform::Prefab>("Effect", [](GameObject& root) {
        GameObject* sparks = GameObject::Create("Sparks");
        sparks->GetTransform()->SetParent(root.GetTransform(), false);
        auto* system = sparks->AddComponent<Platform::ParticleSystem>();
        system->SetLoop(false);
        system->SetDuration(1);
        system->SetBurstCount(8);
        system->SetMaxParticles(64);
    });
}

void BM_PoolGetAndRelease(benchmark::State& state) {
    BenchEngine engine("particle-pool-bench");
    const auto effect = Effect();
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
    const auto effect = Effect();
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

BENCHMARK(BM_PoolGetAndRelease);
BENCHMARK(BM_InstantiateAndDestroy);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv, {{"BM_PoolGetAndRelease", "BM_InstantiateAndDestroy"}});
}
