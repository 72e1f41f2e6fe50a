#pragma once
// The screen over the level while it is played, shown once per level by the level's session with
// the session as its view data. Built so far: the band at the bottom that the level camera keeps
// free, the item bar built from the session when the screen shows, and the flight of a collected
// item into its card. The skill buttons, the home, settings and bar-toggle buttons, the coin
// feedback and the meta events' in-level views come with the gameplay screen's own work; the
// template "GameplayScreen" holds only the bottom band and the bar.
//
// A collected item whose kind has no card in the bar is not flown, and its callback runs at once:
// the session counts the collect and checks for the level's end only in that callback. Main thread.

#include <functional>
#include <string_view>

#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/scene/RectTransform.h"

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
    // The height of the bottom band in canvas units.
    static constexpr float BottomMarginHeight = 320;

    static void RegisterTemplate();

    // The band at the bottom of the screen that the level camera keeps free.
    Platform::RectTransform* BottomMargin() const { return _bottomMargin.GetOrNull(); }

    void Initialize() override {}
    void OnShow() override;

private:
    Platform::Ref<Platform::RectTransform> _bottomMargin;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
