#pragma once
// The game started as the program starts it, for the game's benchmarks: the shipped read-only
// data, the engine layer's and the game's load-time entry points, PreInitialize and Initialize up
// to the main menu (the SDK's own start-up stands still), and level sessions built as the level
// loader builds them (the active one destroyed, the screen stack cleared, the stored record of a
// normal level).

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "BenchEngine.h"
#include "game/ingame/data/LevelAssetTypes.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "kivo/KivoEntryPoints.h"
#include "kivo/systems/ostrel/interfaces/IOstrelInitializer.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/app/ProjectSettings.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/task/ThreadPool.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/monetization/Ads.h"

class GameBench {
public:
    explicit GameBench(const std::string& name)
        : _bench(name, [](Platform::EngineOptions& options, const std::filesystem::path&) {
              options.readOnlyDataPath = SPYGLADE_ASSETS_DIR;
          }) {
        using ZuvodoRazidav::Main::Game;
        Platform::ProjectSettings::ApplyShipped();
        Velmo::Ostrel::GameData::Analytics::Init();
        Velmo::Ostrel::Monetization::Ads::EarlyInit();
        Velmo::Ostrel::Monetization::Ads::Init();
        Platform::GameObject* cameraObject = Platform::GameObject::Create("Main Camera");
        cameraObject->SetTag(Platform::Camera::MainCameraTag);
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        cameraObject->AddComponent<Platform::Camera>()->SetOrthographicSize(10);
        Game::SetOstrelInitializer(std::make_shared<IdleInitializer>());
        Game::RegisterEntryPoints();
        ZuvodoRazidav::InGame::Data::LevelAssetTypes::Register();
        Kivo::RegisterEntryPoints();
        Engine().Start();
        Game::PreInitialize();
        Game::Initialize().Forget();
        // Initialize waits for the manifest fetch, refused in wall time: nothing serves content.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!Kivo::Systems::UISystem::UIAdmin::GetVisible<ZuvodoRazidav::UI::ViewControllers::MainMenu::MainMenuViewController>() &&
               std::chrono::steady_clock::now() < limit) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!ZuvodoRazidav::Main::Game::PersistentDataHandler()) throw std::runtime_error("the game did not start");
        Frames(300);
        Platform::ThreadPool::Shared().WaitIdle(10.0);
    }

    // The game's services go before the engine they live in.
    ~GameBench() {
        ZuvodoRazidav::InGame::Session::GameSessionAdmin::ResetForTests();
        Kivo::Systems::UISystem::UIAdmin::ResetForTests();
        ZuvodoRazidav::Main::Game::ResetForTests();
        Platform::ThreadPool::Shared().WaitIdle(10.0);
    }
    GameBench(const GameBench&) = delete;
    GameBench& operator=(const GameBench&) = delete;

    Platform::Engine& Engine() { return _bench.Engine(); }
    void Frames(int count = 1) { Engine().RunFrames(count, 1.0 / 60.0); }
    // The start-up's preloading of the next bundles retries, a second apart, against a content
    // address where nothing listens (refused in wall time): it has given up well within 40 s of
    // frames. Steady-frame benchmarks wait for that, so its allocations are not counted.
    void SettleStartUpDownloads() {
        for (int i = 0; i < 2400; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Platform::ThreadPool::Shared().WaitIdle(10.0);
    }
    ZuvodoRazidav::PersistentData::PersistentDataHandler& Data() {
        return *ZuvodoRazidav::Main::Game::PersistentDataHandler();
    }

    static std::shared_ptr<ZuvodoRazidav::InGame::Data::LevelData> Level01() {
        return Platform::Resources::Load<ZuvodoRazidav::InGame::Data::LevelData>("EmbeddedLevels/Level01");
    }
    ZuvodoRazidav::InGame::Session::GameSession* StartSession(std::shared_ptr<ZuvodoRazidav::InGame::Data::LevelData> level) {
        using ZuvodoRazidav::InGame::Session::GameSessionAdmin;
        GameSessionAdmin::TryDestroyActiveGameSession();
        Kivo::Systems::UISystem::UIAdmin::Clear();
        const std::string id = level->Id();
        return GameSessionAdmin::Create(level, std::string(), id, std::string(), Data().CurrentLevelSave,
                                        ZuvodoRazidav::InGame::Session::LoadedLevelInfo(id, Data().CurrentLevelIndex(), false));
    }

private:
    // The SDK's start-up stands still: the benchmark starts the game's own start-up itself.
    class IdleInitializer : public Kivo::Systems::Ostrel::Interfaces::IOstrelInitializer {
    public:
        Platform::Routine InitializeOstrel(float, std::function<void()>, std::function<void(float)>) override { co_return; }
    };

    BenchEngine _bench;
};
