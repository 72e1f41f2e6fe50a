/*
 * Starts the app in two stages and holds the services reached through Game's static members.
 * RegisterEntryPoints hooks up PreInitialize, which loads the settings, finds the camera, raises
 * the UI and the splash and hands over to the SDK initializer. That initializer's completion
 * callback starts Initialize, a coroutine of 22 numbered steps that ends by showing the main menu
 * and hiding the splash. The steps share static state: the settings asset, the stored-data
 * handler, the remote parameters and the holders below, so a step may use only what an earlier one
 * has filled. ResetForTests puts this state back between tests.
 */
#include "game/main/Game.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "game/analytics/Tracker.h"
#include "game/assetbundles/AssetBundleAdmin.h"
#include "game/assetbundles/BundleDownloader.h"
#include "game/assetbundles/BundleLoader.h"
#include "game/assetbundles/BundlePaths.h"
#include "game/assetbundles/cdn/CdnProvider.h"
#include "game/assetbundles/manifest/BundleManifestManager.h"
#include "game/assetbundles/manifest/ManifestTargetResolver.h"
#include "game/config/GameConfig.h"
#include "game/haptic/HapticPlayer.h"
#include "game/iap/IAPAdmin.h"
#include "game/ingame/data/LevelAssetTypes.h"
#include "game/ingame/item/ItemInputController.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/LevelFlipHelper.h"
#include "game/ingame/session/LevelOperations.h"
#include "game/ingame/session/GameplayScreenshotCapture.h"
#include "game/development/autocollect/AutoCollectHack.h"
#include "game/development/devpanel/FloatingLevelSelector.h"
#include "game/development/devpanel/GameDevPanelMembers.h"
#include "game/development/devpanel/LevelBundleTestWindow.h"
#include "game/main/GameTemplates.h"
#include "game/main/LevelPreLoader.h"
#include "game/main/postlevel/PostLevelOrchestrator.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/notification/NotificationScheduler.h"
#include "game/onboarding/OnboardingAdmin.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/remoteconfig/RemoteConfigManager.h"
#include "game/remoteconfig/levelorder/LevelOrderRcHandler.h"
#include "game/ui/viewcontrollers/LoadingProgressView.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "game/utilities/BrightnessAdmin.h"
#include "kivo/core/development/Reporting.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/routinerunner/RoutineRunner.h"
#include "kivo/core/tools/PhysicalDistanceCalculator.h"
#include "kivo/systems/audiosystem/AudioPlayer.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "kivo/systems/devfloatingtoast/DevFloatingToastHandler.h"
#include "kivo/systems/inputsystem/InputAdmin.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/ostrel/OstrelAds.h"
#include "kivo/systems/ostrel/OstrelAnalytics.h"
#include "kivo/systems/ostrel/OstrelInitializer.h"
#include "kivo/systems/ostrel/OstrelNotifications.h"
#include "kivo/systems/ostrel/OstrelUserData.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/app/Application.h"
#include "platform/loop/EntryPoints.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/resources/SettingsAssets.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::Main {

using Kivo::Core::Logging::KivoLogger;
using Kivo::Systems::AudioSystem::Session::AudioSession;
namespace Ostrel = Kivo::Systems::Ostrel;
using Kivo::Systems::UISystem::UIAdmin;
using UI::ViewControllers::LoadingProgressView;
using UI::ViewControllers::MainMenu::MainMenuViewController;

namespace {

// A function-local static is built on first use, so code in other translation units can ask for
// the session without depending on static initialization order. It holds null until start-up step
// 16 or SetAudioSession fills it.
std::shared_ptr<AudioSession>& AudioSessionHolder() {
    static std::shared_ptr<AudioSession> session;
    return session;
}

// The SDK adapters; the members are made in the order they are declared.
struct OstrelAdapters {
    // These are the defaults. The setters on Game replace single members, so code that asks
    // through Game gets the replacement without knowing which kind it has.
    std::shared_ptr<Ostrel::Interfaces::IOstrelInitializer> initializer = std::make_shared<Ostrel::OstrelInitializer>();
    std::shared_ptr<Ostrel::Interfaces::IOstrelUserData> userData = std::make_shared<Ostrel::OstrelUserData>();
    std::shared_ptr<Ostrel::Interfaces::IOstrelAds> ads = std::make_shared<Ostrel::OstrelAds>();
    std::shared_ptr<Ostrel::Interfaces::IOstrelNotifications> notifications =
        std::make_shared<Ostrel::OstrelNotifications>();
};

// The analytics adapter, made by Initialize for the tracker.
std::shared_ptr<Ostrel::OstrelAnalytics>& AnalyticsHolder() {
    // The holder owns the adapter because the tracker is handed only a plain pointer to it.
    static std::shared_ptr<Ostrel::OstrelAnalytics> analytics;
    return analytics;
}

// Kept apart from Adapters() so that ResetForTests can empty it without building a set of adapters
// first.
std::optional<OstrelAdapters>& AdaptersHolder() {
    static std::optional<OstrelAdapters> adapters;
    return adapters;
}

// The first access builds all four defaults, even when it comes from a setter: SetOstrelAds on an
// empty holder creates the default ads adapter, then swaps it out, and leaves the other three in
// place.
OstrelAdapters& Adapters() {
    std::optional<OstrelAdapters>& adapters = AdaptersHolder();
    if (!adapters) adapters.emplace();
    return *adapters;
}

// Empty when the settings carry no progress bar template, and again after step 20, so users go
// through GetOrNull.
Platform::Ref<LoadingProgressView>& LoadingView() {
    static Platform::Ref<LoadingProgressView> view;
    return view;
}

// Runs one start-up step; a failure is logged naming the step and ends the start-up.
template <typename Step>
void RunStep(int number, std::string_view name, Step&& step) {
    // The bare throw passes the original exception on, which ends the calling coroutine. If step 5
    // throws, the log names "step 5 (stored values)" and steps 6 to 22 never run. The step is
    // called as a plain function, so one that has to co_await cannot go through here.
    try {
        step();
    } catch (const std::exception& e) {
        Game::Logger().Error(fmt::format("Start-up step {0} ({1}) failed; the start-up ends here.", number, name), &e);
        throw;
    }
}

}  // namespace

const Kivo::Core::Logging::DomainLogger& Game::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("Game", Platform::Color{0.35f, 0.8f, 1.0f, 1.0f});
    return logger;
}

// Null until PreInitialize has loaded the settings asset.
const std::shared_ptr<Config::GameConfig>& Game::Config() { return _config; }

void Game::SetCamera(Platform::Camera* camera) { _camera = Platform::Ref<Platform::Camera>(camera); }

// A handler set before step 5 is kept by that step, which makes its own only when there is none.
void Game::SetPersistentDataHandler(std::shared_ptr<PersistentData::PersistentDataHandler> handler) {
    _persistentDataHandler = std::move(handler);
}

// The four getters dereference without a check, so the setters must not be given null. A returned
// reference is good only until that adapter is replaced or the holder is reset; ask again rather
// than keep it.
Ostrel::Interfaces::IOstrelInitializer& Game::OstrelInitializer() { return *Adapters().initializer; }
Ostrel::Interfaces::IOstrelUserData& Game::OstrelUserData() { return *Adapters().userData; }
Ostrel::Interfaces::IOstrelAds& Game::OstrelAds() { return *Adapters().ads; }
Ostrel::Interfaces::IOstrelNotifications& Game::OstrelNotifications() { return *Adapters().notifications; }

void Game::SetOstrelInitializer(std::shared_ptr<Ostrel::Interfaces::IOstrelInitializer> initializer) {
    Adapters().initializer = std::move(initializer);
}

void Game::SetOstrelUserData(std::shared_ptr<Ostrel::Interfaces::IOstrelUserData> userData) {
    Adapters().userData = std::move(userData);
}

void Game::SetOstrelAds(std::shared_ptr<Ostrel::Interfaces::IOstrelAds> ads) { Adapters().ads = std::move(ads); }

const std::shared_ptr<AudioSession>& Game::AudioSession() { return AudioSessionHolder(); }

void Game::SetAudioSession(std::shared_ptr<Kivo::Systems::AudioSystem::Session::AudioSession> session) {
    AudioSessionHolder() = std::move(session);
}

// Runs synchronously and in a fixed order: the settings come first because the later steps read
// them, the UI must exist before the splash can be shown on it, and the loading bar is made before
// the SDK initializer starts reporting progress to it.
void Game::PreInitialize() {
    // 1
    Kivo::Core::Development::Reporting::SetApp(ReportAppName);
    // 2
    _config = Platform::SettingsAssets::Load<Config::GameConfig>(ConfigResourceName);
    // Throwing here leaves the UI, the splash and the SDK untouched, since none of them has been
    // started yet.
    if (!_config) throw Platform::InvalidOperationException("The game cannot start without its settings asset GameConfig.");
    // 3: the floating level selector and the bundle tester plug in with the developer tools.
    InitializeDevPanel();
    // 4
    PreInitializeSceneReferences();
    // 5
    UIAdmin::Initialize(_config->UIAdminConfig(), _config->ViewControllerContainer(), _config->MainCanvasTemplate(), nullptr);
    // 6: the splash covers the screen at once and stays until Initialize hides it.
    UIAdmin::ShowLoading(nullptr, true, true, true).Forget();
    // 7
    if (_config->UIAdminConfig() && _config->UIAdminConfig()->ProgressBarTemplate)
        LoadingView() = Platform::Ref<LoadingProgressView>(
            Platform::InstantiateComponent<LoadingProgressView>(_config->UIAdminConfig()->ProgressBarTemplate.get()));
    // 8
    StartOstrelInitializer();
    // 9
    KivoLogger::AddToastHandler(std::make_shared<Kivo::Systems::DevFloatingToast::DevFloatingToastHandler>());
}

void Game::InitializeDevPanel() {
    using Kivo::Core::DevPanel::DevPanelAdmin;
    // The result reads true when the assertion failed.
    if (Kivo::Core::Logging::KivoAssert::IsTrue(!DevPanelAdmin::IsInitialized(), "DevPanelAdmin is already initialized!"))
        return;
    // Before Initialize: a panel enabled early is enabled inside it, and runs the plug-ins then.
    DevPanelAdmin::RegisterPlugin(&Development::DevPanel::FloatingLevelSelector::Create);
    // Also has to be registered before Initialize, for the reason given above.
    DevPanelAdmin::RegisterPlugin(&Development::DevPanel::LevelBundleTestWindow::Create);
    const Platform::Vector2 resolution = GameTemplates::MainCanvasReferenceResolution;
    // The callback captures nothing and runs when a note is submitted from the panel, so it reads
    // the screenshots as they are at that time.
    DevPanelAdmin::Initialize(_config->DevPanelConfig(), resolution.x, resolution.y, [](const std::string& note) {
        std::vector<std::string> screenshots;
        try {
            // When listing throws, the assignment never happens and the vector stays empty, so the
            // logs are still sent, only without pictures.
            screenshots = InGame::Session::GameplayScreenshotCapture::GetScreenshotPathsAsJpg();
        } catch (const std::exception& e) {
            Logger().Error("Failed to list the gameplay screenshots", &e);
        }
        // Not awaited: the callback returns while the upload goes on. SendInternalLogs logs a
        // failed upload itself.
        SendInternalLogs(note, std::move(screenshots)).Forget();
    });
}

// Resolves the layer names once, so later code can compare numbers instead of looking names up.
// The strings must match the project's layer names.
void Game::PreInitializeSceneReferences() {
    _itemSortingLayer = Platform::SortingLayer::NameToID("Level_Item");
    _foregroundLayer = Platform::SortingLayer::NameToID("Level_Foreground");
    _shadowLayer = Platform::SortingLayer::NameToID("Level_Shadow");
    _mapLayer = Platform::SortingLayer::NameToID("Level_Map");
    _itemLayer = Platform::LayerMask::NameToLayer("Item");
    std::vector<Platform::Camera*> cameras = Platform::FindObjectsOfType<Platform::Camera>();
    // With several cameras in the scene the first one found is taken; with none the camera is
    // null, and start-up goes on.
    SetCamera(cameras.empty() ? nullptr : cameras.front());
}

void Game::StartOstrelInitializer() {
    // Only the range's minimum counts: the SDK's own waits decide how much longer the splash stays.
    const float minDuration = _config->SplashDurationRange().Min();
    // The second argument is the hand-over between the two stages: Initialize starts only when the
    // initializer calls it. With a splash range of 2 to 4 seconds, 2 is passed on and 4 is not
    // used here.
    Kivo::Core::Tools::RoutineRunner::RoutineRunner::Run(
        OstrelInitializer().InitializeOstrel(minDuration, [] { Initialize().Forget(); }, &Game::SetLoadingProgress));
}

// Progress that arrives when there is no bar, because no template was set or step 20 has removed
// it, is dropped.
void Game::SetLoadingProgress(float progress) {
    if (LoadingProgressView* view = LoadingView().GetOrNull()) view->SetProgress(progress, true);
}

// The caller forgets the returned task, so nobody handles an exception that leaves it; each
// failure is therefore logged with its step before it is thrown on. When a step fails, the ones
// after it do not run, and the splash, hidden only in step 21, is not taken down here.
Platform::Task<> Game::Initialize() {
    RunStep(1, "density", [] {
        Logger().Method();
        Logger().Info(Kivo::Core::Tools::PhysicalDistanceCalculator::GetDPIDebugInfo());
    });
    // 2: the manifest is fetched through the built-in endpoints, before the remote parameters.
    try {
        // Written out instead of using RunStep because it suspends: the steps below wait until the
        // bundles are ready.
        co_await AssetBundles::AssetBundleAdmin::Initialize();
    } catch (const std::exception& e) {
        Logger().Error("Start-up step 2 (level bundles) failed; the start-up ends here.", &e);
        throw;
    }
    RunStep(3, "remote parameters", [] { _remoteConfigManager = std::make_shared<RemoteConfig::RemoteConfigManager>(); });
    RunStep(4, "content endpoints", [] {
        // Needs the manager made in step 3, which is dereferenced here without a check.
        AssetBundles::AssetBundleAdmin::CdnProvider().ApplyRemoteConfig(_remoteConfigManager->Endpoints.get());
    });
    RunStep(5, "stored values", [] {
        // A handler put in place through SetPersistentDataHandler is used as it is, but still gets
        // OnAppStart. Steps 6, 9, 16 and 17 read this handler, so they have to stay below.
        if (!_persistentDataHandler) _persistentDataHandler = std::make_shared<PersistentData::PersistentDataHandler>();
        _persistentDataHandler->OnAppStart();
    });
    RunStep(6, "localization", [] {
        // The language comes from the stored values, hence the place after step 5.
        Kivo::Systems::Localization::LocalizationAdmin::Initialize(_config->LocalizationConfig(),
                                                                   _persistentDataHandler->SelectedLanguage);
    });
    RunStep(7, "notifications", [] { Notification::NotificationScheduler::Initialize(); });
    RunStep(8, "analytics tracker", [] {
        // The adapter is stored in its holder before its address is passed on, so it outlives this
        // lambda. Replace the user data adapter before this step, since the tracker is given the
        // address of the one in place now.
        AnalyticsHolder() = std::make_shared<Ostrel::OstrelAnalytics>();
        Analytics::Tracker::Initialize(AnalyticsHolder().get(), &OstrelUserData());
    });
    RunStep(9, "level index clamp", [] { _persistentDataHandler->TryClampLevelIndex(); });
    RunStep(10, "level order", [] { RemoteConfig::LevelOrder::LevelOrderRcHandler::ApplyRemoteConfigLevelOrder(); });
    // Start-up does not wait for the preloading; the steps below run while it may still be
    // loading.
    RunStep(11, "level preloading", [] { LevelPreLoader::CheckAndPreloadLevelsAsync().Forget(); });
    // Settings without a purchase section give a default-built configuration instead of
    // dereferencing null.
    RunStep(12, "purchases", [] { IAP::IAPAdmin::Initialize(_config->IAPConfig() ? *_config->IAPConfig() : IAP::IAPConfig()); });
    RunStep(13, "input", [] { Kivo::Systems::InputSystem::InputAdmin::Initialize(_config->ItemHitDragThresholdCm()); });
    RunStep(14, "meta events", [] { Meta::MetaEventAdmin::Initialize(); });
    RunStep(15, "app-launch context", [] { PostLevel::PostLevelOrchestrator::Trigger_AppStart(); });
    RunStep(16, "audio", [] {
        // A reference into the handler, not a copy, so that the callback below can write to the
        // same stored value.
        auto& stored = _persistentDataHandler->AudioSessionState;
        auto session = std::make_shared<Kivo::Systems::AudioSystem::Session::AudioSession>(stored.Value());
        // Added after the session was built from the stored state, so only later changes are
        // written back. The capture refers to the handler's member, not to the local name, and
        // stays valid after this step returns for as long as that handler lives.
        session->SessionStateDidChange.Add([&stored](auto state) { stored.SetValue(state); });
        SetAudioSession(session);
        Kivo::Systems::AudioSystem::AudioPlayer::Initialize(session);
    });
    // Copies the stored switch to the player once; later changes go through SetHapticEnabled,
    // which updates both places.
    RunStep(17, "haptics", [] { Haptic::HapticPlayer::HapticsEnabled = _persistentDataHandler->HapticEnabled.Value(); });
    RunStep(18, "screen brightness", [] { Utilities::BrightnessAdmin::Initialize(); });
    // Declared outside the steps because step 19 fills it and step 21 reads it.
    Platform::Ref<MainMenuViewController> mainMenu;
    RunStep(19, "main menu", [&mainMenu] {
        // The menu is opened while the splash still covers the screen, so the player does not see
        // it being built.
        mainMenu = Platform::Ref<MainMenuViewController>(UIAdmin::Show<MainMenuViewController>(true));
    });
    RunStep(20, "loading bar", [] {
        // The bar is destroyed and the reference cleared, so a late call to SetLoadingProgress
        // finds nothing to update.
        if (LoadingProgressView* view = LoadingView().GetOrNull()) view->DestroyView();
        LoadingView() = {};
    });
    RunStep(21, "splash", [mainMenu] {
        // Ends the loading screen that PreInitialize raised. The callback holds its own copy of
        // the reference and checks it, because the menu may be gone by the time it runs.
        UIAdmin::HideManualLoading([mainMenu] {
            if (MainMenuViewController* menu = mainMenu.GetOrNull()) menu->PlayHomeAnimation();
        });
    });
    RunStep(22, "frame rate", [] { Platform::Application::SetTargetFrameRate(TargetFrameRate); });
    co_return;
}

// Before the stored values exist only the player's flag changes, and step 17 then overwrites it
// with the stored one.
void Game::SetHapticEnabled(bool isEnabled) {
    if (_persistentDataHandler) _persistentDataHandler->HapticEnabled.SetValue(isEnabled);
    Haptic::HapticPlayer::HapticsEnabled = isEnabled;
}

void Game::Dev_Reset() {
    PersistentData::PersistentDataHandler::Dev_ResetAll();
    InGame::Session::LevelOperations::UnloadCurrentLevelAndShowTabView();
}

// The parameters are taken by value because callers do not wait for the task: references to their
// strings could dangle after the first suspension.
Platform::Task<> Game::SendInternalLogs(std::string input, std::vector<std::string> additionalFilePaths) {
    using Kivo::Core::Development::Reporting;
    Logger().Method();
    std::string dump;
    try {
        dump = PersistentData::PersistentDataHandler::Dump();
    } catch (const std::exception& e) {
        // A failed dump does not stop the upload; the error text takes the place of the save data
        // in the report.
        dump = fmt::format("Failed to dump save data: {0}", e.what());
    }
    const std::string extras =
        "Save Data:\n" + dump + "\n\nRemote Config:\n" + RemoteConfig::RemoteConfigManager::ExtractAllRcEntries();
    try {
        // Uploading comes first because the report is created from the value the upload returns.
        const Kivo::Core::Types::Result<std::string> result = co_await Reporting::UploadLogs(
            std::string(Reporting::FILE_TAG_ADMIN_PANEL), {}, true, extras, std::move(additionalFilePaths));
        if (result.IsSuccess()) {
            // The report is started but not awaited, so this task finishes before the report is
            // known to have gone through.
            Reporting::CreateReport(result.Value(), std::string(Reporting::REPORT_TYPE_QA), std::move(input)).Forget();
            co_return;
        }
        // A failed result may or may not carry an exception. Rethrowing it is the way to get at
        // the std::exception the logger wants; with none stored, the plain message is logged
        // instead.
        std::exception_ptr failure = result.Exception();
        try {
            if (failure) std::rethrow_exception(failure);
            Logger().Error("Failed to send logs to server");
        } catch (const std::exception& e) {
            Logger().Error("Failed to send logs to server", &e);
        }
    } catch (const std::exception& e) {
        // An archive that could not even be packed is a failed upload too.
        Logger().Error("Failed to send logs to server", &e);
    }
}

// Nothing starts here: the templates and asset types are registered ahead of PreInitialize, which
// is only queued. It runs after the scene has loaded, so its camera search can find the scene's
// cameras.
void Game::RegisterEntryPoints() {
    GameTemplates::Register();
    Development::DevPanel::GameDevPanelMembers::Register();
    // Levels, items and patches read from bundles and the embedded levels.
    InGame::Data::LevelAssetTypes::Register();
    Platform::EntryPointRegistry::Register(Platform::RuntimeInitializeLoadType::AfterSceneLoad, "Game.PreInitialize",
                                           &Game::PreInitialize);
}

// Clears this class's own state first, then that of the services start-up and play have touched,
// so one test's values do not reach the next.
void Game::ResetForTests() {
    _config.reset();
    _itemSortingLayer = _foregroundLayer = _shadowLayer = _mapLayer = 0;
    _itemLayer = -1;
    _camera = {};
    _remoteConfigManager.reset();
    _persistentDataHandler.reset();
    AudioSessionHolder().reset();
    LoadingView() = {};
    // Drops replaced adapters along with the defaults; the next access builds a fresh default set.
    AdaptersHolder().reset();
    // The tracker is reset before the analytics adapter is released, because it was given a plain
    // pointer to that adapter.
    Analytics::Tracker::ResetForTests();
    AnalyticsHolder().reset();
    // Haptics count as enabled until step 17 or SetHapticEnabled says otherwise.
    Haptic::HapticPlayer::HapticsEnabled = true;
    AssetBundles::BundleLoader::ResetForTests();
    AssetBundles::BundleDownloader::ResetForTests();
    AssetBundles::AssetBundleAdmin::ResetForTests();
    AssetBundles::Manifest::BundleManifestManager::SetManifestForTests(std::nullopt);
    AssetBundles::Manifest::ManifestTargetResolver::ResetForTests();
    AssetBundles::BundlePaths::ResetForTests();
    Meta::MetaEventAdmin::ResetForTests();
    IAP::IAPAdmin::ResetForTests();
    Utilities::BrightnessAdmin::ResetForTests();
    Notification::NotificationScheduler::ResetForTests();
    Development::AutoCollect::AutoCollectHack::ResetForTests();
    Development::DevPanel::FloatingLevelSelector::ResetForTests();
    Development::DevPanel::LevelBundleTestWindow::ResetForTests();
    InGame::Item::ItemInputController::ResetForTests();
    InGame::Session::GameSessionAdmin::ResetForTests();
    InGame::Session::GameSession::ResetCounterForTests();
    InGame::Session::LevelFlipHelper::ResetForTests();
    InGame::Session::LevelOperations::ResetForTests();
    PostLevel::PostLevelOrchestrator::ResetForTests();
    Onboarding::OnboardingAdmin::ResetForTests();
    UI::ViewControllers::Coin::CoinCountView::ResetForTests();
}

}  // namespace ZuvodoRazidav::Main
