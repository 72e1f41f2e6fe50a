// The level camera's per-frame step during a two-finger pinch and during a glide, beside the
// same arithmetic on plain floats, as ratios. allocs_per_iter comes from a counting global
// operator new and must stay 0; render_changes_per_step counts what one step changes of the
// picture (the camera's size and its transform's position writes), at most 3 for a pinch frame
// (size, pinch position, pan or glide position) and 1 for a glide frame.
//
// The item hit-test half: GetItemClickListener on a 200-item level of polygon colliders (five of
// them overlapping under the tap; a tap in empty space runs the point query and both circle
// queries), beside a brute-force loop over every collider's world outline doing the same tests.
// allocs_per_iter must stay 0 there too.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/config/GameConfig.h"
#include "game/config/ItemCollectConfig.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/item/ItemInputController.h"
#include "game/ingame/item/ItemInstance.h"
#include "game/ingame/session/ItemOperations.h"
#include "game/main/Game.h"
#include "game/main/GameTemplates.h"
#include "kivo/core/tools/PhysicalDistanceCalculator.h"
#include "kivo/systems/inputsystem/InputAdmin.h"
#include "kivo/systems/inputsystem/InputLayer.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "platform/input/InputInjection.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderChanges.h"
#include "platform/scene/GameObject.h"
#include "platform/task/ThreadPool.h"

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "CountingNew.h"
#include "RatioReporter.h"

namespace {

using Kivo::Systems::InputSystem::InputAdmin;
using Platform::InputInjection;
using Platform::Vector2;
using ZuvodoRazidav::InGame::InGameCamera::CameraController;
using ZuvodoRazidav::InGame::InGameCamera::CameraControllerConfig;

// One engine and one level camera over a 400 x 400 level, without a bottom margin.
struct CameraBench {
    BenchEngine bench{"item-hit-test-bench"};
    std::unique_ptr<CameraController> controller;

    CameraBench() {
        Kivo::Systems::InputSystem::InputLayer::Initialize();
        InputAdmin::Initialize(Kivo::Core::Tools::PhysicalDistanceCalculator::PixelsToCentimeters(10));
        Kivo::Systems::TweenSystem::Main::TweenAdmin::Initialize();
        Platform::GameObject* object = Platform::GameObject::Create("LevelCamera");
        object->GetTransform()->SetPosition({0, 0, -10});
        auto config = std::make_shared<CameraControllerConfig>();
        config->InitialSize_ = 20;
        config->InitialZoomTweenSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Linear(0.1f);
        controller = std::make_unique<CameraController>(object->AddComponent<Platform::Camera>(),
                                                        Platform::Bounds{{}, {200, 200, 0}}, config, nullptr);
        Frames(30, 1.0 / 60.0);
        // The log lines of the set-up are written by a worker: done before anything is counted.
        Platform::ThreadPool::Shared().WaitIdle(10.0);
    }
    void Frames(int count, double dt) { bench.Engine().RunFrames(count, dt); }

    // Two fingers going apart by 1 % a frame: every later step zooms in by that ratio.
    void StartPinch() {
        InputInjection::PressFinger(0, {500, 900});
        InputInjection::PressFinger(1, {600, 1000});
        Frames(2, 1.0 / 60.0);  // the press, then the first pinch frame (ratio 1)
        InputInjection::MoveFinger(0, {499.5f, 899.5f});
        InputInjection::MoveFinger(1, {600.5f, 1000.5f});
        Frames(1, 1.0 / 60.0);
    }
    void EndPinch() {
        InputInjection::ReleaseFinger(1);
        InputInjection::ReleaseFinger(0);
        Frames(2, 1.0 / 60.0);
    }
    // A drag released at 60 frames a second, then one glide frame of 10 microseconds: each later
    // step (at that frame's delta) damps the speed by e^(-1e-4), so the glide outlasts the
    // benchmark without reaching the level's edge.
    void StartGlide() {
        controller->SetZoom(20);
        InputInjection::PressFinger(0, {500, 900});
        Frames(1, 1.0 / 60.0);
        InputInjection::MoveFinger(0, {530, 900});
        Frames(1, 1.0 / 60.0);
        InputInjection::MoveFinger(0, {560, 900});
        Frames(1, 1.0 / 60.0);
        InputInjection::ReleaseFinger(0);
        Frames(1, 1.0 / 60.0);
        Frames(1, 1e-5);
    }

    static CameraBench& Get() {
        static CameraBench bench;
        return bench;
    }
};

// zoomOutAtClosest: a pinch that reached the closest zoom starts again from the largest size.
template <typename Check>
void MeasureSteps(benchmark::State& state, CameraController& controller, bool zoomOutAtClosest, Check check) {
    const std::uint64_t changesBefore = Platform::RenderChanges::Count();
    const auto iterationsBefore = state.iterations();
    MeasureWithAllocations(state, [&] {
        if (zoomOutAtClosest && controller.OrthographicSize() <= controller.MinSize() + 0.01f)
            controller.SetZoom(controller.MaxSize());
        controller.PostLateUpdate();
        benchmark::DoNotOptimize(controller.Position());
    });
    const auto steps = static_cast<double>(state.iterations() - iterationsBefore + 1);
    state.counters["render_changes_per_step"] =
        static_cast<double>(Platform::RenderChanges::Count() - changesBefore) / steps;
    if (!check()) state.SkipWithError("the step did not run as set up");
}

void BM_CameraStep_Pinch(benchmark::State& state) {
    CameraBench& bench = CameraBench::Get();
    bench.StartPinch();
    MeasureSteps(state, *bench.controller, true, [&] {
        return InputAdmin::FrameInput().IsPinching() && InputAdmin::FrameInput().PinchRatio() > 1;
    });
    bench.EndPinch();
}

void BM_CameraStep_Glide(benchmark::State& state) {
    CameraBench& bench = CameraBench::Get();
    bench.StartGlide();
    MeasureSteps(state, *bench.controller, false, [&] { return bench.controller->IsAutoMoving(); });
    bench.controller->StopMoving();
}

// The same arithmetic on plain floats: a clamp of the size, the zoom about a point and a clamp of
// the position per axis; and the damped glide with its clamp.
struct PlainCamera {
    float size = 20, x = 0, y = 0, vx = 3000, vy = 0;
};

float ClampBox(float value, float half, float centre) { return std::min(std::max(value, centre - half), centre + half); }

void BM_Plain_Pinch(benchmark::State& state) {
    PlainCamera camera;
    const float ratio = 1.01f, aspect = 0.5625f;
    MeasureWithAllocations(state, [&] {
        const float newSize = ClampBox(camera.size / ratio, 20, 26);
        const float k = newSize / camera.size;
        camera.size = newSize;
        const float r = 2 * newSize / 1920;
        const float qx = camera.x + 550 * r - aspect * newSize, qy = camera.y + 950 * r - newSize;
        camera.x = ClampBox(qx + (camera.x - qx) * k, (400 - 2 * newSize * aspect) / 2, 0);
        camera.y = ClampBox(qy + (camera.y - qy) * k, (400 - 2 * newSize) / 2, 0);
        if (camera.size <= 6.01f) camera.size = 46;
        benchmark::DoNotOptimize(camera);
    });
}

void BM_Plain_Glide(benchmark::State& state) {
    PlainCamera camera;
    const float dt = 1e-5f;
    MeasureWithAllocations(state, [&] {
        const float damping = std::exp(-10 * dt);
        camera.vx *= damping;
        camera.vy *= damping;
        camera.x = ClampBox(camera.x + camera.vx * dt, (400 - 2 * camera.size * 0.5625f) / 2, 0);
        camera.y = ClampBox(camera.y + camera.vy * dt, (400 - 2 * camera.size) / 2, 0);
        if (camera.vx * camera.vx + camera.vy * camera.vy < 0.01f) camera.vx = 3000;
        benchmark::DoNotOptimize(camera);
    });
}

// ---- item hit test

using ZuvodoRazidav::InGame::Data::ItemData;
using ZuvodoRazidav::InGame::Data::LevelItemData;
using ZuvodoRazidav::InGame::Item::ItemInputController;
using ZuvodoRazidav::InGame::Item::ItemInputListener;
using ZuvodoRazidav::InGame::Item::ItemInstance;

// 195 items on a grid 7 units apart (centres at 3.5 + 7k) and five more overlapping at the origin,
// between four cells, each a 2 x 2 unit sprite with an octagonal outline. The empty tap lies
// between cells too, about 3.9 units from any outline: past the extended radius of 1.
struct HitTestBench {
    static constexpr Vector2 ItemTap{0.2f, 0.1f};
    static constexpr Vector2 EmptyTap{14, 14};

    ItemInstance::ItemDictionary dictionary;
    // The brute force's view of the level: each collider's outline in world space, its listener.
    struct Outline {
        std::vector<Vector2> points;
        ItemInputListener* listener = nullptr;
    };
    std::vector<Outline> outlines;

    HitTestBench() {
        CameraBench::Get();  // the engine
        Platform::LayerMask::SetLayerName(8, "Item");
        ZuvodoRazidav::Main::GameTemplates::Register();
        ZuvodoRazidav::Main::Game::PreInitializeSceneReferences();
        auto config = std::make_shared<ZuvodoRazidav::Config::GameConfig>();
        config->SpriteItemTemplate_ = Platform::PrefabLibrary::Find("Level/SpriteItem");
        config->ItemLayerMask_ = Platform::LayerMask(1 << 8);
        config->ItemCollectConfig_ = std::make_shared<ZuvodoRazidav::Config::ItemCollectConfig>();
        ZuvodoRazidav::Main::Game::SetConfig(config);

        auto sprite = std::make_shared<Platform::Sprite>();
        sprite->texture = std::make_shared<Platform::Texture2D>(20, 20);
        sprite->rect = {0, 0, 20, 20};
        sprite->pixelsPerUnit = 10;
        std::vector<Vector2> octagon;
        for (int i = 0; i < 8; ++i) {
            const float angle = static_cast<float>(i) * 3.14159265f / 4;
            octagon.push_back({std::cos(angle), std::sin(angle)});
        }
        sprite->physicsShape = {octagon};
        ItemData::Fields fields;
        fields.Sprite = sprite;
        auto item = std::make_shared<ItemData>("Gem", fields);

        int order = 0;
        for (int row = 0; row < 14 && order < 195; ++row)
            for (int column = 0; column < 14 && order < 195; ++column, ++order)
                Add(LevelItemData(item, {(static_cast<float>(column) - 7) * 7 + 3.5f, (static_cast<float>(row) - 7) * 7 + 3.5f}, order,
                                  false, LevelItemData::SimpleGuid::New(), {}, false, 0, {1, 1}, nullptr));
        for (int i = 0; i < 5; ++i, ++order)
            Add(LevelItemData(item, {0.1f * static_cast<float>(i), 0}, order, false, LevelItemData::SimpleGuid::New(), {},
                              false, 0, {1, 1}, nullptr));
        CameraBench::Get().Frames(1, 1.0 / 60.0);
    }

    // The items go while the engine still runs (it is made first, so it is destroyed last).
    ~HitTestBench() {
        for (const auto& [id, item] : dictionary) item.Destroy();
    }

    void Add(const LevelItemData& placement) {
        Platform::GameObject* object = ZuvodoRazidav::InGame::Session::ItemOperations::CreateLevelItem(placement, true, 200);
        ItemInstance instance(object, placement, &dictionary, {}, nullptr, nullptr);
        dictionary.emplace(placement.Id(), instance);
        Outline outline;
        outline.listener = instance.InputListener();
        for (Vector2 point : object->GetComponent<Platform::PolygonCollider2D>()->GetPath(0)) {
            const Platform::Vector3 world = object->GetTransform()->TransformPoint({point.x, point.y, 0});
            outline.points.push_back({world.x, world.y});
        }
        outlines.push_back(std::move(outline));
    }

    static HitTestBench& Get() {
        static HitTestBench bench;
        return bench;
    }

    // Inside the outline (even-odd), or within radius of one of its edges.
    static bool Touches(const std::vector<Vector2>& points, Vector2 p, float radius) {
        bool inside = false;
        float nearest = 1e30f;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 a = points[i], b = points[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            const Vector2 ab{b.x - a.x, b.y - a.y};
            const float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
            const float dx = a.x + ab.x * t - p.x, dy = a.y + ab.y * t - p.y;
            nearest = std::min(nearest, dx * dx + dy * dy);
        }
        return inside || nearest <= radius * radius;
    }
    // The same three queries, each over every outline, the front-most active item winning.
    ItemInputListener* BruteForce(Vector2 p) const {
        for (float radius : {0.0f, 0.5f, 1.0f}) {
            ItemInputListener* best = nullptr;
            for (const Outline& outline : outlines)
                if (outline.listener->IsActive() && Touches(outline.points, p, radius) &&
                    (!best || outline.listener->ItemInstance().LevelItemData().SortingOrder() >
                                  best->ItemInstance().LevelItemData().SortingOrder()))
                    best = outline.listener;
            if (best) return best;
        }
        return nullptr;
    }
};

void BM_HitTest_Item(benchmark::State& state) {
    HitTestBench& bench = HitTestBench::Get();
    MeasureWithAllocations(state, [&] {
        benchmark::DoNotOptimize(ItemInputController::GetItemClickListener(HitTestBench::ItemTap.x, HitTestBench::ItemTap.y));
    });
    if (!ItemInputController::GetItemClickListener(HitTestBench::ItemTap.x, HitTestBench::ItemTap.y) ||
        bench.BruteForce(HitTestBench::ItemTap) !=
            ItemInputController::GetItemClickListener(HitTestBench::ItemTap.x, HitTestBench::ItemTap.y))
        state.SkipWithError("the tap found another item than the brute force");
}

void BM_BruteForce_Item(benchmark::State& state) {
    HitTestBench& bench = HitTestBench::Get();
    MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(bench.BruteForce(HitTestBench::ItemTap)); });
}

void BM_HitTest_Empty(benchmark::State& state) {
    HitTestBench::Get();
    MeasureWithAllocations(state, [&] {
        benchmark::DoNotOptimize(ItemInputController::GetItemClickListener(HitTestBench::EmptyTap.x, HitTestBench::EmptyTap.y));
    });
    if (ItemInputController::GetItemClickListener(HitTestBench::EmptyTap.x, HitTestBench::EmptyTap.y))
        state.SkipWithError("the empty tap found an item");
}

void BM_BruteForce_Empty(benchmark::State& state) {
    HitTestBench& bench = HitTestBench::Get();
    MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(bench.BruteForce(HitTestBench::EmptyTap)); });
}

BENCHMARK(BM_HitTest_Item);
BENCHMARK(BM_BruteForce_Item);
BENCHMARK(BM_HitTest_Empty);
BENCHMARK(BM_BruteForce_Empty);
BENCHMARK(BM_CameraStep_Pinch)->Iterations(10000);
BENCHMARK(BM_Plain_Pinch)->Iterations(10000);
BENCHMARK(BM_CameraStep_Glide)->Iterations(10000);
BENCHMARK(BM_Plain_Glide)->Iterations(10000);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv, {{"BM_HitTest_Item", "BM_BruteForce_Item"},
                                            {"BM_HitTest_Empty", "BM_BruteForce_Empty"},
                                            {"BM_CameraStep_Pinch", "BM_Plain_Pinch"},
                                            {"BM_CameraStep_Glide", "BM_Plain_Glide"}});
}
