// The skill offer on a level session of the game started as the program starts it.
//
// Icon flight: one game frame while the offer's icon copy bounces, and one while it flies its arc
// into the hint button, against one game frame while a plain arc tween moves a bare transform on
// the main canvas, as ratios (goal: within 2x). allocs_per_iter must stay 0: after its start the
// flight allocates nothing per frame (the long settings keep each phase running for the whole
// measurement).
//
// Opening: instantiating the offer's template with its Initialize and OnShow (UIAdmin::Show) and
// destroying it, against instantiating and destroying a plain template of the same object count,
// as a ratio; goal under 16 ms headless.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/ingame/skill/SkillType.h"
#include "game/ui/viewcontrollers/gameplay/SkillOfferViewController.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/custom/ArcTween.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"

#include "AllocationCount.h"
#include "CountingNew.h"
#include "GameBenchSupport.h"
#include "RatioReporter.h"

namespace {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::InGame::Skill::SkillType;
using SkillOffer = ZuvodoRazidav::UI::ViewControllers::Gameplay::SkillOfferViewController;
namespace Custom = Kivo::Systems::TweenSystem::Tweens::Custom;

constexpr float Forever = 1e6f;

struct SkillOfferBench {
    GameBench game{"skill-offer-bench"};

    SkillOfferBench() {
        game.Data().CurrentLevel.SetValue(3);
        game.StartSession(GameBench::Level01());
        game.Frames(120);
        game.SettleStartUpDownloads();
    }

    // A shown offer whose flights bounce for bounce seconds and then fly for arc seconds.
    SkillOffer* Offer(float bounce, float arc) {
        auto* offer = UIAdmin::Show<SkillOffer>(SkillType::Hint);
        game.Frames(30);
        offer->BounceTweenSettings_ = offer->BounceTweenSettings_.WithDuration(bounce);
        offer->ArcTweenSettings_ = offer->ArcTweenSettings_.WithDuration(arc);
        return offer;
    }
    // Every object at or below root.
    static int CountObjects(const Platform::Transform& root) {
        int count = 1;
        for (const Platform::Transform* child : root.Children()) count += CountObjects(*child);
        return count;
    }

    static SkillOfferBench& Get() {
        static SkillOfferBench bench;
        return bench;
    }
};

void BM_PlainArcFrame(benchmark::State& state) {
    SkillOfferBench& bench = SkillOfferBench::Get();
    Platform::GameObject* mover = Platform::GameObject::CreateUI("Mover");
    mover->GetTransform()->SetParent(UIAdmin::Canvas()->GetTransform(), false);
    auto arc = Custom::ArcTween::Create(Platform::Ref<Platform::Transform>(mover->GetTransform()), {}, Platform::Vector3{300, 300, 0},
                                        1, 0.5f, Custom::ArcTweenSettings::Default().WithDuration(Forever));
    auto handle = Kivo::Systems::TweenSystem::Main::TweenAdmin::AddTween(arc);
    bench.game.Frames(2);
    MeasureWithAllocations(state, [&] { bench.game.Frames(1); });
    handle.Cancel();
    Platform::DestroyImmediate(mover);
}
BENCHMARK(BM_PlainArcFrame);

// One flight in the phase that lasts: started, let into its phase, then measured frame by frame.
void FlightFrames(benchmark::State& state, float bounce, float arc) {
    SkillOfferBench& bench = SkillOfferBench::Get();
    SkillOffer* offer = bench.Offer(bounce, arc);
    offer->PlayIconFlight({0, 0, 0}, SkillType::Hint).Forget();
    bench.game.Frames(3);
    MeasureWithAllocations(state, [&] { bench.game.Frames(1); });
    Platform::DestroyImmediate(offer->GetGameObject());
    UIAdmin::Clear();
    bench.game.StartSession(GameBench::Level01());
    bench.game.Frames(120);
}

void BM_IconFlightBounceFrame(benchmark::State& state) { FlightFrames(state, Forever, 1); }
BENCHMARK(BM_IconFlightBounceFrame);

void BM_IconFlightArcFrame(benchmark::State& state) { FlightFrames(state, 0.01f, Forever); }
BENCHMARK(BM_IconFlightArcFrame);

void BM_PlainTemplateOfTheSameSize(benchmark::State& state) {
    SkillOfferBench& bench = SkillOfferBench::Get();
    SkillOffer* offer = bench.Offer(1, 1);
    const int objects = SkillOfferBench::CountObjects(*offer->GetTransform());
    UIAdmin::Clear();
    const auto plain = std::make_shared<const Platform::Prefab>(
        "PlainTemplate",
        [objects](Platform::GameObject& root) {
            for (int i = 1; i < objects; ++i)
                Platform::GameObject::CreateUI("Child")->GetTransform()->SetParent(root.GetTransform(), false);
        },
        Platform::Prefab::Root::UI);
    for (auto _ : state) {
        Platform::GameObject* made = Platform::Instantiate(plain.get(), UIAdmin::Canvas()->GetTransform());
        Platform::DestroyImmediate(made);
    }
    state.counters["objects"] = objects;
}
BENCHMARK(BM_PlainTemplateOfTheSameSize)->Unit(benchmark::kMicrosecond);

void BM_OpenSkillOffer(benchmark::State& state) {
    SkillOfferBench::Get();
    for (auto _ : state) {
        SkillOffer* offer = UIAdmin::Show<SkillOffer>(SkillType::Hint);
        benchmark::DoNotOptimize(offer);
        // The screen stack forgets it too, so the next show builds a new one.
        state.PauseTiming();
        UIAdmin::Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSkillOffer)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv,
                               {{"BM_IconFlightBounceFrame", "BM_PlainArcFrame"},
                                {"BM_IconFlightArcFrame", "BM_PlainArcFrame"},
                                {"BM_OpenSkillOffer", "BM_PlainTemplateOfTheSameSize"}});
}
