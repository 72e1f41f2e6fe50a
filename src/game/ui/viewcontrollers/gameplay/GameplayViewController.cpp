#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"

#include "game/ingame/item/ItemInstance.h"
#include "game/ingame/itembar/FakeItemObject.h"
#include "game/ingame/itembar/ItemBar.h"
#include "game/ingame/session/GameSession.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

namespace {
using Common::TemplateParts;
using InGame::ItemBar::FakeItemObject;

// A band along the bottom edge of the screen, BottomMarginHeight high.
Platform::RectTransform* BottomBand(Platform::GameObject& root) {
    Platform::RectTransform* band = TemplateParts::RectOf(*TemplateParts::StretchedChild(root, "BottomMargin"));
    band->SetAnchorMin({0, 0});
    band->SetAnchorMax({1, 0});
    band->SetPivot({0.5f, 0});
    band->SetSizeDelta({0, GameplayViewController::BottomMarginHeight});
    band->SetAnchoredPosition({0, 0});
    return band;
}
}  // namespace

void GameplayViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<GameplayViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, GameplayViewController& controller) {
            TemplateParts::ScreenRoot(root);
            // The screen's own taps (the bar's cards); switched off while the last item flies.
            root.AddComponent<Platform::UI::GraphicRaycaster>();
            controller._bottomMargin = BottomBand(root);
            controller._itemBar = Platform::InstantiateComponent<InGame::ItemBar::ItemBar>(
                Platform::PrefabLibrary::Find(InGame::ItemBar::ItemBar::TemplateName).get(), root.GetTransform());
            controller._fakeItemTemplate = Platform::PrefabLibrary::Find(FakeItemObject::TemplateName);
        });
}

InGame::ItemBar::ItemBar* GameplayViewController::ItemBar() const {
    return static_cast<InGame::ItemBar::ItemBar*>(_itemBar.GetOrNull());
}

void GameplayViewController::OnShow() {
    InGame::Session::GameSession* session = ViewData().GameSession;
    if (InGame::ItemBar::ItemBar* bar = ItemBar(); bar && session) bar->Initialize(session->PersistentLevelSaveData());
}

void GameplayViewController::OnItemCollect(const InGame::Item::ItemInstance& itemInstance, std::function<void()> callback) {
    InGame::ItemBar::ItemBar* bar = ItemBar();
    InGame::ItemBar::ItemCard* card = bar ? bar->GetCardForItem(itemInstance.ItemData()) : nullptr;
    if (!card || !_fakeItemTemplate) {
        if (callback) callback();
        return;
    }
    bar->ScrollToItem(itemInstance.ItemData());
    auto* copy = Platform::InstantiateComponent<FakeItemObject>(_fakeItemTemplate.get(),
                                                                Kivo::Systems::UISystem::UIAdmin::Canvas()->GetTransform());
    const auto& placement = itemInstance.LevelItemData();
    copy->Initialize(itemInstance.ItemData()->Sprite().get(), itemInstance.SceneObject(), card, placement.Rotation(),
                     placement.IsFlipped(),
                     [barRef = Platform::Ref<InGame::ItemBar::ItemBar>(bar), itemData = itemInstance.ItemData(),
                      callback = std::move(callback)] {
                         if (InGame::ItemBar::ItemBar* landed = barRef.GetOrNull()) landed->OnItemCollected(itemData);
                         if (callback) callback();
                     });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
