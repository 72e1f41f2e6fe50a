// The overlay view lifting an item bar: Show and Hide of a bar of 10 cards, each with its own
// raycaster, that lies in the gameplay screen of a level session, set against re-parenting the
// same bar under the overlay and back with Transform::SetParent (keeping its world position and
// its sibling index). Neither may allocate once warmed up.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/ui/common/OverlayView.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/components/RectRaycaster.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "AllocationCount.h"
#include "GameBenchSupport.h"
#include "RatioReporter.h"
#include "UiBenchSupport.h"

namespace {

using ZuvodoRazidav::UI::Common::OverlayView;

constexpr int CardCount = 10;

struct Scene {
    Platform::GameObject* bar = nullptr;
    OverlayView* overlay = nullptr;
    OverlayView::Data data;
};

// A level session of the game, with a bar of cards in its gameplay screen and an overlay above.
Scene& TheScene() {
    static GameBench game{"overlay-view-bench"};
    static Scene scene = [] {
        game.Data().CurrentLevel.SetValue(7);  // a level without tutorials
        game.StartSession(GameBench::Level01());
        game.Frames(120);
        auto* screen =
            Kivo::Systems::UISystem::UIAdmin::GetVisible<ZuvodoRazidav::UI::ViewControllers::Gameplay::GameplayViewController>();
        if (!screen) throw std::runtime_error("no gameplay screen");
        Scene made;
        made.bar = UiBench::Box(screen->GetGameObject(), 0, 0, 1080, 220, "Bar");
        for (int i = 0; i < CardCount; ++i) {
            Platform::GameObject* card = UiBench::Box(made.bar, 20 + 210.0f * i, 10, 200, 200, "Card");
            card->AddComponent<Kivo::Systems::UISystem::Components::RectRaycaster>();
            UiBench::Box(card, 25, 25, 150, 150, "Image")->AddComponent<Platform::UI::Image>();
        }
        Platform::GameObject* overlayObject = Platform::GameObject::CreateUI("Overlay");
        overlayObject->GetTransform()->SetParent(Kivo::Systems::UISystem::UIAdmin::Canvas()->GetTransform(), false);
        made.overlay = overlayObject->AddComponent<OverlayView>();
        made.data = {std::make_shared<std::vector<OverlayView::Child>>(
                         std::vector<OverlayView::Child>{{made.bar, false, true, false, false}}),
                     true};
        return made;
    }();
    return scene;
}

void BM_ReparentBarAndBack(benchmark::State& state) {
    Scene& scene = TheScene();
    Platform::Transform* bar = scene.bar->GetTransform();
    Platform::Transform* parent = bar->Parent();
    const int index = bar->GetSiblingIndex();
    Platform::Transform* overlay = scene.overlay->GetTransform();
    MeasureWithAllocations(state, [&] {
        bar->SetParent(overlay, true);
        bar->SetParent(parent, true);
        bar->SetSiblingIndex(index);
    });
}

void BM_OverlayShowAndHide(benchmark::State& state) {
    Scene& scene = TheScene();
    MeasureWithAllocations(state, [&] {
        scene.overlay->GetGameObject()->SetActive(true);
        scene.overlay->Show(scene.data);
        scene.overlay->Hide();
    });
    if (scene.bar->GetTransform()->Parent() == scene.overlay->GetTransform()) state.SkipWithError("the bar stayed lifted");
}

}  // namespace

BENCHMARK(BM_ReparentBarAndBack);
BENCHMARK(BM_OverlayShowAndHide);

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv, {{"BM_OverlayShowAndHide", "BM_ReparentBarAndBack"}});
}
