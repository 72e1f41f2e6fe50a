/*
 * Runs the game's start-up frame by frame and checks the order in which the SDK initializer, the
 * loading bar, the main menu and the splash fade take their turns. A scripted initializer stands
 * in for the SDK and stays open until a test sets its finish flag, and a recording menu takes the
 * place of the real one. Both append to one shared event list, so a test can compare the whole
 * sequence at once. Tests call PreInitialize first, then let the initializer's callback start
 * Initialize or start it themselves, and pump frames until a sign of the outcome appears, such as
 * the 60 fps target.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "game/ingame/data/ItemData.h"
#include "game/GameTest.h"
#include "game/config/GameConfig.h"
#include "game/haptic/HapticPlayer.h"
#include "game/iap/IAPAdmin.h"
#include "game/main/Game.h"
#include "game/main/GameTemplates.h"
#include "game/main/postlevel/MetaEventFakes.h"
#include "game/main/postlevel/PostLevelOrchestrator.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/remoteconfig/RemoteConfigManager.h"
#include "game/ui/viewcontrollers/LoadingProgressView.h"
#include "platform/ui/RectMask2D.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "kivo/KivoEntryPoints.h"
#include "kivo/core/development/Reporting.h"
#include "kivo/systems/ostrel/interfaces/IOstrelInitializer.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/app/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "sdk/core/UserData.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"

namespace {

using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::UI::ViewControllers::LoadingProgressView;
using ZuvodoRazidav::UI::ViewControllers::MainMenu::MainMenuViewController;
using Kivo::Systems::UISystem::UIAdmin;

// What happened during start-up, in order.
std::vector<std::string>& Events() {
    // The list outlives a single test when several run in one process, which is why SetUp clears
    // it.
    static std::vector<std::string> events;
    return events;
}

// The SDK's start-up as a test plays it: the routine starts, reports what the test queues as
// progress, and reports 1 and calls back once the test finishes it.
class ScriptedInitializer : public Kivo::Systems::Ostrel::Interfaces::IOstrelInitializer {
public:
    // This wrapper is not itself a coroutine, so the call count and the duration are recorded at
    // the moment of the call, whenever the routine's body first runs.
    Platform::Routine InitializeOstrel(float minDuration, std::function<void()> callback,
                                       std::function<void(float)> progressCallback) override {
        ++calls;
        this->minDuration = minDuration;
        return Play(std::move(callback), std::move(progressCallback));
    }

    int calls = 0;
    // Stays at -1 until the first call, so a call that never came can't be mistaken for one that
    // passed a real duration.
    float minDuration = -1;
    // A test may refill this while the routine is waiting; the next step reports the values in
    // order and empties it.
    std::vector<float> progressToReport;
    bool finish = false;

private:
    // Both callbacks are taken by value so that the coroutine's frame owns them across every
    // suspension; references could dangle once InitializeOstrel has returned.
    Platform::Routine Play(std::function<void()> callback, std::function<void(float)> progress) {
        Events().push_back(LoadingBarExists() ? "sdk started under the bar" : "sdk started without a bar");
        // The flag is checked before the queue, so values still queued when finish becomes true
        // are not reported; the routine goes straight on to 1.
        while (!finish) {
            for (float value : progressToReport) progress(value);
            progressToReport.clear();
            // Hands control back until the next step; without it the loop would spin forever, as
            // the test could never set finish.
            co_yield nullptr;
        }
        progress(1);
        callback();
        // Written after the callback returns, so the 60 fps wording would appear only if the whole
        // start-up had completed inside the callback. The test expects the plain wording, which
        // shows that the callback didn't wait.
        Events().push_back(Platform::Application::TargetFrameRate() == 60 ? "called back, 60 fps" : "called back");
    }

    static bool LoadingBarExists() { return !Platform::FindObjectsOfType<LoadingProgressView>().empty(); }
};

// The splash overlay: the full-screen loading view, opaque from the start.
Platform::UI::CanvasGroup* SplashView() {
    // The recording menu has a canvas group of its own, so the splash is picked out by a part of
    // its object's name and not by component type alone.
    for (Platform::UI::CanvasGroup* group : Platform::FindObjectsOfType<Platform::UI::CanvasGroup>(true))
        if (group->GetGameObject()->Name().find("UI/LoadingView") != std::string::npos) return group;
    return nullptr;
}

// The main menu's stand-in: it records what start-up asks of it.
class RecordingMainMenu : public MainMenuViewController {
public:
    // Static because the view controller template creates the instance and the test has no hold on
    // it; the values carry over between tests unless SetUp resets them.
    static inline int homeAnimations = 0;
    static inline bool afterSplash = false;
    // No tabs to build: the test's menu is a bare screen.
    void Initialize() override {}
    void OnShow() override {
        // Taken from the data the menu is shown with, not from the splash itself; the start-up
        // test expects it to be true.
        afterSplash = ViewData();
        Events().push_back("menu shown");
    }
    // The base method is not called, so no real animation plays and the call is only counted and
    // logged.
    void PlayHomeAnimation() override {
        ++homeAnimations;
        Platform::UI::CanvasGroup* splash = SplashView();
        // The opacity is read at the instant of the call. The longer entry therefore needs a
        // splash object that still exists and is already at 0; a missing or half-faded splash
        // gives the short one.
        Events().push_back(splash && splash->Alpha() == 0 ? "home animation after the fade" : "home animation");
    }
};

// Leaves each test with a started engine, a tagged main camera and the scripted initializer in
// place, but with PreInitialize not yet called, so a test can still swap in its own stored data or
// events beforehand.
class GameStartUpTest : public GameTests::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Events().clear();
        RecordingMainMenu::homeAnimations = 0;
        RecordingMainMenu::afterSplash = false;
        ZuvodoRazidav::Main::GameTemplates::Register();
        // Registered after the game's own templates. The SDK start-up test later looks up the
        // visible menu by this type, which confirms that the name leads here.
        Kivo::Systems::UISystem::ViewControllerTemplate::Register<RecordingMainMenu>(
            "MainMenu", [](Platform::GameObject& root, RecordingMainMenu&) {
                root.AddComponent<Platform::UI::Canvas>();
                root.AddComponent<Platform::UI::CanvasGroup>();
            });
        Platform::GameObject* camera = Platform::GameObject::Create("Main Camera");
        // The tag marks this camera as the main one; the first test expects Game::Camera() to
        // return this very object.
        camera->SetTag(Platform::Camera::MainCameraTag);
        _camera = camera->AddComponent<Platform::Camera>();
        // Has to be set before PreInitialize, which calls the initializer straight away.
        Game::SetOstrelInitializer(initializer);
        // The SDK's main-thread queue, through which the purchase store's start comes back.
        Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Init();
        Kivo::RegisterEntryPoints();
        Engine().Start();
    }

    // Initialize waits for the manifest fetch (nothing listens at the shipped content address; the
    // refusal comes in wall time), then runs its remaining steps in the frame that finds it done.
    void RunUntilStartedPast(const std::function<bool()>& done) {
        // The deadline is in wall time because the awaited network refusal is too. Reaching it
        // raises no failure here, so callers must check the outcome themselves.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            RunFrames(1);
            // Gives real time a chance to pass between frames, so the loop doesn't burn through
            // frames while the fetch is still pending.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Looks the view up afresh on every call, so it returns null once the bar has been destroyed
    // instead of a stale pointer.
    static LoadingProgressView* LoadingBar() {
        std::vector<LoadingProgressView*> views = Platform::FindObjectsOfType<LoadingProgressView>();
        return views.empty() ? nullptr : views.front();
    }

    std::shared_ptr<ScriptedInitializer> initializer = std::make_shared<ScriptedInitializer>();
    Platform::Camera* _camera = nullptr;
};

TEST_F(GameStartUpTest, PreInitializeSetsUpTheSceneTheSplashAndTheBar) {
    Game::PreInitialize();
    EXPECT_EQ(Kivo::Core::Development::Reporting::App(), "ZUVODO_RAZIDAV");
    ASSERT_NE(Game::Config(), nullptr);
    EXPECT_EQ(Game::Config()->SplashDurationRange().Min(), 3);
    EXPECT_EQ(Game::ItemSortingLayer(), Platform::SortingLayer::NameToID("Level_Item"));
    // The comparison above would also hold if both sides were 0, so this rules that out.
    EXPECT_NE(Game::ItemSortingLayer(), 0);
    using ZuvodoRazidav::InGame::Data::ItemData;
    using ZuvodoRazidav::InGame::Data::ItemType;
    // Visual and Extra items belong on the foreground layer, Collectible and Custom ones on the
    // item layer.
    for (ItemType type : {ItemType::Visual, ItemType::Extra, ItemType::Collectible, ItemType::Custom}) {
        ItemData::Fields fields;
        fields.ItemType = type;
        const bool foreground = type == ItemType::Visual || type == ItemType::Extra;
        EXPECT_EQ(ItemData("item", fields).SortingLayerID(),
                  Platform::SortingLayer::NameToID(foreground ? "Level_Foreground" : "Level_Item"));
    }
    EXPECT_NE(Game::MapLayer(), Game::ShadowLayer());
    EXPECT_EQ(Game::ItemLayer(), 8);
    EXPECT_EQ(Game::Camera(), _camera);
    ASSERT_NE(LoadingBar(), nullptr);
    EXPECT_EQ(Game::RemoteConfigManager(), nullptr) << "no service of the game before Initialize";

    Game::SetLoadingProgress(0.5f);
    EXPECT_EQ(LoadingBar()->TargetProgress(), 0.5f);
    // Ten frames of 0.1 make one second of game time. The target changes at once, while the shown
    // value needs these frames to catch up with it.
    RunFrames(10, 0.1);
    EXPECT_EQ(LoadingBar()->ShownProgress(), 0.5f) << "the bar moves there in time";
    // It fills through the masked bar, measured once laid out: its filler spans half the mask.
    const auto* bar = LoadingBar()->ProgressBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->Separators().empty());
    const auto* mask = LoadingBar()->GetGameObject()->GetComponentInChildren<Platform::UI::RectMask2D>();
    ASSERT_NE(mask, nullptr);
    const auto* area = static_cast<const Platform::RectTransform*>(mask->GetTransform());
    EXPECT_GT(bar->AreaWidth(), 0);
    EXPECT_EQ(bar->AreaWidth(), area->GetRect().width);
    // Guards the next line, which takes the mask's only child to be the filler. At progress 0.5 an
    // area 400 wide would need a filler 200 wide.
    ASSERT_EQ(area->ChildCount(), 1);
    EXPECT_FLOAT_EQ(static_cast<const Platform::RectTransform*>(area->GetChild(0))->SizeDelta().x, bar->AreaWidth() / 2);
}

TEST_F(GameStartUpTest, TheSdkInitializerStartsTheGameWhenItCallsBack) {
    Game::PreInitialize();
    EXPECT_EQ(initializer->calls, 1);
    EXPECT_EQ(initializer->minDuration, 3) << "the splash range's minimum";
    ASSERT_NE(SplashView(), nullptr);
    EXPECT_EQ(SplashView()->Alpha(), 1) << "the splash covers the screen at once";

    // Both values are reported in a single step of the routine, so the bar's target ends at the
    // last one, 0.5.
    initializer->progressToReport = {0.25f, 0.5f};
    RunFrames(30, 1.0 / 60);
    ASSERT_NE(LoadingBar(), nullptr);
    EXPECT_EQ(LoadingBar()->TargetProgress(), 0.5f) << "the bar follows the SDK's progress";
    EXPECT_EQ(Game::RemoteConfigManager(), nullptr) << "no service of the game before the SDK calls back";
    EXPECT_EQ(SplashView()->Alpha(), 1);

    initializer->finish = true;
    // The 60 fps target serves as the sign that Initialize got to its end; the failing-step test
    // shows it left at -1 when the start-up stops early.
    RunUntilStartedPast([] { return Platform::Application::TargetFrameRate() == 60; });
    EXPECT_NE(Game::RemoteConfigManager(), nullptr);
    ASSERT_NE(Game::PersistentDataHandler(), nullptr);
    ASSERT_NE(Game::AudioSession(), nullptr);
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 60);
    RunFrames(1);
    EXPECT_EQ(LoadingBar(), nullptr) << "destroyed with the menu's show";
    EXPECT_EQ(RecordingMainMenu::homeAnimations, 0) << "the home animation waits for the splash's fade";
    Game::SetLoadingProgress(0.9f);  // a late progress report does nothing
    // Four seconds of game time, enough here for the splash to fade out and the home animation to
    // follow.
    RunFrames(240, 1.0 / 60);

    EXPECT_TRUE(RecordingMainMenu::afterSplash) << "the menu's view data";
    EXPECT_EQ(RecordingMainMenu::homeAnimations, 1);
    EXPECT_NE(UIAdmin::GetVisible<RecordingMainMenu>(), nullptr);
    // The initializer's callback starts Initialize without waiting for it.
    EXPECT_EQ(Events(), (std::vector<std::string>{"sdk started under the bar", "called back", "menu shown",
                                                  "home animation after the fade"}));

    EXPECT_TRUE(ZuvodoRazidav::IAP::IAPAdmin::IsInitialized()) << "the shipped catalogue is registered and the store ready";
    const auto billing = VendorCalls("billing");
    // Searched by call name, so the check doesn't depend on where the call stands among the other
    // billing calls.
    const auto registered = std::find_if(billing.begin(), billing.end(),
                                         [](const nlohmann::json& call) { return call["call"] == "initialize"; });
    ASSERT_NE(registered, billing.end());
    EXPECT_EQ((*registered)["products"].size(), 3u);

    Game::AudioSession()->SetMusicIsEnabled(false);
    EXPECT_FALSE(Game::PersistentDataHandler()->AudioSessionState.Value().MusicEnabled) << "the switches are stored";

    EXPECT_EQ(Game::PersistentDataHandler()->DataSchemaVersion.Value(), 1) << "the stored values' maintenance ran";
    EXPECT_EQ(Game::PersistentDataHandler()->TotalDaysEntered.Value(), 1);
    Game::PersistentDataHandler()->IncrementLevel();
    EXPECT_EQ(Velmo::Ostrel::Core::UserData::GetProgress(), 1) << "the tracker hands the level index to the SDK";
}

// The scripted initializer is never finished here, so its callback can't start a second Initialize
// beside the one the test starts itself.
TEST_F(GameStartUpTest, AFailingStepEndsTheStartUpWithALineNamingIt) {
    Game::PreInitialize();
    // Works on a copy, so only the localization part is missing and the configuration object that
    // PreInitialize supplied stays as it was. PreInitialize must come first, as there would be
    // nothing to copy otherwise.
    auto config = std::make_shared<ZuvodoRazidav::Config::GameConfig>(*Game::Config());
    config->LocalizationConfig_ = nullptr;
    Game::SetConfig(config);
    Game::Initialize().Forget();
    RunUntilStartedPast([this] { return ErrorsContaining("Start-up step 6") > 0; });
    // Two more frames give a later step the chance to run, so the checks below would notice if the
    // failure had not ended the start-up.
    RunFrames(2);
    EXPECT_EQ(ErrorsContaining("Start-up step 6 (localization) failed; the start-up ends here."), 1u);
    EXPECT_EQ(Game::AudioSession(), nullptr) << "the later steps do not run";
    EXPECT_EQ(Platform::Application::TargetFrameRate(), -1);
}

TEST_F(GameStartUpTest, StoredSwitchesApplyAtStartUp) {
    auto stored = std::make_shared<ZuvodoRazidav::PersistentData::PersistentDataHandler>();
    stored->HapticEnabled.SetValue(false);
    stored->ActiveLevelOrder.SetValue(std::make_shared<std::vector<std::string>>(std::vector<std::string>{"level01", "level02"}));
    stored->CurrentLevel.SetValue(5);
    // Set before PreInitialize so that the start-up works with these stored values and not with
    // fresh ones.
    Game::SetPersistentDataHandler(stored);
    Game::PreInitialize();
    Game::Initialize().Forget();
    RunUntilStartedPast([] { return Platform::Application::TargetFrameRate() == 60; });
    EXPECT_FALSE(ZuvodoRazidav::Haptic::HapticPlayer::HapticsEnabled);
    // The order holds two levels, so a stored 5 comes down to 2, one past the last valid index of
    // 1.
    EXPECT_EQ(stored->CurrentLevelIndex(), 2) << "the level index is clamped to the stored order";
}

// The start-up makes the game's own events (a list set before it is replaced) and then hands
// them the app launch.
TEST_F(GameStartUpTest, TheStartUpMakesTheEventsThenHandsThemTheAppLaunch) {
    PostLevelTests::Journal journal;
    PostLevelTests::ArenaEvent arena(journal);
    // The list holds a plain pointer to a local object, so it must be replaced before the test
    // returns; the checks below confirm that the start-up has done so.
    ZuvodoRazidav::Meta::MetaEventAdmin::SetMetaEventsForTests({&arena});
    Game::PreInitialize();
    Game::Initialize().Forget();
    RunUntilStartedPast([] { return Platform::Application::TargetFrameRate() == 60; });
    const auto& events = ZuvodoRazidav::Meta::MetaEventAdmin::MetaEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(std::find(events.begin(), events.end(), &arena), events.end());
    // The scripted event got no context at all, so the launch went out only after the list had
    // been replaced.
    EXPECT_TRUE(arena.contexts.empty());
    EXPECT_NE(ZuvodoRazidav::Meta::MetaEventAdmin::JourneyEvent(), nullptr);
    EXPECT_TRUE(ZuvodoRazidav::Main::PostLevel::PostLevelOrchestrator::LastContext()->IsAppLaunch());
}

}  // namespace
