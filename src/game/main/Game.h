#pragma once
// The game's composition root. Its start-up runs in two stages: PreInitialize, the game's one
// load-time entry point (after the first scene), puts the splash and the loading bar up and
// starts the SDK's initializer; Initialize, started when the initializer calls back, builds the
// game's services in a fixed order and shows the main menu. Each step of Initialize runs after
// the one before it has returned; a step that throws ends the start-up there, with an error line
// naming the step.
//
// Start-up steps not built yet keep their place (their numbers are noted there).
// Main thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/main/GameSessionEvent.h"
#include "kivo/core/logging/DomainLogger.h"
#include "platform/object/Ref.h"
#include "platform/render/Camera.h"
#include "platform/task/Task.h"

namespace Kivo::Systems::AudioSystem::Session {
class AudioSession;
}
namespace Kivo::Systems::Ostrel::Interfaces {
class IOstrelAds;
class IOstrelInitializer;
class IOstrelNotifications;
class IOstrelUserData;
}
namespace ZuvodoRazidav::Config {
class GameConfig;
}
namespace ZuvodoRazidav::PersistentData {
class PersistentDataHandler;
}
namespace ZuvodoRazidav::RemoteConfig {
class RemoteConfigManager;
}

namespace ZuvodoRazidav::Main {

class Game {
public:
    Game() = delete;

    static constexpr std::string_view ReportAppName = "ZUVODO_RAZIDAV";
    static constexpr std::string_view ConfigResourceName = "GameConfig";
    static constexpr int TargetFrameRate = 60;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // The root settings asset; none before PreInitialize or when it could not be loaded.
    static const std::shared_ptr<Config::GameConfig>& Config();
    // In place of the one PreInitialize loads (tests, benchmarks).
    static void SetConfig(std::shared_ptr<Config::GameConfig> config) { _config = std::move(config); }
    static int ItemSortingLayer() { return _itemSortingLayer; }
    static int ForegroundLayer() { return _foregroundLayer; }
    static int ShadowLayer() { return _shadowLayer; }
    static int MapLayer() { return _mapLayer; }
    // The object layer item hit tests query.
    static int ItemLayer() { return _itemLayer; }
    // The level camera while it lives.
    static Platform::Camera* Camera() { return _camera.GetOrNull(); }
    static void SetCamera(Platform::Camera* camera);

    // The SDK adapters, made in this order at the first use of any of them; they live for the
    // process.
    static Kivo::Systems::Ostrel::Interfaces::IOstrelInitializer& OstrelInitializer();
    static Kivo::Systems::Ostrel::Interfaces::IOstrelUserData& OstrelUserData();
    static Kivo::Systems::Ostrel::Interfaces::IOstrelAds& OstrelAds();
    static Kivo::Systems::Ostrel::Interfaces::IOstrelNotifications& OstrelNotifications();
    // In place of the SDK adapters (tests).
    static void SetOstrelInitializer(std::shared_ptr<Kivo::Systems::Ostrel::Interfaces::IOstrelInitializer> initializer);
    static void SetOstrelUserData(std::shared_ptr<Kivo::Systems::Ostrel::Interfaces::IOstrelUserData> userData);
    static void SetOstrelAds(std::shared_ptr<Kivo::Systems::Ostrel::Interfaces::IOstrelAds> ads);

    // Made by Initialize; none before.
    static RemoteConfig::RemoteConfigManager* RemoteConfigManager() { return _remoteConfigManager.get(); }
    // In place of the one Initialize makes (tests, benchmarks).
    static void SetRemoteConfigManager(std::shared_ptr<RemoteConfig::RemoteConfigManager> manager) {
        _remoteConfigManager = std::move(manager);
    }
    static PersistentData::PersistentDataHandler* PersistentDataHandler() { return _persistentDataHandler.get(); }
    static void SetPersistentDataHandler(std::shared_ptr<PersistentData::PersistentDataHandler> handler);
    static const std::shared_ptr<Kivo::Systems::AudioSystem::Session::AudioSession>& AudioSession();
    static void SetAudioSession(std::shared_ptr<Kivo::Systems::AudioSystem::Session::AudioSession> session);

    // The engine runs it once after the first scene has loaded (RegisterEntryPoints).
    static void PreInitialize();
    // Started, not awaited, by the SDK initializer's completion callback. Step 2 awaits the level
    // manifest (network), so the later steps run in a later frame.
    static Platform::Task<> Initialize();
    // The SDK initializer's progress: the loading bar moves there, animated, while it exists.
    static void SetLoadingProgress(float progress);

    // Stores the switch in "haptic_enabled" and applies it to the haptics.
    static void SetHapticEnabled(bool isEnabled);
    // Developer panel: every stored value back to its default.
    static void Dev_Reset();
    // The developer panel's send-logs action: an "ADMIN_PANEL" archive with a screenshot, the
    // save data's dump and the remote configuration, then a "qa" report with the input (started,
    // not awaited). Completes when the upload has ended; never throws: a failed dump is replaced
    // by its message, a failed upload logged as "Failed to send logs to server".
    static Platform::Task<> SendInternalLogs(std::string input, std::vector<std::string> additionalFilePaths);

    // Registers the game's templates and hands its load-time entry point to the engine.
    static void RegisterEntryPoints();
    // Everything back to before the first use (tests).
    static void ResetForTests();
    // PreInitialize's step 4: the sorting layers, the item layer and the level camera (also tests).
    static void PreInitializeSceneReferences();
    static void InitializeDevPanel();

private:
    static void StartOstrelInitializer();

    static inline std::shared_ptr<Config::GameConfig> _config;
    static inline int _itemSortingLayer = 0;
    static inline int _foregroundLayer = 0;
    static inline int _shadowLayer = 0;
    static inline int _mapLayer = 0;
    static inline int _itemLayer = -1;
    static inline Platform::Ref<Platform::Camera> _camera;
    static inline std::shared_ptr<RemoteConfig::RemoteConfigManager> _remoteConfigManager;
    static inline std::shared_ptr<PersistentData::PersistentDataHandler> _persistentDataHandler;
};

}  // namespace ZuvodoRazidav::Main
