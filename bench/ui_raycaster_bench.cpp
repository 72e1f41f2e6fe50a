// UI raycasts over a canvas of 200 elements (100 cards in a 10 x 10 grid over a 1080 x 1920
// screen, each with an icon overlapping its upper half), asked at 64 points that hit none, one or
// two elements. The engine layer's rect raycasters (one per element, depths refreshed) beside the
// platform's graphic raycaster over an image per element on the same layout, both through the
// event system's RaycastAll into one reused result list, so the event system's ordering is in
// both; and the rect raycasters asked directly, without it. Every case reports allocs_per_iter
// from a counting global operator new; the ratios at the end read the rect raycasters against the
// graphic raycaster.

#include <benchmark/benchmark.h>

#include <vector>

#include "BenchEngine.h"
#include "kivo/systems/uisystem/components/RaycasterUtilities.h"
#include "kivo/systems/uisystem/components/RectRaycaster.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

#include "AllocationCount.h"
#include "CountingNew.h"
#include "UiBenchSupport.h"
#include "RatioReporter.h"

namespace {

using namespace Platform;
using Kivo::Systems::UISystem::Components::RaycasterUtilities;
using Kivo::Systems::UISystem::Components::RectRaycaster;

constexpr int Columns = 10, Rows = 10, PointCount = 64;
constexpr float CardWidth = 108, CardHeight = 192;

// The 200 elements under a new overlay canvas, each given its hit component.
template <typename AddHit>
GameObject* Layout(AddHit addHit) {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<UI::Canvas>();
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            GameObject* card = UiBench::Box(canvas, column * CardWidth, row * CardHeight, CardWidth - 8, CardHeight - 8);
            addHit(*card);
            addHit(*UiBench::Box(card, 10, CardHeight / 2 - 20, CardWidth - 28, CardHeight / 2));
        }
    }
    return canvas;
}

struct Scene {
    Scene() {
        rectCanvas = Layout([this](GameObject& element) {
            rectRaycasters.push_back(element.AddComponent<RectRaycaster>());
        });
        RectRaycaster::Initialize(rectCanvas->GetTransform(), nullptr);
        for (RectRaycaster* raycaster : rectRaycasters) RaycasterUtilities::RefreshDepth(raycaster);
        graphicCanvas = Layout([](GameObject& element) { element.AddComponent<UI::Image>(); });
        graphicCanvas->AddComponent<UI::GraphicRaycaster>();
        UI::Canvas::ForceUpdateCanvases();
        for (int i = 0; i < PointCount; ++i)
            points.push_back({static_cast<float>((i * 389) % 1080), static_cast<float>((i * 733) % 1920)});
    }

    BenchEngine engine{"ui_raycaster_bench"};
    GameObject* rectCanvas = nullptr;
    GameObject* graphicCanvas = nullptr;
    std::vector<RectRaycaster*> rectRaycasters;
    std::vector<Vector2> points;
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

// Only the given layout's raycasters answer.
void Use(GameObject* active) {
    Scene& scene = TheScene();
    scene.rectCanvas->SetActive(active == scene.rectCanvas);
    scene.graphicCanvas->SetActive(active == scene.graphicCanvas);
}

// Every point through the event system; the number of hits.
long RaycastAllPoints(std::vector<UI::RaycastResult>& results) {
    UI::PointerEventData data;
    long hits = 0;
    for (Vector2 point : TheScene().points) {
        data.position = point;
        UI::EventSystem::RaycastAll(data, results);
        hits += static_cast<long>(results.size());
    }
    return hits;
}

void RaycastAllCase(benchmark::State& state, GameObject* canvas) {
    Use(canvas);
    std::vector<UI::RaycastResult> results;
    long hits = 0;
    MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(hits = RaycastAllPoints(results)); });
    state.SetItemsProcessed(state.iterations() * PointCount);
    state.counters["hits_per_iter"] = static_cast<double>(hits);
}

void BM_Rect_RaycastAll(benchmark::State& state) { RaycastAllCase(state, TheScene().rectCanvas); }

void BM_Graphic_RaycastAll(benchmark::State& state) { RaycastAllCase(state, TheScene().graphicCanvas); }

// The rect raycasters asked one by one, as the event system asks them, without its ordering.
void BM_Rect_RaycastersAlone(benchmark::State& state) {
    Scene& scene = TheScene();
    Use(scene.rectCanvas);
    std::vector<UI::RaycastResult> results;
    UI::PointerEventData data;
    MeasureWithAllocations(state, [&] {
        for (Vector2 point : scene.points) {
            data.position = point;
            results.clear();
            for (RectRaycaster* raycaster : scene.rectRaycasters) raycaster->Raycast(data, results);
            benchmark::DoNotOptimize(results.data());
        }
    });
    state.SetItemsProcessed(state.iterations() * PointCount);
}

BENCHMARK(BM_Rect_RaycastAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Graphic_RaycastAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rect_RaycastersAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv,
                               {{"BM_Rect_RaycastAll", "BM_Graphic_RaycastAll"},
                                {"BM_Rect_RaycastersAlone", "BM_Graphic_RaycastAll"}});
}
