#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameTest.h"
#include "game/config/GameConfig.h"
#include "game/haptic/HapticPlayer.h"
#include "game/main/Game.h"
#include "game/main/GameTemplates.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/remoteconfig/RemoteConfigManager.h"
#include "game/ui/viewcontrollers/LoadingProgressView.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "kivo/KivoEntryPoints.h"
#include "kivo/core/development/Reporting.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/app/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace {

using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::UI::ViewControllers::LoadingProgressView;
using ZuvodoRazidav::UI::ViewControllers::MainMenu::MainMenuViewController;
using Kivo::Systems::UISystem::UIAdmin;

// The main menu's stand-in: it records what start-up asks of it.
class RecordingMainMenu : public MainMenuViewController {
public:
    static inline int homeAnimations = 0;
    static inline bool afterSplash = false;
    void OnShow() override { afterSplash = ViewData(); }
    void PlayHomeAnimation() override { ++homeAnimations; }
};

class GameStartUpTest : public GameTests::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ZuvodoRazidav::Main::GameTemplates::Register();
        Kivo::Systems::UISystem::ViewControllerTemplate::Register<RecordingMainMenu>(
            "MainMenu", [](Platform::GameObject& root, RecordingMainMenu&) {
                root.AddComponent<Platform::UI::Canvas>();
                root.AddComponent<Platform::UI::CanvasGroup>();
            });
        Platform::GameObject* camera = Platform::GameObject::Create("Main Camera");
        camera->SetTag(Platform::Camera::MainCameraTag);
        _camera = camera->AddComponent<Platform::Camera>();
        Kivo::RegisterEntryPoints();
        Engine().Start();
    }

    static LoadingProgressView* LoadingBar() {
        std::vector<LoadingProgressView*> views = Platform::FindObjectsOfType<LoadingProgressView>();
        return views.empty() ? nullptr : views.front();
    }

    Platform::Camera* _camera = nullptr;
};

TEST_F(GameStartUpTest, PreInitializeSetsUpTheSceneTheSplashAndTheBar) {
    Game::PreInitialize();
    EXPECT_EQ(Kivo::Core::Development::Reporting::App(), "ZUVODO_RAZIDAV");
    ASSERT_NE(Game::Config(), nullptr);
    EXPECT_EQ(Game::Config()->SplashDurationRange().Min(), 3);
    EXPECT_EQ(Game::ItemSortingLayer(), Platform::SortingLayer::NameToID("Level_Item"));
    EXPECT_NE(Game::ItemSortingLayer(), 0);
    EXPECT_NE(Game::MapLayer(), Game::ShadowLayer());
    EXPECT_EQ(Game::ItemLayer(), 8);
    EXPECT_EQ(Game::Camera(), _camera);
    ASSERT_NE(LoadingBar(), nullptr);
    EXPECT_EQ(Game::RemoteConfigManager(), nullptr) << "no service of the game before Initialize";

    Game::SetLoadingProgress(0.5f);
    EXPECT_EQ(LoadingBar()->TargetProgress(), 0.5f);
    RunFrames(10, 0.1);
    EXPECT_EQ(LoadingBar()->ShownProgress(), 0.5f) << "the bar moves there in time";
}

TEST_F(GameStartUpTest, InitializeBuildsTheServicesShowsTheMenuAndEndsTheSplash) {
    Game::PreInitialize();
    RunFrames(2);
    Game::Initialize().Forget();
    EXPECT_NE(Game::RemoteConfigManager(), nullptr);
    ASSERT_NE(Game::PersistentDataHandler(), nullptr);
    ASSERT_NE(Game::AudioSession(), nullptr);
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 60);
    EXPECT_EQ(RecordingMainMenu::homeAnimations, 0) << "the home animation waits for the splash's fade";
    RunFrames(1);
    EXPECT_EQ(LoadingBar(), nullptr) << "destroyed with the menu's show";
    Game::SetLoadingProgress(0.9f);  // a late progress report does nothing
    RunFrames(240, 1.0 / 60);
    EXPECT_TRUE(RecordingMainMenu::afterSplash);
    EXPECT_EQ(RecordingMainMenu::homeAnimations, 1);
    EXPECT_NE(UIAdmin::GetVisible<RecordingMainMenu>(), nullptr);

    Game::AudioSession()->SetMusicIsEnabled(false);
    EXPECT_FALSE(Game::PersistentDataHandler()->AudioSessionState.Value().MusicEnabled) << "the switches are stored";
}

TEST_F(GameStartUpTest, AFailingStepEndsTheStartUpWithALineNamingIt) {
    Game::PreInitialize();
    auto config = std::make_shared<ZuvodoRazidav::Config::GameConfig>(*Game::Config());
    config->LocalizationConfig_ = nullptr;
    Game::SetConfig(config);
    Game::Initialize().Forget();
    RunFrames(2);
    EXPECT_EQ(ErrorsContaining("Start-up step 6 (localization) failed; the start-up ends here."), 1u);
    EXPECT_EQ(Game::AudioSession(), nullptr) << "the later steps do not run";
    EXPECT_EQ(Platform::Application::TargetFrameRate(), -1);
}

TEST_F(GameStartUpTest, StoredSwitchesApplyAtStartUp) {
    auto stored = std::make_shared<ZuvodoRazidav::PersistentData::PersistentDataHandler>();
    stored->HapticEnabled.SetValue(false);
    Game::SetPersistentDataHandler(stored);
    Game::PreInitialize();
    Game::Initialize().Forget();
    EXPECT_FALSE(ZuvodoRazidav::Haptic::HapticPlayer::HapticsEnabled);
}

}  // namespace
