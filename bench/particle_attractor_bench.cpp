// One attraction step over 1,000 coin particles (copied out of the particle system, pulled along
// their arc, written back, their seeds tracked for disappearances) beside the same pull in a
// plain loop over a std::vector. Particles are past the pull's start and far from the
// destination, so every one takes the full arc each step. allocs_per_iter comes from a counting
// global operator new: the step allocates nothing once warmed up.

#include <benchmark/benchmark.h>

#include <vector>

#include "BenchEngine.h"
#include "game/utilities/SimpleParticleAttractor.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

#include "AllocationCount.h"
#include "CountingNew.h"
#include "RatioReporter.h"

namespace {

using Particle = Platform::ParticleSystem::Particle;
using Platform::Vector3;

constexpr int Count = 1000;

// Spread over a square, each at 60 to 80 percent of a long life, moving.
std::vector<Particle> Spread(const std::vector<Particle>& seeded) {
    std::vector<Particle> particles = seeded;
    for (int i = 0; i < Count; ++i) {
        Particle& p = particles[static_cast<std::size_t>(i)];
        p.position = {static_cast<float>(i % 40) * 5.0f, static_cast<float>(i / 40) * 5.0f, 0};
        p.velocity = {1, 2, 0};
        p.lifetime = 1000;
        p.age = 600 + static_cast<float>(i % 200);
    }
    return particles;
}

const Vector3 Far{1.0e6f, 1.0e6f, 0};

void BM_AttractorStep(benchmark::State& state) {
    BenchEngine engine("particle-attractor-bench");
    Platform::GameObject* object = Platform::GameObject::Create("Coins");
    auto* system = object->AddComponent<Platform::ParticleSystem>();
    system->SetPlayOnAwake(false);
    system->SetLoop(false);
    system->SetRateOverTime(0);
    system->SetMaxParticles(Count);
    system->SetBurstCount(Count);
    system->SetSimulationSpace(Platform::ParticleSystem::SimulationSpace::World);
    system->Play();
    std::vector<Particle> seeded(Count);
    system->GetParticles(seeded);
    const std::vector<Particle> start = Spread(seeded);
    Platform::Transform* destination = Platform::GameObject::Create("Destination")->GetTransform();
    destination->SetPosition(Far);
    ZuvodoRazidav::Utilities::SimpleParticleAttractor attractor;
    attractor.StartAttracting(system, destination);
    engine.Engine().RunFrames(1, 1.0 / 60);
    system->SetParticles(start, Count);
    MeasureWithAllocations(state, [&] { attractor.Attract(); });
    benchmark::DoNotOptimize(system->Particles()[0].position);
    attractor.Dispose();
}

void BM_PlainLoop(benchmark::State& state) {
    BenchEngine engine("particle-attractor-bench");
    engine.Engine().RunFrames(1, 1.0 / 60);
    ZuvodoRazidav::Utilities::SimpleParticleAttractor attractor;
    std::vector<Particle> particles = Spread(std::vector<Particle>(Count));
    MeasureWithAllocations(state, [&] {
        for (Particle& p : particles) {
            const float progress = 1 - p.RemainingLifetime() / p.StartLifetime();
            if (progress < attractor.LifetimeBeforeAttraction_) continue;
            if ((p.position - Far).Magnitude() <= attractor.DestinationRadius_ * 0.5f) {
                p.position = Far;
                p.velocity = {};
                continue;
            }
            const float t = (progress - attractor.LifetimeBeforeAttraction_) / (1 - attractor.LifetimeBeforeAttraction_);
            const Vector3 attracted = attractor.GetAttractedPosition(p.position, Far, 1, t);
            p.position = p.position + (attracted - p.position) * 0.8f;
            p.velocity = p.velocity * 0.25f;
        }
        benchmark::DoNotOptimize(particles.data());
    });
}

BENCHMARK(BM_AttractorStep);
BENCHMARK(BM_PlainLoop);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::MainWith(argc, argv, RatioReporter::ByPrefix("BM_AttractorStep", "BM_PlainLoop"));
}
