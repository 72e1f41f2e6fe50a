// One engine frame while the item bar animates (a scroll, a looping card reaction and a
// rearrangement of selected cards) and three collected items fly into their cards, against a
// frame of the same engine before the bar exists (the game on its main menu, as the level session
// that hosts the bar needs the game started), as a ratio. allocs_per_iter comes from a
// counting global operator new and must stay 0 for the animated frame: every tween and flight is
// started before the measurement and outlasts it.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/itembar/FakeItemObject.h"
#include "game/ingame/itembar/ItemBar.h"
#include "game/ingame/itembar/ItemBarConfig.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/main/Game.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/task/ThreadPool.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "GameBenchSupport.h"
#include "CountingNew.h"
#include "RatioReporter.h"

namespace {

namespace ItemBarNs = ZuvodoRazidav::InGame::ItemBar;
using Kivo::Systems::TweenSystem::TweenSettings;
using ZuvodoRazidav::InGame::Data::ItemData;
using ZuvodoRazidav::InGame::Data::LevelData;
using ZuvodoRazidav::InGame::Data::LevelItemData;

constexpr float Endless = 1e6f;

struct ItemBarBench {
    GameBench game{"item-bar-bench"};
    ItemBarNs::ItemBar* bar = nullptr;
    std::vector<std::shared_ptr<ItemData>> kinds;
    bool built = false;

    void Frame(int count = 1) { game.Frames(count); }

    static std::shared_ptr<Platform::Sprite> Sprite() {
        auto sprite = std::make_shared<Platform::Sprite>();
        sprite->rect = {0, 0, 200, 100};
        return sprite;
    }

    // Eight kinds of two items each; flights slow enough to outlast the measurement.
    void Build() {
        if (built) return;
        built = true;
        auto barConfig = std::make_shared<ItemBarNs::ItemBarConfig>();
        barConfig->ItemBarScrollTweenSettings_ = TweenSettings::Linear(Endless);
        barConfig->ItemCardRearrangeTweenSettings_ = TweenSettings::Linear(Endless);
        barConfig->ItemCardScaleTweenSettings_ = TweenSettings::Linear(Endless);
        barConfig->ItemCardCollectTweenSettings_.TweenSettings = TweenSettings::Linear(0.5f);
        barConfig->ItemCardCollectTweenSettings_.Loop = true;
        barConfig->ItemCardCollectTweenSettings_.UniformScale = true;
        barConfig->ItemCardCollectTweenSettings_.UniformScaleCurve = std::make_shared<const Platform::AnimationCurve>(
            std::vector<Platform::Keyframe>{{0, 1, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});
        barConfig->CollectScaleUpTweenSettings_ = TweenSettings::Linear(0.05f);
        barConfig->ItemCollectArcTweenSettings_ = ItemBarNs::ItemBarConfig::ArcTweenSettings::Default();
        barConfig->ArcTweenSpeed_ = 1e-3f;
        barConfig->MinScale_ = 1;
        barConfig->MaxScale_ = 1;
        barConfig->ItemCardMaxScale_ = 1.3f;
        ZuvodoRazidav::Main::Game::Config()->ItemBar_ = barConfig;

        Platform::GameObject* cameraObject = Platform::GameObject::Create("LevelCamera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Platform::Camera>();
        camera->SetOrthographicSize(5);
        Platform::GameObject* canvasObject = Platform::GameObject::CreateUI("Canvas");
        canvasObject->AddComponent<Platform::UI::Canvas>();
        bar = Platform::InstantiateComponent<ItemBarNs::ItemBar>(
            Platform::PrefabLibrary::Find(ItemBarNs::ItemBar::TemplateName).get(), canvasObject->GetTransform());

        LevelData::Fields fields;
        fields.Id = "Bench";
        for (int k = 0; k < 8; ++k) {
            ItemData::Fields itemFields;
            itemFields.Sprite = Sprite();
            kinds.push_back(std::make_shared<ItemData>("Kind" + std::to_string(k), std::move(itemFields)));
            for (int i = 0; i < 2; ++i) {
                std::array<std::uint8_t, 16> bytes{};
                bytes[15] = static_cast<std::uint8_t>(k * 2 + i + 1);
                fields.Items.emplace_back(kinds.back(), Platform::Vector2{static_cast<float>(k), static_cast<float>(i)},
                                          0, false, ZuvodoRazidav::InGame::Data::SimpleGuid(bytes),
                                          ZuvodoRazidav::InGame::Data::SimpleGuid(), false, 0.0f,
                                          Platform::Vector2{1, 1}, nullptr);
            }
        }
        fields.BackgroundSprite = GameBench::Level01()->BackgroundSprite();
        game.StartSession(std::make_shared<LevelData>("Bench", std::move(fields)));
        // The session's camera controller drives the main camera; the flights look through this one.
        ZuvodoRazidav::Main::Game::SetCamera(camera);
        bar->Initialize(game.Data().CurrentLevelSave);

        // The bar animates: a card selected (the arrangement runs on), a scroll, two looping reactions.
        bar->GetCardForItem(kinds[1])
            ->GetGameObject()
            ->GetComponent<Kivo::Core::EngineUIReplacements::SimpleButton>()
            ->Press();
        bar->ScrollToItem(kinds[7]);
        bar->OnItemCollected(kinds[2]);
        bar->OnItemCollected(kinds[5]);
        // Three flights, past their pop and into their arcs.
        for (int f = 0; f < 3; ++f) {
            Platform::GameObject* item = Platform::GameObject::Create("Item");
            item->GetTransform()->SetPosition({static_cast<float>(f) - 1, 2, 0});
            item->AddComponent<Platform::SpriteRenderer>()->SetSprite(Sprite());
            auto* copy = Platform::InstantiateComponent<ItemBarNs::FakeItemObject>(
                Platform::PrefabLibrary::Find(ItemBarNs::FakeItemObject::TemplateName).get(),
                canvasObject->GetTransform());
            ItemBarNs::ItemCard* card = bar->GetCardForItem(kinds[3 + f]);
            copy->Initialize(kinds[3 + f]->Sprite().get(), item, card, 15.0f * f, f == 1, [] {});
        }
        Frame(30);
        Platform::ThreadPool::Shared().WaitIdle(10.0);
    }

    static ItemBarBench& Get() {
        static ItemBarBench bench;
        return bench;
    }
};

void BM_BareFrame(benchmark::State& state) {
    ItemBarBench& bench = ItemBarBench::Get();
    MeasureWithAllocations(state, [&] { bench.Frame(); });
}

void BM_ItemBarFrame(benchmark::State& state) {
    ItemBarBench& bench = ItemBarBench::Get();
    bench.Build();
    MeasureWithAllocations(state, [&] { bench.Frame(); });
    if (!bench.bar->SelectedCard()) state.SkipWithError("the bar was not animating as set up");
}

}  // namespace

// The bare frame first: it runs before the bar is built.
BENCHMARK(BM_BareFrame)->Iterations(5000);
BENCHMARK(BM_ItemBarFrame)->Iterations(5000);

int main(int argc, char** argv) { return RatioReporter::Main(argc, argv, {{"BM_ItemBarFrame", "BM_BareFrame"}}); }
