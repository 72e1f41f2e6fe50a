// The app framework's buses, pools and generators beside the obvious standard ways: an event sent
// to ten listeners beside calling ten std::functions from a vector; a class pool's Spawn and
// Despawn of a free item beside new and delete; PCGRandom.NextUInt beside std::mt19937 scaled the
// same way; and a frame of a context with five active timers, none due, beside a bare frame, with
// allocations per frame (the goal: none).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "CountingNew.h"
#include "RatioReporter.h"
#include "framework/core/models/CollectorModel.h"
#include "framework/core/pool/ClassPool.h"
#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/Event.h"
#include "framework/core/servicelocator/EventBus.h"
#include "framework/core/servicelocator/Timer.h"
#include "framework/core/tools/PCGRandom.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/TimeSpan.h"
#include "platform/object/Listener.h"
#include "platform/scene/GameObject.h"

namespace {

using namespace Velmo::Tamber::ServiceLocator;

// Each case times one operation of the framework or its plain counterpart, and main pairs their
// names for the ratios. The cases that need an engine share one World, started on first use and
// kept until the process ends. Cases run in the order they are registered, and that order matters:
// the bare frame has to be timed before a later case calls StartTimers, because the context and
// its timers then stay in the world.
struct Ping : Event {};

struct Bullet {
    int damage = 0;
};
class BulletPool : public Velmo::Tamber::Pool::ClassPool<Bullet> {
protected:
    std::unique_ptr<Bullet> CreateInstance() override { return std::make_unique<Bullet>(); }
    void ResetInstance(Bullet& bullet) override { bullet.damage = 0; }
};

// Each N is a type of its own, so StartTimers registers and follows five timer types, not one type
// five times.
template <int N>
struct Reminder : Timer {};

struct World {
    BenchEngine engine{"spyglade-framework-bus-bench"};
    Context* host = nullptr;

    World() { engine.Engine().Start(); }
    static World& Get() {
        static World world;
        return world;
    }
    // A context with five timers running, each a day from its end.
    void StartTimers() {
        // Two cases call this, and the benchmark library may enter a case several times while it
        // settles the iteration count; without this return each entry would add another host and
        // five more timers.
        if (host) return;
        host = Platform::GameObject::Create("Host")->AddComponent<Context>();
        host->Register();
        host->Initialize();
        const TypeId bench = TypeId::Of<World>();
        Start<Reminder<1>>(bench);
        Start<Reminder<2>>(bench);
        Start<Reminder<3>>(bench);
        Start<Reminder<4>>(bench);
        Start<Reminder<5>>(bench);
    }

private:
    template <typename T>
    void Start(const TypeId& bench) {
        host->RegisterTimer<T>();
        host->FollowTimer<T>(Platform::Action("Fired", [] {}), bench);
        auto timer = std::make_shared<T>();
        timer->Setup(Platform::DateTime::UtcNow() + Platform::TimeSpan::FromHours(24));
        host->StartTimer(timer, bench);
    }
};

// First: no context exists yet.
void BM_BareFrame(benchmark::State& state) {
    Platform::Engine& engine = World::Get().engine.Engine();
    MeasureWithAllocations(state, [&] { engine.RunFrame(1.0 / 60.0); });
}
BENCHMARK(BM_BareFrame);

void BM_EventToTenListeners(benchmark::State& state) {
    World::Get();
    // A new bus for each entry of the case, so listeners from an earlier entry never add to the
    // ten.
    EventBus bus;
    bus.Register<Ping>(false);
    long heard = 0;
    for (int i = 0; i < 10; ++i)
        bus.Follow<Ping>(Platform::Action("Heard" + std::to_string(i), [&heard] { ++heard; }), i);
    // Made once outside the measured body, so allocating the event stays out of the figure.
    auto ping = std::make_shared<Ping>();
    MeasureWithAllocations(state, [&] { bus.TrySend(ping); });
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_EventToTenListeners);

void BM_TenStdFunctions(benchmark::State& state) {
    long heard = 0;
    std::vector<std::function<void()>> listeners;
    for (int i = 0; i < 10; ++i) listeners.emplace_back([&heard] { ++heard; });
    MeasureWithAllocations(state, [&] {
        // Each pass adds exactly 10 to heard; using the total after the run keeps the compiler
        // from dropping the calls.
        for (const auto& listener : listeners) listener();
    });
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_TenStdFunctions);

void BM_ClassPoolSpawnDespawn(benchmark::State& state) {
    World& world = World::Get();
    // Called for the host context that the pool's model takes as its owner, not for the timers.
    world.StartTimers();
    BulletPool pool;
    Velmo::Tamber::Models::ClassPoolModel model;
    model.OwnerContext = world.host;
    // One is enough, as each pass hands its bullet back before the next pass spawns.
    model.MinimumCount = 1;
    pool.Build(model);
    MeasureWithAllocations(state, [&] {
        Bullet* bullet = pool.Spawn();
        benchmark::DoNotOptimize(bullet);
        pool.Despawn(bullet);
    });
}
BENCHMARK(BM_ClassPoolSpawnDespawn);

void BM_NewDelete(benchmark::State& state) {
    MeasureWithAllocations(state, [] {
        auto* bullet = new Bullet();
        // Without this the compiler may drop the new and delete pair altogether, and an empty loop
        // would be timed.
        benchmark::DoNotOptimize(bullet);
        delete bullet;
    });
}
BENCHMARK(BM_NewDelete);

void BM_PCGRandomNextUInt(benchmark::State& state) {
    Velmo::Tamber::Tools::PCGRandom random(42);
    for (auto _ : state) benchmark::DoNotOptimize(random.NextUInt(1000));
}
BENCHMARK(BM_PCGRandomNextUInt);

void BM_Mt19937(benchmark::State& state) {
    // The seed matches the other case, but the two generators draw different numbers; only their
    // cost is compared.
    std::mt19937 random(42);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            static_cast<std::uint32_t>(random() * Velmo::Tamber::Tools::PCGRandom::NORMALIZER_CONSTANT * 1000));
}
BENCHMARK(BM_Mt19937);

void BM_FrameWithFiveTimersNoneDue(benchmark::State& state) {
    World& world = World::Get();
    world.StartTimers();
    Platform::Engine& engine = world.engine.Engine();
    MeasureWithAllocations(state, [&] { engine.RunFrame(1.0 / 60.0); });
}
BENCHMARK(BM_FrameWithFiveTimersNoneDue);

}  // namespace

int main(int argc, char** argv) {
    // These strings must match the names BENCHMARK registers, so a renamed case has to be renamed
    // here as well.
    return RatioReporter::Main(argc, argv,
                               {{"BM_EventToTenListeners", "BM_TenStdFunctions"},
                                {"BM_ClassPoolSpawnDespawn", "BM_NewDelete"},
                                {"BM_PCGRandomNextUInt", "BM_Mt19937"},
                                {"BM_FrameWithFiveTimersNoneDue", "BM_BareFrame"}});
}
