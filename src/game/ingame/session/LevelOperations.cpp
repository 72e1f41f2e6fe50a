#include "game/ingame/session/LevelOperations.h"

#include "game/ingame/data/LevelData.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/GameplayScreenshotCapture.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"

namespace ZuvodoRazidav::InGame::Session {

const Kivo::Core::Logging::DomainLogger& LevelOperations::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("LevelOperations", Platform::Color{0.5f, 0.85f, 0.85f, 1});
    return logger;
}

void LevelOperations::LoadCurrentLevel() { Logger().Method(); }

void LevelOperations::UnloadCurrentLevelAndShowTabView() {
    Logger().Method();
    UnloadCurrentLevelAndShowTabViewAsync().Forget();
}

Platform::Task<> LevelOperations::UnloadCurrentLevelAndShowTabViewAsync() {
    if (GameSession* session = GameSessionAdmin::ActiveGameSession())
        co_await GameplayScreenshotCapture::Capture(session->LevelData()->Name());
    GameSessionAdmin::TryDestroyActiveGameSession();
    Kivo::Systems::UISystem::UIAdmin::Clear();
    Kivo::Systems::UISystem::UIAdmin::Show<UI::ViewControllers::MainMenu::MainMenuViewController>(false);
    _isLoadingLevel = false;
    co_return;
}

}  // namespace ZuvodoRazidav::InGame::Session
