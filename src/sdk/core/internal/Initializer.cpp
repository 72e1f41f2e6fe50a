/*
 * Starts the SDK in ordered phases and holds the game's loading screen until the first data is
 * ready. The splash, early, late and post-privacy tables list the steps, and Try runs each one so
 * that a failure is reported and the next step still runs. A routine then measures unpaused time
 * and ends the hold when privacy, remote config and user data are settled or a time limit passes,
 * after which it calls the completion listeners. The phases and the hold share static fields,
 * which ResetForTests puts back together with the services' own state.
 */
#include "sdk/core/internal/Initializer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>

#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/loop/Time.h"
#include "platform/object/TypeName.h"
#include "sdk/admin/HeaderArea.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/android/NativeBridgeAndroid.h"
#include "sdk/android/NativeServicesAndroid.h"
#include "sdk/cloud/UserDataSynchronizer.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/BackButtonHelper.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/ConnectionTracker.h"
#include "sdk/core/Log.h"
#include "sdk/core/PeriodicUpdater.h"
#include "sdk/core/PersistentData.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserData.h"
#include "sdk/core/UserIdentification.h"
#include "sdk/core/internal/ProcessSlots.h"
#include "sdk/core/internal/ReflectionHelper.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/internal/TypeRegistry.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/core/tools/ArcadePromotionManager.h"
#include "sdk/core/tools/BottomAreaBlockerAndroid.h"
#include "sdk/core/tools/DeviceClassifier.h"
#include "sdk/core/tools/GameCenterManager.h"
#include "sdk/core/tools/InAppRating.h"
#include "sdk/core/tools/NativeData.h"
#include "sdk/core/tools/NativeGallery.h"
#include "sdk/admin/DevelopmentMonitoringTelemetryCoordinator.h"
#include "sdk/admin/ScreenShotCapturer.h"
#include "sdk/admin/DevelopmentMonitoringPanel.h"
#include "sdk/core/tools/PreciseLocale.h"
#include "sdk/core/tools/DeeplinkManager.h"
#include "sdk/core/tools/NativeConsentBeggar.h"
#include "sdk/core/tools/NativePopup.h"
#include "sdk/core/tools/NativePopupAndroid.h"
#include "sdk/core/tools/NotificationManager.h"
#include "sdk/core/tools/PushNotificationManager.h"
#include "sdk/core/tools/QuickActionManager.h"
#include "sdk/core/tools/internal/InternalLocalization.h"
#include "sdk/core/tools/Localization.h"
#include "sdk/core/tools/misc/LoadTimer.h"
#include "sdk/core/tools/OrientationManager.h"
#include "sdk/core/tools/Updater.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/AssetBundleManager.h"
#include "sdk/gamedata/DateTimeAPI.h"
#include "sdk/gamedata/FacebookSDK.h"
#include "sdk/gamedata/GeoLocation.h"
#include "sdk/gamedata/data/FirebaseSDK.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/gamedata/FPSTracker.h"
#include "sdk/gamedata/RevenueTracker.h"
#include "sdk/gamedata/UserClassification.h"
#include "sdk/gamedata/internal/CountryTierTracker.h"
#include "sdk/gamedata/internal/EventRate.h"
#include "sdk/gamedata/internal/FastConversionTracker.h"
#include "sdk/gamedata/internal/NativeDataManager.h"
#include "sdk/gamedata/internal/ProgressiveReportLogger.h"
#include "sdk/gamedata/internal/SessionSummarizer.h"
#include "sdk/iap/Purchaser.h"
#include "sdk/iap/engine/MainPurchaserReflectionHelper.h"
#include "sdk/monetization/AdCallbacks.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/BannerConfig.h"
#include "sdk/monetization/BottomArea.h"
#include "sdk/monetization/FullscreenAdConfig.h"
#include "sdk/monetization/PenaltyManager.h"
#include "sdk/monetization/MediationModuleReflectionHelper.h"
#include "sdk/monetization/admob/AdmobAdManager.h"
#include "sdk/monetization/max/MaxAdManager.h"
#include "sdk/monetization/max/MaxBannerController.h"
#include "sdk/monetization/max/MaxInterstitialController.h"
#include "sdk/monetization/max/MaxReflectionHelper.h"
#include "sdk/monetization/max/MaxRewardedController.h"
#include "sdk/monetization/max/MaxSdkCallbacks.h"
#include "sdk/privacy/GdprManager.h"
#include "sdk/privacy/NativeConsentManager.h"
#include "sdk/privacy/PrivacyManager.h"
#include "sdk/privacy/PrivacyNoticeManager.h"
#include "sdk/privacy/TCFManager.h"
#include "sdk/promotion/CrossPromotionManager.h"
#include "sdk/promotion/SocialMediaManager.h"
#include "sdk/support/HelpCenter.h"
#include "sdk/support/MailSender.h"

namespace Velmo::Ostrel::Core::Internal {

namespace {
using Platform::FullTypeName;

// Both in seconds. This is a floor for what SetMaxInitialWaitTime accepts, not the limit in use.
constexpr float MinimumInitialWaitTime = 5.0f;
// How long the hold lasts at least while the network is unreachable, even though the remote fetch
// can hardly finish then.
constexpr float OfflineWaitTime = 1.0f;

// T serves to name the step in a failure report; what runs is the function pointer. Nothing ties
// the two together, so the type, the method text and the pointer have to be kept in agreement by
// hand.
template <typename T>
StartupStep Step(std::string_view method, void (*function)() = nullptr) {
    return {FullTypeName<T>(), method, function};
}

// A step of a service that is not built yet.

// Once per process, whether admin activation or this step comes first.
void StartDebugConsole() { Admin::SuperUser::InitDebugConsole(); }

// Decides whether the late phase runs the post-privacy steps itself. Anything but Android and
// iPhone, the editor and desktop included, counts as not mobile.
bool IsMobilePlatform() {
    const Platform::RuntimePlatform platform = Platform::Application::Platform();
    return platform == Platform::RuntimePlatform::Android || platform == Platform::RuntimePlatform::IPhonePlayer;
}

// The guard's own report must not leave it either.
void Report(const StartupStep& step, std::exception_ptr error) noexcept {
    // The function is noexcept, so an exception leaving it would end the process; logging and
    // analytics therefore both run inside the try. If the log call throws, analytics is skipped,
    // and the engine console receives the step's original error, not the one raised while
    // reporting it.
    try {
        Log::Error(Tag::DATA, fmt::format("{0}.{1} method is broken:\n{2}", step.declaringType, step.method,
                                          Platform::DescribeException(error)));
        GameData::Analytics::LogException(error);
    } catch (...) {
        Platform::Debug::LogException(error);
    }
}

// Whether the hold's completion listeners are being called.
bool completing = false;
}  // namespace

// The table is a function-local static: it is built at the first call, and the returned span stays
// valid afterwards. The other tables work the same way.
std::span<const StartupStep> Initializer::SplashSteps() {
    static const std::array<StartupStep, 1> steps{
        Step<GameData::RemoteConfigManager>("EarlyInit", &GameData::RemoteConfigManager::EarlyInit)};
    return steps;
}

std::span<const StartupStep> Initializer::EarlySteps() {
    // Steps run from top to bottom, so a service that relies on another one belongs below it. The
    // count is part of the array's type: adding a line without raising 22 does not compile.
    static const std::array<StartupStep, 22> steps{
        Step<Tools::Misc::MainThreadDispatcher>("Init", &Tools::Misc::MainThreadDispatcher::Init),
        Step<ConnectionListener>("Init", &ConnectionListener::Init),
        Step<ConnectionTracker>("Init", &ConnectionTracker::Init),
        Step<Admin::SuperUser>("Init", &Admin::SuperUser::Init),
        Step<AppPauseTracker>("Init", &AppPauseTracker::Init),
        Step<PersistentData>("Init", &PersistentData::Init),
        Step<SessionTracker>("Init", &SessionTracker::Init),
        Step<UserData>("Init", &UserData::Init),
        Step<GameData::DateTimeAPI>("Init", &GameData::DateTimeAPI::Init),
        Step<GameData::Analytics>("Init", &GameData::Analytics::Init),
        Step<GameData::Internal::EventRate>("Init", &GameData::Internal::EventRate::Init),
        Step<GameData::Internal::CountryTierTracker>("Init", &GameData::Internal::CountryTierTracker::Init),
        Step<UserIdentification>("Init", &UserIdentification::Init),
        Step<Tools::Cloud::UserDataSynchronizer>("Init", &Tools::Cloud::UserDataSynchronizer::Init),
        Step<Privacy::PrivacyManager>("Init", &Privacy::PrivacyManager::Init),
        Step<Tools::OrientationManager>("Init", &Tools::OrientationManager::Init),
        Step<Monetization::Ads>("EarlyInit", &Monetization::Ads::EarlyInit),
        Step<Tools::Updater>("Init", &Tools::Updater::Init),
        Step<GameData::RevenueTracker>("Init", &GameData::RevenueTracker::Init),
        Step<GameData::FPSTracker>("Init", &GameData::FPSTracker::Init),
        Step<GameData::AssetBundleManager>("Init", &GameData::AssetBundleManager::Init),
        Step<Tools::QuickActionManager>("Init", &Tools::QuickActionManager::Init),
    };
    return steps;
}

// Kept out of the tables because it runs on a condition. As a StartupStep it still gets Try's
// guard, and a failure is reported under Initializer.StartDebugConsole.
const StartupStep& Initializer::DebugConsoleStep() {
    static const StartupStep step = Step<Initializer>("StartDebugConsole", &StartDebugConsole);
    return step;
}

std::span<const StartupStep> Initializer::LateSteps() {
    // Two services are split over phases: AppsFlyer has its EarlyInit here and its Init in the
    // post-privacy table, and Ads has its EarlyInit in the early table. Moving a line between
    // tables changes whether it runs before the privacy part.
    static const std::array<StartupStep, 12> steps{
        Step<Tools::ArcadePromotionManager>("Init", &Tools::ArcadePromotionManager::Init),
        Step<Tools::NativeData>("InitMuteCheck", &Tools::NativeData::InitMuteCheck),
        Step<GameData::AppsFlyer>("EarlyInit", &GameData::AppsFlyer::EarlyInit),
        Step<Tools::NotificationManager>("Init", &Tools::NotificationManager::Init),
        Step<Monetization::PenaltyManager>("Init", &Monetization::PenaltyManager::Init),
        Step<GameData::Internal::FastConversionTracker>("Init", &GameData::Internal::FastConversionTracker::Init),
        Step<Tools::DeeplinkManager>("Init", &Tools::DeeplinkManager::Init),
        Step<GameData::Internal::SessionSummarizer>("Init", &GameData::Internal::SessionSummarizer::Init),
        Step<GameData::UserClassification>("Init", &GameData::UserClassification::Init),
        Step<GameData::Internal::NativeDataManager>("Init", &GameData::Internal::NativeDataManager::Init),
        Step<Tools::Support::HelpCenter>("Init", &Tools::Support::HelpCenter::Init),
        Step<GameData::Internal::ProgressiveReportLogger>("Init", &GameData::Internal::ProgressiveReportLogger::Init),
    };
    return steps;
}

std::span<const StartupStep> Initializer::PostPrivacySteps() {
    // The lambda captures nothing, so it converts to the plain function pointer a step holds. Such
    // a wrapper also fits a function with default arguments or a result, whose own address would
    // not have the right type.
    static const std::array<StartupStep, 4> steps{
        Step<GameData::AppsFlyer>("Init", &GameData::AppsFlyer::Init),
        Step<GameData::FacebookSDK>("Init", [] { GameData::FacebookSDK::Init(); }),
        Step<Monetization::Ads>("Init", &Monetization::Ads::Init),
        Step<Tools::NativeConsentBeggar>("Init", &Tools::NativeConsentBeggar::Init),
    };
    return steps;
}

// A step without a function is skipped silently. An exception of any type stops here, so one
// broken service costs its own step and not the rest of the phase.
void Initializer::Try(const StartupStep& step) {
    if (!step.function) return;
    try {
        step.function();
    } catch (...) {
        Report(step, std::current_exception());
    }
}

void Initializer::SplashInitializeSystems() {
    // Stored before the splash steps so that they already see the right value; the release order
    // suits readers on other threads.
    _IsDebug.store(Platform::Debug::IsDebugBuild(), std::memory_order_release);
    for (const StartupStep& step : SplashSteps()) Try(step);
}

void Initializer::EarlyInitializeSystems() {
    for (const StartupStep& step : EarlySteps()) Try(step);
}

void Initializer::LateInitializeSystems() {
    // Asked after the early phase, whose table holds SuperUser's Init. When active, the console
    // comes up before the late steps, so it is there while they run.
    if (Admin::SuperUser::IsActive()) Try(DebugConsoleStep());
    for (const StartupStep& step : LateSteps()) Try(step);
    // Off Android and iPhone the post-privacy steps follow at once. This comes after the late
    // table, so AppsFlyer's EarlyInit precedes its Init here.
    if (!IsMobilePlatform()) PostPrivacyInitializeSystems();
    // The privacy part starts the hold; when it never did (its start-up failed), the hold would
    // keep the game on its loading screen for good.
    if (!_LoadingProcessRoutine.IsSet()) {
        Log::Warning(Tag::PRIVACY, "Loading process was not started by the privacy part; starting it now");
        StartLoadingProcess();
    }
}

void Initializer::PostPrivacyInitializeSystems() {
    if (_PostPrivacySystemsInitialized) return;
    // Set before the steps run, not after: a step that leads back into this method then returns at
    // once. It also means that a failed step is not tried again by a later call.
    _PostPrivacySystemsInitialized = true;
    for (const StartupStep& step : PostPrivacySteps()) Try(step);
}

void Initializer::SetMaxInitialWaitTime(float seconds) {
    // A request of 3 becomes 5, and 8 stays 8. The field is read on each check of the hold, so a
    // new limit also applies to a hold that is already running.
    _MaxInitialWaitTime = std::max(seconds, MinimumInitialWaitTime);
}

void Initializer::StartLoadingProcess() {
    if (_LoadingProcessRoutine.IsSet()) return;
    // The kept handle doubles as the mark that the hold was started. LateInitializeSystems tests
    // the same mark, so the privacy part and the late phase cannot start two routines.
    _LoadingProcessRoutine = RoutineManager::Invoke(LoadingProcess());
}

Platform::Routine Initializer::LoadingProcess() {
    Log::Info(Tag::PRIVACY, "Loading process started");
    _LoadingTime = 0;
    // Realtime is used so that a game that stops or slows its time scale does not stretch the
    // limits. It stays a double and only the small difference becomes a float, which keeps frame
    // steps exact after a long run.
    double previousTime = Platform::Time::RealtimeSinceStartup();
    co_yield nullptr;
    while (true) {
        const double now = Platform::Time::RealtimeSinceStartup();
        if (AppPauseTracker::IsPaused()) {
            // Moves the mark along without counting. With the last counted frame at 12.0, paused
            // frames up to 42.0 and the next one at 42.1, the hold grows by 0.1; without this line
            // it would grow by 30.1 and pass the limit at once.
            previousTime = now;
            co_yield nullptr;
            continue;
        }
        _LoadingTime += static_cast<float>(now - previousTime);
        previousTime = now;
        // Read once per pass, so the consent request and the end check below use the same answer,
        // even when the request between them lasts many frames.
        const bool privacyHoldRequired = Privacy::PrivacyManager::LoaderHoldRequired();
        // The time the first consent request takes is counted at the next unpaused frame.
        if (!privacyHoldRequired && Privacy::PrivacyManager::IsFirstRequest())
            co_yield Privacy::PrivacyManager::AskConsentAsync();
        // Checked before the yield, so the listeners are called in the same frame in which the
        // condition is met.
        if (LoaderHoldEnds(privacyHoldRequired)) break;
        co_yield nullptr;
    }
    CompleteLoaderHold();
}

// Three ways out, tested in this order: the overall limit, the short offline limit, and everything
// being ready. Both limits are strict: with a limit of 6, a time of 6.0 still waits and 6.1 ends
// the hold; offline, 1.0 waits and 1.1 ends it.
bool Initializer::LoaderHoldEnds(bool privacyHoldRequired) {
    if (_LoadingTime > _MaxInitialWaitTime) return true;
    if (!ConnectionListener::Reachable() && _LoadingTime > OfflineWaitTime) return true;
    // For remote config it is enough that a status exists, whatever it says, so a fetch that ended
    // badly need not hold the game. The privacy part, the user's identification and the data
    // synchronizer must all be done as well.
    return !privacyHoldRequired && GameData::RemoteConfigManager::FetchStatus().has_value() &&
           !UserIdentification::IsRequesting() && !Tools::Cloud::UserDataSynchronizer::IsRequesting();
}

void Initializer::CompleteLoaderHold() {
    // The hold ends also when a listener's failure is rethrown (development builds): without
    // this, the game would never leave its loading screen.
    struct EndHold {
        // From here until the destructor runs, AddLoaderHoldCompletedListener calls new listeners
        // directly.
        EndHold() { completing = true; }
        ~EndHold() {
            // Runs after the last listener or while an exception unwinds. The hold therefore still
            // counts as required while the listeners are being called, and both flags change
            // together once they are done.
            completing = false;
            _LoaderHoldRequired = false;
        }
    } endHold;
    Tools::Internal::ListenerControlExtensions::SafeInvoke(_OnLoaderHoldCompleted);
}

// Listeners added before the end are kept and called later. Afterwards a listener runs at once,
// inside this call, and is not stored, so a caller need not find out first whether it came too
// late.
void Initializer::AddLoaderHoldCompletedListener(const Tools::Internal::Action& listener) {
    // A listener added by another one while they are called would otherwise be missed.
    if (_LoaderHoldRequired && !completing)
        _OnLoaderHoldCompleted.Add(listener);
    else
        Tools::Internal::ListenerControlExtensions::SafeInvoke(listener);
}

void Initializer::RemoveLoaderHoldCompletedListener(const Tools::Internal::Action& listener) {
    // Concerns stored listeners; one that was called directly on being added was never in the
    // list.
    _OnLoaderHoldCompleted.Remove(listener);
}

void Initializer::ResetLifecycleForTests() {
    PersistentData::ResetForTests();
    SessionTracker::ResetForTests();
    ConnectionTracker::ResetForTests();
    ConnectionListener::ResetForTests();
    PeriodicUpdater::ResetForTests();
    AppPauseTracker::ResetForTests();
    Android::NativeServicesAndroid::ResetForTests();
    // The device bridge is part of this reset, so a test that calls this one need not call the
    // other. The bridge reset can also be used alone and leaves session and connection state as it
    // is.
    ResetDeviceBridgeForTests();
}

void Initializer::ResetDeviceBridgeForTests() {
    Android::NativeBridgeAndroid::ResetForTests();
    UIElements::ResetForTests();
    Tools::NativeData::ResetForTests();
    Tools::DeviceClassifier::ResetForTests();
    Tools::PreciseLocale::ResetForTests();
    Tools::InAppRating::ResetForTests();
    Tools::GameCenterManager::ResetForTests();
    Tools::NativeGallery::ResetForTests();
    Tools::BottomAreaBlockerAndroid::ResetForTests();
    Tools::OrientationManager::ResetForTests();
    Tools::Updater::ResetForTests();
}

// Covers remote config, analytics and the trackers built on them. It is a separate group so that
// the data services can be put back without touching the lifecycle or the device bridge.
void Initializer::ResetDataServicesForTests() {
    GameData::RemoteConfigManager::ResetForTests();
    GameData::Analytics::ResetForTests();
    Data::FirebaseSDK::ResetForTests();
    GameData::Internal::EventRate::ResetForTests();
    GameData::AppsFlyer::ResetForTests();
    GameData::FacebookSDK::ResetForTests();
    GameData::FPSTracker::ResetForTests();
    // The summary, the classes and the conversion values listen to the revenue tracking.
    GameData::RevenueTracker::ResetForTests();
    GameData::UserClassification::ResetForTests();
    GameData::Internal::FastConversionTracker::ResetForTests();
}

void Initializer::ResetNativeServicesForTests() {
    Tools::NotificationManager::ResetForTests();
    Tools::NativePopup::ResetForTests();
    Tools::NativePopupAndroid::ResetForTests();
    Tools::PushNotificationManager::ResetForTests();
    Tools::NativeConsentBeggar::ResetForTests();
    Tools::Internal::InternalLocalization::ResetForTests();
    Tools::Localization::ResetForTests();
    Tools::QuickActionManager::ResetForTests();
    Tools::DeeplinkManager::ResetForTests();
    Tools::ArcadePromotionManager::ResetForTests();
}

void Initializer::ResetForTests() {
    _PostPrivacySystemsInitialized = false;
    _IsDebug = false;
    _MaxInitialWaitTime = 6.0f;
    // The loader counts as held again, so listeners added after the reset are stored and not
    // called on the spot.
    _LoaderHoldRequired = true;
    _LoadingTime = 0.0f;
    // An empty handle lets StartLoadingProcess work again; with the old one left in place, the
    // next test would never get a hold.
    _LoadingProcessRoutine = {};
    _OnLoaderHoldCompleted.Clear();
    completing = false;
    Admin::RemoteConfigPanel::ResetForTests();
    ResetLifecycleForTests();
    Tools::Cloud::UserDataSynchronizer::ResetForTests();
    BackButtonHelper::ResetForTests();
    BaseHostManager::ResetForTests();
    // The loading routine's own handle and time were cleared above, before the manager that runs
    // the routines is reset.
    RoutineManager::ResetForTests();
    Log::ResetForTests();
    UserData::ResetForTests();
    UserIdentification::ResetForTests();
    ResetNativeServicesForTests();
    Runtime::Tools::Misc::LoadTimer::ResetForTests();
    Tools::Misc::MainThreadDispatcher::ResetForTests();
    GameData::GeoLocation::ResetForTests();
    GameData::DateTimeAPI::ResetForTests();
    GameData::AssetBundleManager::ResetForTests();
    ResetDataServicesForTests();
    IAP::Purchaser::ResetForTests();
    ResourceData::OverrideBuildStore(std::nullopt);
    IAP::Internal::Engine::MainPurchaserReflectionHelper::ResetForTests();
    Monetization::Ads::ResetForTests();
    Admin::SuperUser::ResetForTests();
    Admin::DevelopmentMonitoringTelemetryCoordinator::ResetForTests();
    Admin::ScreenShotCapturer::ResetForTests();
    Admin::DevelopmentMonitoringPanel::ResetForTests();
    ::HeaderArea::ResetForTests();
    Tools::Support::MailSender::ResetForTests();
    Tools::Support::HelpCenter::ResetForTests();
    Tools::CrossPromotionManager::ResetForTests();
    SocialMediaManager::ResetForTests();
    Monetization::FullscreenAdConfig::ResetForTests();
    ResetMonetizationForTests();
    Privacy::GdprManager::ResetForTests();
    Privacy::NativeConsentManager::ResetForTests();
    Privacy::PrivacyManager::ResetForTests();
    Privacy::PrivacyNoticeManager::ResetForTests();
    Privacy::TCFManager::ResetForTests();
    // Lookup by name is reset near the end, after the services above that may have been found
    // through it.
    TypeRegistry::ResetForTests();
    ReflectionHelper::ResetForTests();
    ProcessSlots::ResetForTests();
}

void Initializer::ResetMonetizationForTests() {
    // ResetDataServicesForTests resets this tracker too, so a full reset does it twice. Repeating
    // it here keeps the monetization group complete when it is called alone, and the tracker's
    // reset must therefore bear being repeated.
    GameData::RevenueTracker::ResetForTests();
    Monetization::PenaltyManager::ResetForTests();
    Monetization::BannerConfig::ResetForTests();
    Monetization::BottomArea::ResetForTests();
    Monetization::AdCallbacks::ResetForTests();
    Monetization::MediationModuleReflectionHelper::ResetForTests();
    Monetization::Internal::Max::MaxReflectionHelper::ResetForTests();
    Monetization::Internal::Max::MaxSdkCallbacks::ResetForTests();
    Monetization::Internal::Max::MaxBannerController::ResetForTests();
    Monetization::Internal::Max::MaxInterstitialController::ResetForTests();
    Monetization::Internal::Max::MaxRewardedController::ResetForTests();
    // A plain static switch, put back by assignment; left on, one test would make the next one use
    // test ad units.
    Monetization::Internal::Max::MaxAdManager::UseTestAdUnits = false;
    Monetization::Internal::Admob::AdmobAdManager::ResetForTests();
}

}  // namespace Velmo::Ostrel::Core::Internal
