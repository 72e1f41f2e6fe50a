#include "GameProgram.h"

#include <stdexcept>
#include <string>
#include <thread>

#include "GameScene.h"
#include "SdkStartup.h"
#include "UiDemo.h"
#include "framework/core/TamberEntryPoints.h"
#include "framework/sdk-bridge/BridgeTypes.h"
#include "game/assetbundles/cdn/CdnProvider.h"
#include "game/frameworkexample/FrameworkExamples.h"
#include "game/main/Game.h"
#include "kivo/KivoEntryPoints.h"
#include "platform/android/notifications/NotificationCenter.h"
#include "platform/app/DeviceProfileReader.h"
#include "platform/app/DeviceScript.h"
#include "platform/app/ProjectSettings.h"
#include "platform/loop/WallClock.h"
#include "platform/math/Random.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/net/WebRequestService.h"
#include "platform/render/ScreenCapture.h"
#include "platform/task/ThreadPool.h"
#include "platform/vendors/remoteconfig/RemoteConfigVendor.h"
#include "platform/window/GameWindow.h"
#include "sdk/OstrelEntryPoints.h"
#include "sdk/core/ResourceData.h"

namespace Spyglade {

namespace {
Platform::EngineOptions EngineOptionsOf(const CommandLine& options) {
    Platform::EngineOptions engineOptions;
    engineOptions.persistentDataPath = options.dataDir;
    engineOptions.readOnlyDataPath = SPYGLADE_ASSETS_DIR;
    engineOptions.developmentBuild = options.development;
    engineOptions.deploymentResourcesPath = options.keys;
    engineOptions.launchURL = options.deeplink;
    Platform::DeviceProfileReader::Apply(options.device, engineOptions);
    if (!options.region.empty()) engineOptions.device.region = options.region;
    return engineOptions;
}
void OpenLaunchNotification(const CommandLine& options) {
    const std::optional<int>& id = options.launchNotification;
    if (!id && !options.launchFromLatestNotification) return;
    if (Platform::Notifications::NotificationCenter::Open(id)) return;
    throw std::runtime_error(id ? "--notification " + std::to_string(*id) + ": the device shows no notification of that id"
                                : std::string("--notification latest: the device shows no notification"));
}
}  // namespace

GameProgram::GameProgram(const CommandLine& options) : _engine(EngineOptionsOf(options)), _delta(1.0 / options.fps) {
    if (options.clockStart) Platform::WallClock::SetManualStart(*options.clockStart);
    // The player taps the notification before the app runs: it is the app's intent at its start.
    OpenLaunchNotification(options);
    if (options.seed) Platform::Random::InitState(*options.seed);
    for (const auto& [key, value] : options.remoteConfig)
        Platform::Vendors::RemoteConfigVendor::Instance().SetValue(key, value);
    ZuvodoRazidav::AssetBundles::Cdn::CdnProvider::SetBuiltInBaseUrl(options.contentUrl);
    Platform::PeerEndpoints::SetBaseUrl(options.peerUrl);
    Velmo::Ostrel::Core::ResourceData::OverrideBuildStore(
        options.store.empty() ? std::nullopt : Velmo::Ostrel::Core::ParseStore(options.store));
    Platform::ProjectSettings::ApplyShipped();
    Kivo::RegisterEntryPoints();
    Velmo::Ostrel::RegisterEntryPoints();
    Velmo::Tamber::Ostrel::RegisterBridgeTypes();
    Velmo::Tamber::RegisterEntryPoints();
    // The framework's examples play in a development build only.
    if (options.development) ZuvodoRazidav::FrameworkExamples::Register();
    // The game starts itself after the first scene, the SDK's start-up with it; the UI demo, a
    // developer's look, instead.
    if (options.uiDemo) {
        _engine.Start();
        SdkStartup::Start();
        UiDemo::Start();
    } else {
        ZuvodoRazidav::Main::Game::RegisterEntryPoints();
        GameScene::Build();
        _engine.Start();
    }
}

void GameProgram::WaitForBackgroundWork() { Platform::ThreadPool::Shared().WaitIdle(30.0); }

int GameProgram::Run(Platform::DeviceScript& script, int frameCount, Platform::GameWindow* window,
                     const FrameObserver& observer) {
    int framesRun = 0;
    auto nextFrame = std::chrono::steady_clock::now();
    while (framesRun < frameCount) {
        const auto frameStart = std::chrono::steady_clock::now();
        if (window && !window->PumpEvents()) break;
        if (!script.ApplyDue(_engine, _engine.Clock().Now())) break;
        _engine.RunFrame(script.NextFrameTime(_delta));
        ++framesRun;
        if (window) window->Present();
        if (observer) observer(std::chrono::steady_clock::now() - frameStart);
        // Headless frames outrun the clock, but the network and the disk keep wall time: while a
        // web request is in flight or a screenshot is being written they go at their real pace,
        // as on a device.
        if (window || _engine.WebRequests().HttpRequestsInFlight() > 0 ||
            Platform::ScreenCapture::HasCapturesInProgress())
            WaitForNextFrame(nextFrame);
        else
            nextFrame = std::chrono::steady_clock::now();
    }
    return framesRun;
}

// A run that fell behind does not rush to catch up.
void GameProgram::WaitForNextFrame(std::chrono::steady_clock::time_point& next) const {
    next += std::chrono::duration_cast<Duration>(std::chrono::duration<double>(_delta));
    const auto now = std::chrono::steady_clock::now();
    if (next > now)
        std::this_thread::sleep_until(next);
    else
        next = now;
}

}  // namespace Spyglade
