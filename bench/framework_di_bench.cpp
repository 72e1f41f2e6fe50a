// The app framework's dependency injection: resolving a created service from a context three
// levels below its owner beside one std::unordered_map look-up of the same key; injecting a
// service's four fields beside constructing it and assigning them by hand; finding a service's
// context among 1, 10 and 100 active contexts (a scan, so 10 and 100 are set against 1); and a frame
// of the two root contexts refreshing ten services beside a bare frame, with allocations per frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "CountingNew.h"
#include "RatioReporter.h"
#include "framework/core/TamberEntryPoints.h"
#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/IRefreshable.h"
#include "framework/core/servicelocator/RootContextCreator.h"
#include "framework/core/servicelocator/SceneInstaller.h"
#include "framework/core/servicelocator/TypeDescriptor.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"

namespace {

using namespace Velmo::Tamber::ServiceLocator;

constexpr const char* Module = "Bench.Framework";

class Store {};
class Clock {};
class Audio {};
class Network {};

class Counter : public IRefreshable {
public:
    void Refresh() override { ++refreshes; }
    long refreshes = 0;
};

class Player {
public:
    static TypeDescriptor Descriptor() {
        return TypeDescriptor::For<Player>(Module)
            .Field(&Player::_store)
            .Field(&Player::_clock)
            .Field(&Player::_audio)
            .Field(&Player::_network);
    }
    Store* _store = nullptr;
    Clock* _clock = nullptr;
    Audio* _audio = nullptr;
    Network* _network = nullptr;
};

class Installing : public SceneInstaller {
public:
    std::function<void(Context&)> install;
    void Install(Context& context) override { install(context); }
};

// A root template that serves the four stores and five refreshable counters.
void RootTemplate(const std::string& name) {
    Platform::PrefabLibrary::Register(name, [](Platform::GameObject& root) {
        auto* context = root.AddComponent<Context>();
        auto* installer = root.AddComponent<Installing>();
        installer->install = [](Context& c) {
            c.Register<Store>().FromNew();
            c.Register<Clock>().FromNew();
            c.Register<Audio>().FromNew();
            c.Register<Network>().FromNew();
            for (int i = 0; i < 5; ++i) c.Register<Counter>(std::to_string(i)).FromNew().NonLazy();
        };
        context->SetSceneInstallers({installer});
    });
}

Context& NewContext(const std::string& name, Context* parent) {
    auto* context = Platform::GameObject::Create(name)->AddComponent<Context>();
    context->Register(parent);
    context->Initialize();
    return *context;
}

const TypeId bench = TypeId::Of<Player>();

struct World {
    BenchEngine engine{"spyglade-framework-di-bench"};
    Context* deep = nullptr;
    std::vector<Context*> contexts;

    World() {
        engine.Engine().Start();
        TypeInfoExtensions::RegisterModule(Module, {std::string(TypeInfoExtensions::CORE_MODULE)});
        TypeInfoExtensions::RegisterType(Player::Descriptor());
    }
    // The root contexts and a chain below them, made once the bare frames have run.
    void MakeContexts() {
        if (deep) return;
        RootTemplate("BootstrapContext");
        RootTemplate("ProjectContext");
        RootContextCreator::LoadContexts();
        Context& second = NewContext("Second", RootContextCreator::ProjectContext());
        deep = &NewContext("Third", &second);
    }
    static World& Get() {
        static World world;
        return world;
    }
};

void BM_BareFrame(benchmark::State& state) {
    Platform::Engine& engine = World::Get().engine.Engine();
    MeasureWithAllocations(state, [&] { engine.RunFrame(1.0 / 60.0); });
}
BENCHMARK(BM_BareFrame);

// Among that many active contexts, the service's is the last: the scan goes through all of them.
// Run before the root contexts are made, so the count is exact.
void BM_GetContextForObject(benchmark::State& state) {
    World::Get();
    std::vector<Context*> contexts;
    for (int i = 0; i < state.range(0); ++i) {
        Platform::GameObject* object = Platform::GameObject::Create("Context" + std::to_string(i));
        auto* installer = object->AddComponent<Installing>();
        installer->install = [](Context& c) { c.Register<Store>().FromNew(); };
        auto* context = object->AddComponent<Context>();
        context->SetSceneInstallers({installer});
        context->Register();
        context->Initialize();
        contexts.push_back(context);
    }
    const Store* store = contexts.back()->Resolve<Store>(bench);
    for (auto _ : state) benchmark::DoNotOptimize(&Context::GetContextForObject(store));
    for (Context* context : contexts) Platform::DestroyImmediate(context->GetGameObject());
}
BENCHMARK(BM_GetContextForObject)->Arg(1)->Arg(10)->Arg(100);

void BM_RootContextsFrame(benchmark::State& state) {
    World& world = World::Get();
    world.MakeContexts();
    Platform::Engine& engine = world.engine.Engine();
    MeasureWithAllocations(state, [&] { engine.RunFrame(1.0 / 60.0); });
}
BENCHMARK(BM_RootContextsFrame);

void BM_MapLookup(benchmark::State& state) {
    Store store;
    std::unordered_map<ServiceType, Store*> services{{ServiceType::Of<Store>(), &store}};
    const ServiceType key = ServiceType::Of<Store>();
    for (auto _ : state) benchmark::DoNotOptimize(services.find(key)->second);
}
BENCHMARK(BM_MapLookup);

void BM_ResolveThreeLevelsBelow(benchmark::State& state) {
    World& world = World::Get();
    world.MakeContexts();
    Context& deep = *world.deep;
    for (auto _ : state) benchmark::DoNotOptimize(deep.Resolve<Store>(bench));
}
BENCHMARK(BM_ResolveThreeLevelsBelow);

void BM_AssignFieldsByHand(benchmark::State& state) {
    Store store;
    Clock clock;
    Audio audio;
    Network network;
    for (auto _ : state) {
        Player player;
        player._store = &store;
        player._clock = &clock;
        player._audio = &audio;
        player._network = &network;
        benchmark::DoNotOptimize(player);
    }
}
BENCHMARK(BM_AssignFieldsByHand);

void BM_FulfillDependencies(benchmark::State& state) {
    World& world = World::Get();
    world.MakeContexts();
    Context& root = *RootContextCreator::BootstrapContext();
    for (auto _ : state) {
        Player player;
        root.FulfillDependencies(&player);
        benchmark::DoNotOptimize(player);
    }
}
BENCHMARK(BM_FulfillDependencies);


}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv,
                               {{"BM_RootContextsFrame", "BM_BareFrame"},
                                {"BM_ResolveThreeLevelsBelow", "BM_MapLookup"},
                                {"BM_FulfillDependencies", "BM_AssignFieldsByHand"},
                                {"BM_GetContextForObject/10", "BM_GetContextForObject/1"},
                                {"BM_GetContextForObject/100", "BM_GetContextForObject/1"}});
}
