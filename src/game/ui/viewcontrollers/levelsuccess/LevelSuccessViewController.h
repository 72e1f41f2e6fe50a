#pragma once
// The level-success screen, shown by the session some time after a level succeeded, with what the
// player achieved. Built so far: the screen with its data and a plain template "LevelSuccess" (a
// backdrop and a title); the rewards, the buttons and the way on come with the success screen's
// own work.

#include <memory>
#include <string>
#include <string_view>

#include "game/ingame/session/LoadedLevelInfo.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/render/Sprite.h"

namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess {

struct LevelSuccessData {
    std::shared_ptr<const Platform::Sprite> LevelEndSprite;
    float ElapsedTime = 0;
    InGame::Session::LoadedLevelInfo LevelInfo;
    std::string LevelName;
    int EarnedStars = 0;
};

class LevelSuccessViewController : public Kivo::Systems::UISystem::ViewController<LevelSuccessData> {
public:
    using Data = LevelSuccessData;

    static constexpr std::string_view TemplateName = "LevelSuccess";

    static void RegisterTemplate();

    void Initialize() override {}
    bool IsFullScreen() const override { return true; }
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess
