/*
 * Brings the whole game up for a test and takes it down again within one process. SetUp starts the
 * engine with a camera and the registered entry points; the test then calls StartGame, which runs
 * frames until the main menu shows, and StartSession for a level. Much of the game's state is
 * static, so ResetGame clears it, after ending the active session while the engine can still run a
 * frame. RestartGame goes through the same steps in the middle of a test. Several waits pair
 * frames with short sleeps, because some work ends in game time and some in wall time.
 */
#include "game/ingame/session/SessionTest.h"

#include <chrono>
#include <thread>

#include "game/config/GameConfig.h"
#include "game/ingame/data/LevelAssetTypes.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/main/Game.h"
#include "game/meta/coin/CoinEventConfig.h"
#include "game/main/postlevel/PostLevelOrchestrator.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/KivoEntryPoints.h"
#include "kivo/systems/inputsystem/InputAdmin.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/ostrel/interfaces/IOstrelInitializer.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/monetization/Ads.h"

namespace GameTests {

namespace {
using ZuvodoRazidav::InGame::Session::GameSessionAdmin;
using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::UI::ViewControllers::MainMenu::MainMenuViewController;

// The SDK's start-up stands still: the test starts the game's own start-up itself.
class IdleInitializer : public Kivo::Systems::Ostrel::Interfaces::IOstrelInitializer {
public:
    // Finishes at once and calls neither callback, so nothing hears of progress or completion from
    // it.
    Platform::Routine InitializeOstrel(float, std::function<void()>, std::function<void(float)>) override { co_return; }
};
}  // namespace

void SessionTest::SetUp() {
    StoredValuesTest::SetUp();
    StartEngine();
}

void SessionTest::StartEngine() {
    Velmo::Ostrel::GameData::Analytics::Init();
    Velmo::Ostrel::Monetization::Ads::EarlyInit();
    Velmo::Ostrel::Monetization::Ads::Init();
    Platform::GameObject* cameraObject = Platform::GameObject::Create("Main Camera");
    cameraObject->SetTag(Platform::Camera::MainCameraTag);
    // Items lie at z = 0, so the camera is 10 units in front of them. That depth counts in
    // distances measured in space: an item 8 units to the side is about 12.8 away.
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Platform::Camera>();
    camera->SetOrthographicSize(10);
    // The initializer and the entry points must be in place before Start, which already runs entry
    // points.
    Game::SetOstrelInitializer(std::make_shared<IdleInitializer>());
    Game::RegisterEntryPoints();
    ZuvodoRazidav::InGame::Data::LevelAssetTypes::Register();
    Kivo::RegisterEntryPoints();
    Engine().Start();
}

void SessionTest::ResetGame() {
    // Ended while the engine lives: runs still waiting on the session (a tutorial's press) end on
    // its cancellation, in place of staying suspended in a cycle with what they wait on.
    GameSessionAdmin::TryDestroyActiveGameSession();
    // One frame lets the cancelled runs resume and end before the statics they may still use are
    // cleared.
    RunFrames(1);
    GameSessionAdmin::ResetForTests();
    ZuvodoRazidav::InGame::Session::GameSession::ResetCounterForTests();
    ZuvodoRazidav::Main::PostLevel::PostLevelOrchestrator::ResetForTests();
    Kivo::Systems::UISystem::UIAdmin::ResetForTests();
    Game::ResetForTests();
}

void SessionTest::TearDown() {
    // A success starts preloading the next levels; nothing serves them, so each download's tries
    // (refused in wall time, a second of game time apart) run out within these 20 s of game time.
    for (int i = 0; i < 200; ++i) {
        WaitForThreadPool();
        RunFrames(1, 0.1);
        // 200 turns of at least 2 ms give 0.4 s or more of wall time beside the 20 s of game time.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Must come before the base TearDown, as it runs a frame and so needs the engine.
    ResetGame();
    StoredValuesTest::TearDown();
}

void SessionTest::RestartGame() {
    // Work begun by the old run is finished first, so that it does not end in the middle of the
    // new one.
    WaitForThreadPool();
    ResetGame();
    // These three resets belong to a restart alone; in this fixture TearDown does not make them.
    Kivo::Systems::TweenSystem::Main::TweenAdmin::ResetForTests();
    Kivo::Systems::InputSystem::InputAdmin::ResetForTests();
    Kivo::Systems::Localization::LocalizationAdmin::ResetForTests();
    Restart(Start());
    // Sets camera to the new scene's camera, so a copy of the pointer taken before the restart
    // must not be used after it.
    StartEngine();
    StartGame();
}

// Initialize waits for the manifest fetch, whose refusal (nothing listens at the shipped content
// address) comes in wall time; then the splash fades.
void SessionTest::StartGame() {
    // A handler the test has already made is kept, together with the values stored through it.
    if (!Game::PersistentDataHandler()) MakeHandler();
    // The engine's start ran PreInitialize once already: the panel starts anew with this run.
    Kivo::Core::DevPanel::DevPanelAdmin::ResetForTests();
    Game::PreInitialize();
    // Not awaited: the frames run in the loop below are what carry it forward.
    Game::Initialize().Forget();
    // The limit is in wall time, as the refusal is; a limit in frames could run out before the
    // refusal arrives.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!UIAdmin::GetVisible<MainMenuViewController>() && std::chrono::steady_clock::now() < limit) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failed ASSERT leaves just this function, so the calling test goes on unless it checks for
    // a fatal failure.
    ASSERT_NE(UIAdmin::GetVisible<MainMenuViewController>(), nullptr) << "the start-up did not reach the main menu";
    // 300 frames are 5 s of game time, for the splash to fade.
    RunFrames(300);
}

std::shared_ptr<ZuvodoRazidav::InGame::Data::LevelData> SessionTest::Level01() {
    std::string error;
    auto level = Platform::Resources::Load<ZuvodoRazidav::InGame::Data::LevelData>("EmbeddedLevels/Level01", &error);
    // ASSERT cannot be used in a function that returns a value, so a failed load is reported here
    // and null still goes back to the caller.
    EXPECT_NE(level, nullptr) << error;
    return level;
}

void SessionTest::UseBonusCoin(float displaySeconds) {
    using ZuvodoRazidav::InGame::Data::ItemData;
    auto coinConfig = std::make_shared<ZuvodoRazidav::Meta::Coin::CoinEventConfig>();
    ItemData::Fields coinFields;
    // Any sprite would serve the coin; this one is known to load because it belongs to level 1.
    coinFields.Sprite = Level01()->Items().front().GetItemData()->Sprite();
    coinFields.ItemType = ZuvodoRazidav::InGame::Data::ItemType::Custom;
    coinFields.CustomCollectKey = "coin";
    coinConfig->ItemData_ = std::make_shared<ItemData>("Coin", coinFields);
    coinConfig->CollectableCoinDisplayDuration_ = displaySeconds;
    // Writes into the live game settings, so the configuration has to exist by then, and the coin
    // stays there after this call.
    ZuvodoRazidav::Main::Game::Config()->CoinEventConfig_ = coinConfig;
}

ZuvodoRazidav::InGame::Session::GameSession* SessionTest::StartSession(
    std::shared_ptr<ZuvodoRazidav::InGame::Data::LevelData> level) {
    // The old session goes before its screens are cleared and before the new one is made. The
    // pointer returned here is ended through GameSessionAdmin, so the caller must not delete it or
    // use it after the next StartSession.
    GameSessionAdmin::TryDestroyActiveGameSession();
    Kivo::Systems::UISystem::UIAdmin::Clear();
    const std::string id = level->Id();
    // The same id goes to the session and to its level info, so the two agree.
    return GameSessionAdmin::Create(level, std::string(), id, std::string(), Data().CurrentLevelSave,
                                    ZuvodoRazidav::InGame::Session::LoadedLevelInfo(id, Data().CurrentLevelIndex(), false));
}

// Dereferences the handler, so it may be called only once StartGame or MakeHandler has made one.
ZuvodoRazidav::PersistentData::PersistentDataHandler& SessionTest::Data() { return *Game::PersistentDataHandler(); }

void SessionTest::RunFramesSettled(int count) {
    for (int i = 0; i < count; ++i) {
        // Waiting before the frame, not after it, lets the frame pick up what the pool has just
        // finished.
        WaitForThreadPool();
        RunFrames(1);
    }
}

void SessionTest::RunFramesUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is tested before each frame, so none runs when it already holds. Running out
    // of frames is not reported; the caller checks the condition again itself.
    for (int i = 0; i < maxFrames && !done(); ++i) {
        RunFramesSettled(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void SessionTest::HideStartUpOverlays() {
    for (auto* group : Platform::FindObjectsOfType<Platform::UI::CanvasGroup>())
        if (group->GetGameObject()->Name().rfind("UI/Loading", 0) == 0) group->GetGameObject()->SetActive(false);
    for (auto* canvas : Platform::FindObjectsOfType<Platform::UI::Canvas>())
        if (canvas->GetGameObject()->Name() == "UI/LoadingProgressView") canvas->GetGameObject()->SetActive(false);
}

Platform::GameObject* SessionTest::FindBelow(Platform::GameObject* root, const std::string& name) {
    if (root->Name() == name) return root;
    // Depth first in child order: a match deep below the first child wins over the second child
    // itself. The root must not be null.
    for (Platform::Transform* child : root->GetTransform()->Children())
        if (Platform::GameObject* found = FindBelow(child->GetGameObject(), name)) return found;
    return nullptr;
}

}  // namespace GameTests
