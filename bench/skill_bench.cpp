// The compass's and the hint's per-frame search on a 100-item level session in the game started as
// the program starts it.
//
// Compass step: what the compass does each unpaused frame (the nearest uncollected collectible,
// the arrow's spring towards it, the outline kept on it), against a plain loop over the same 100
// positions computing the squared distances to the camera, as a ratio. allocs_per_iter must stay
// 0: the candidates are gathered into a pooled list, and the outline switches without allocating
// once it has been shown.
//
// Hint search: the hint's choice of item (FindClosestItemToCamera) on the same level, against the
// same plain loop.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/item/ItemInstance.h"
#include "game/ingame/skill/compass/CompassEffect.h"
#include "game/ingame/skill/hint/HintEffect.h"
#include "game/ui/viewcontrollers/gameplay/CompassView.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"

#include "AllocationCount.h"
#include "CountingNew.h"
#include "GameBenchSupport.h"
#include "RatioReporter.h"

namespace {

using ZuvodoRazidav::InGame::Data::LevelData;
using ZuvodoRazidav::InGame::Data::SimpleGuid;
using ZuvodoRazidav::InGame::Item::ItemInstance;
using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::InGame::Skill::Compass::CompassEffect;
using ZuvodoRazidav::InGame::Skill::Compass::CompassOutline;
using ZuvodoRazidav::InGame::Skill::Hint::HintEffect;
using ZuvodoRazidav::UI::ViewControllers::Gameplay::CompassView;

constexpr int ItemCount = 100;

struct SkillBench {
    GameBench game{"skill-bench"};
    GameSession* session = nullptr;
    CompassEffect compass{"CompassEffect"};
    CompassView* view = nullptr;
    Platform::Ref<Platform::GameObject> outlined;
    Platform::Ref<CompassOutline> activeOutline;
    std::vector<Platform::Vector2> positions;

    SkillBench() {
        game.Data().CurrentLevel.SetValue(3);
        session = game.StartSession(HundredItems());
        game.Frames(120);
        session->CameraController()->SetPositionAndZoom({3, 7}, 20);
        game.Frames(1);
        view = Platform::InstantiateComponent<CompassView>(Platform::PrefabLibrary::Find(CompassView::TemplateName).get());
        view->Show({1, 0}, 10);
        for (const ItemInstance& item : session->Items()) {
            const Platform::Vector3 at = item.SceneObject()->GetTransform()->Position();
            positions.push_back({at.x, at.y});
        }
    }

    static std::shared_ptr<LevelData> HundredItems() {
        const auto level01 = GameBench::Level01();
        LevelData::Fields fields{"Bench", level01->BackgroundSprite(), level01->LevelEndImage(), {}, false, true};
        for (int i = 0; i < ItemCount; ++i) {
            const auto& kind = level01->Items()[static_cast<std::size_t>(i) % level01->Items().size()].GetItemData();
            std::array<std::uint8_t, 16> bytes{};
            bytes[15] = static_cast<std::uint8_t>(i + 1);
            fields.Items.emplace_back(kind, Platform::Vector2{-40.0f + 8.5f * (i % 10), -50.0f + 11.0f * (i / 10)}, i + 1,
                                      false, SimpleGuid(bytes), SimpleGuid(), false, 0.0f, Platform::Vector2{1, 1}, nullptr);
        }
        return std::make_shared<LevelData>("bench", fields);
    }

    Platform::Vector2 CameraAt() const {
        const Platform::Vector3 at = session->CameraController()->Camera()->GetTransform()->Position();
        return {at.x, at.y};
    }

    // The compass's frame step, as its run does it.
    void CompassStep() {
        const ItemInstance* target = CompassEffect::FindClosestItem(*session);
        Platform::GameObject* object = target ? target->SceneObject() : nullptr;
        if (!object) return;
        const Platform::Vector3 at = object->GetTransform()->Position();
        view->UpdateDirection(Platform::Vector2{at.x, at.y} - CameraAt());
        if (object == outlined.GetOrNull()) return;
        CompassEffect::HideOutline(activeOutline);
        outlined = object;
        activeOutline = compass.ShowOutline(*object);
    }

    static SkillBench& Get() {
        static SkillBench bench;
        return bench;
    }
};

void BM_PlainSquaredDistances(benchmark::State& state) {
    SkillBench& bench = SkillBench::Get();
    MeasureWithAllocations(state, [&] {
        const Platform::Vector2 p = bench.CameraAt();
        std::size_t closest = 0;
        float best = 0;
        for (std::size_t i = 0; i < bench.positions.size(); ++i) {
            const float distance = (bench.positions[i] - p).SqrMagnitude();
            if (i == 0 || distance < best) closest = i, best = distance;
        }
        benchmark::DoNotOptimize(closest);
    });
}
BENCHMARK(BM_PlainSquaredDistances);

void BM_CompassStep(benchmark::State& state) {
    SkillBench& bench = SkillBench::Get();
    bench.CompassStep();  // the first outline is made before the measurement
    MeasureWithAllocations(state, [&] { bench.CompassStep(); });
}
BENCHMARK(BM_CompassStep);

void BM_HintSearch(benchmark::State& state) {
    SkillBench& bench = SkillBench::Get();
    MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(HintEffect::FindClosestItemToCamera(*bench.session)); });
}
BENCHMARK(BM_HintSearch);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv,
                               {{"BM_CompassStep", "BM_PlainSquaredDistances"}, {"BM_HintSearch", "BM_PlainSquaredDistances"}});
}
