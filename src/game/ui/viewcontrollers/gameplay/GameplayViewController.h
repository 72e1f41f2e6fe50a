#pragma once
// The screen over the level while it is played, shown once per level by the level's session with
// the session as its view data. Built so far: the item bar, built from the session when the screen
// shows, the band at the bottom that the level camera keeps free (the bar's height), and the
// flight of a collected item into its card. The skill buttons, the home, settings and bar-toggle
// buttons, the coin feedback and the meta events' in-level views come with the gameplay screen's
// own work; the template "GameplayScreen" holds only the bar and the band.
//
// A collected item whose kind has no card in the bar is not flown, and its callback runs at once:
// the session counts the collect and checks for the level's end only in that callback. Main thread.

#include <functional>
#include <memory>
#include <string_view>

#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/RectTransform.h"

namespace ZuvodoRazidav::InGame::Item {
class ItemInstance;
}
namespace ZuvodoRazidav::InGame::ItemBar {
class ItemBar;
}
namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

struct InGameViewData {
    InGame::Session::GameSession* GameSession = nullptr;
};

class GameplayViewController : public Kivo::Systems::UISystem::ViewController<InGameViewData> {
public:
    using InGameViewData = Gameplay::InGameViewData;

    static constexpr std::string_view TemplateName = "GameplayScreen";
    // The band at the bottom, in canvas units: the item bar's height.
    static constexpr float BottomMarginHeight = 220;

    static void RegisterTemplate();

    // The band at the bottom of the screen that the level camera keeps free.
    Platform::RectTransform* BottomMargin() const { return _bottomMargin.GetOrNull(); }
    InGame::ItemBar::ItemBar* ItemBar() const;

    void Initialize() override {}
    // Builds the item bar from the session's stored level record.
    void OnShow() override;

    // Scrolls the bar to the item's card and flies a copy of the item into it; callback runs when
    // the copy lands (at once when the bar has no card for the item).
    void OnItemCollect(const InGame::Item::ItemInstance& itemInstance, std::function<void()> callback);

private:
    Platform::Ref<Platform::RectTransform> _bottomMargin;
    Platform::Ref<Platform::Component> _itemBar;
    std::shared_ptr<const Platform::Prefab> _fakeItemTemplate;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
