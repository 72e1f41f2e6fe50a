/*
 * Runs an interstitial placement from first load to final answer, leaving the calls into the ad
 * SDK to virtual hooks. Once initialized it activates, attaches its listeners and asks _requests
 * for an ad. Show passes CanShow's gates, stores the callback, screen and reason, and calls
 * ShowInternal; the SDK's later events pick that stored state up, answer the callback and ask for
 * the next ad. The cooldown and level marks set by a show feed the gates of the next one. A return
 * from the background enters the same Show path with its own modifier.
 */
#include "sdk/monetization/internal/BaseInterstitialController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "platform/lang/FloatText.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/DeveloperData.h"
#include "sdk/core/Log.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/gamedata/RevenueTracker.h"
#include "sdk/monetization/AdCallbacks.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/FullscreenAdConfig.h"
#include "sdk/monetization/IPreBGInterScreen.h"
#include "sdk/monetization/PenaltyManager.h"

namespace Velmo::Ostrel::Monetization::Internal {

namespace {
using Core::Internal::Tag;
using Tools::Internal::ListenerControlExtensions;
using Analytics = GameData::Analytics;

// A return to the foreground less than 3 seconds after the last internal resume offers no
// background interstitial.
constexpr float SdkResumeGraceSeconds = 3;
// Share of the required background time that must be exceeded: with 40 seconds required, a stay of
// 30 gives exactly 0.75 and is refused, while 31 gives 0.775 and passes.
constexpr float BackgroundRatio = 0.75f;

float Now() { return static_cast<float>(Platform::Time::RealtimeSinceStartup()); }

void Info(const std::string& message) { Core::Log::InfoSilent(Tag::INT, message); }

// The first field that is not negative wins over the configured value.
std::int32_t Override(std::int32_t modifier, std::int32_t configured) { return modifier >= 0 ? modifier : configured; }
}  // namespace

// The hooks are lambdas because the virtual functions behind them belong to the derived class,
// which does not exist yet while this constructor runs. Each listener is kept as a member so that
// the same object can be handed to both the add and the remove calls.
BaseInterstitialController::BaseInterstitialController()
    : _requests(AdType::Inter, Tag::INT,
                {[this] { RequestInternal(); }, [this] { UnsetRequestEventsInternal(); },
                 [this] { return GetRetryIntervalInternal(); }, [this] { return _isActivated; }}),
      _fetchListener("ParseRemoteValues", [this](bool) { ParseRemoteValues(); }),
      _resetCooldownListener("ResetCooldown", this, &BaseInterstitialController::ResetCooldown),
      _sessionStartListener("ResetSessionInterCount", this, &BaseInterstitialController::ResetSessionInterCount),
      _pauseStateListener("OnPauseStateChanged", this, &BaseInterstitialController::OnPauseStateChanged),
      _reachabilityListener("OnReachabilityChanged", this, &BaseInterstitialController::OnReachabilityChanged) {}

// Deactivate is not used here: it calls the pure virtual unset hooks, and the derived part that
// implements them is already destroyed. A derived controller has to detach its own SDK events
// before this point.
BaseInterstitialController::~BaseInterstitialController() {
    *_alive = false;
    // An exception leaving a destructor would end the program, so anything the removals throw
    // stops here.
    try {
        GameData::RemoteConfigManager::RemoveFetchListener(_fetchListener);
        AdCallbacks::RemovePersistentRewardedAdDismissedListener(_resetCooldownListener);
        Core::SessionTracker::RemoveSessionStartListener(_sessionStartListener);
        Core::AppPauseTracker::RemovePersistentPauseStateChangedListener(_pauseStateListener);
        Core::ConnectionListener::RemovePersistentListener(_reachabilityListener);
    } catch (...) {
    }
}

// The remote values are read before OnInitialized can run, because that leads straight to Activate
// and possibly a first request. If the SDK is not up yet, the same step waits for its
// initialization event, with a copy of _alive guarding against a controller destroyed in between.
void BaseInterstitialController::Initialize() {
    ParseRemoteValues();
    GameData::RemoteConfigManager::AddFetchListener(_fetchListener);
    if (InitializedInternal())
        OnInitialized();
    else
        SetInitializationEventInternal(Tools::Internal::Action("OnInitialized", [this, alive = _alive] {
            if (*alive) OnInitialized();
        }));
}

// Runs at start and again after each fetch. Removing the listener first keeps it registered at
// most once, and lets a fetch that turns the option off take effect.
void BaseInterstitialController::ParseRemoteValues() {
    FullscreenAdConfig::Refresh();
    AdCallbacks::RemovePersistentRewardedAdDismissedListener(_resetCooldownListener);
    if (FullscreenAdConfig::InterstitialConfig::ResetCooldownAfterRewarded())
        AdCallbacks::AddPersistentRewardedAdDismissedListener(_resetCooldownListener);
}

// The flow is made before Activate, since Activate may send a request at once. Removing the
// session listener before adding it keeps a single registration if this runs again.
void BaseInterstitialController::OnInitialized() {
    _requests.MakeFlow(FlowController::ValueSetter("SetCeilingInternal", [this](double v) { SetCeilingInternal(v); }),
                       FlowController::ValueSetter("SetFloorInternal", [this](double v) { SetFloorInternal(v); }));
    _sessionInterCount = 0;
    Core::SessionTracker::RemoveSessionStartListener(_sessionStartListener);
    Core::SessionTracker::AddSessionStartListener(_sessionStartListener);
    Activate();
}

// A second call is a no-op, so listeners are not attached twice. The flag is set before Request
// because _requests reads it through the hook given in the constructor.
void BaseInterstitialController::Activate() {
    if (_isActivated) return;
    _isActivated = true;
    Core::AppPauseTracker::AddPersistentPauseStateChangedListener(_pauseStateListener);
    Core::ConnectionListener::AddPersistentListener(_reachabilityListener);
    // Deactivate leaves the request events attached while a load is in flight, so they are
    // attached here only when no load is running; otherwise they would be set twice.
    if (!_requests.Active()) SetRequestEventsInternal();
    SetEventsInternal();
    // When offline, the first request is left to OnReachabilityChanged.
    if (Core::ConnectionListener::Reachable()) Request();
}

// Does not cancel a load in flight: its request events stay attached so that the result can still
// arrive. From here on IsReady is false and CanShow gives at best NotReady.
void BaseInterstitialController::Deactivate() {
    if (!_isActivated) return;
    _isActivated = false;
    Core::AppPauseTracker::RemovePersistentPauseStateChangedListener(_pauseStateListener);
    Core::ConnectionListener::RemovePersistentListener(_reachabilityListener);
    if (!_requests.Active()) UnsetRequestEventsInternal();
    UnsetEventsInternal();
}

void BaseInterstitialController::OnReachabilityChanged(bool reachable) {
    if (reachable) Request();
}

void BaseInterstitialController::Request() { _requests.Request(); }

float BaseInterstitialController::GetRetryIntervalInternal() const { return _requests.DefaultRetryInterval(); }

// Tells only that an ad could be played now. Level, cooldown, session cap and purchased no-ads are
// checked by CanShow, so a ready ad can still be refused.
bool BaseInterstitialController::IsReady() const {
    return _isActivated && Core::ConnectionListener::Reachable() && IsReadyInternal();
}

// Revenue is per impression and eCPM per thousand: 0.005 gives 5. Without a ready ad the answer is
// 0.
double BaseInterstitialController::LoadedAdEcpm() const { return IsReady() ? _requests.LoadedAdRevenue() * 1000.0 : 0; }

float BaseInterstitialController::TimeSinceLastImpression() const { return Now() - _lastImpressionTime; }

// Moves both marks, so the time cooldown and the level interval restart together. It also serves
// as the rewarded-dismissed listener when the remote config asks for that.
void BaseInterstitialController::ResetCooldown() {
    _lastImpressionTime = Now();
    _lastImpressionLevel = Core::UserData::GetProgress();
}

// The member is emptied before the caller invokes the callback. Game code that calls Show from
// inside it can therefore store a new callback without losing it, and a repeated SDK event finds
// nothing left to answer.
IInterstitialController::Callback BaseInterstitialController::CurrentCallback() {
    Callback taken = std::move(_currentCallback);
    _currentCallback = {};
    return taken;
}

// The first gate that fails decides the result, so reordering the checks changes what analytics
// and the game are told. Nothing in the controller is modified, which makes it usable as a plain
// query.
AdAttemptResult BaseInterstitialController::CanShow(const AdConditionModifier* modifier) {
    const AdConditionModifier& m = modifier ? *modifier : _defaultConditionModifier;
    if (!m.IgnoreNoAds && Core::UserData::HasNoAds()) return AdAttemptResult::NoAds;
    if (!_isActivated) return AdAttemptResult::NotReady;
    const std::int32_t progress = Core::UserData::GetProgress();
    // A modifier of -1 with a configured level of 5 gives 5: progress 4 is refused, 5 passes.
    if (progress < Override(m.MinimumLevel, FullscreenAdConfig::InterstitialConfig::MinLevel()))
        return AdAttemptResult::LowLevel;
    // A cap below 1 means no limit, so a modifier value of 0 lifts the configured cap, while a
    // negative one keeps it. With a cap of 3, the fourth show of the session is refused.
    const std::int32_t cap = Override(m.MaxAdsPerSession, FullscreenAdConfig::InterstitialConfig::MaxInterPerSession());
    if (cap >= 1 && _sessionInterCount >= cap) return AdAttemptResult::SessionLimit;
    const std::int32_t cooldown = m.Cooldown >= 0 ? m.Cooldown : FullscreenAdConfig::InterstitialCooldown(progress);
    // The mark starts at -1000, so before any impression a call 5 seconds after startup sees 1005
    // seconds elapsed and usual cooldowns pass.
    if (Now() - _lastImpressionTime < static_cast<float>(cooldown)) return AdAttemptResult::Cooldown;
    // With the last impression at level 10 and an interval of 3, level 12 is refused and 13
    // passes. The modifier cannot override this gate.
    if (progress - _lastImpressionLevel < FullscreenAdConfig::InterstitialConfig::LevelInterval())
        return AdAttemptResult::LevelCooldown;
    // Being offline is split by whether an ad was already loaded, so that the two losses can be
    // told apart.
    if (!Core::ConnectionListener::Reachable())
        return IsReadyInternal() ? AdAttemptResult::NoConnectionWithFill : AdAttemptResult::NoConnection;
    // NoFillFirstRequest means that no load has been filled so far; NoFill means there was an ad
    // before but none now.
    if (!IsReadyInternal()) return _requests.FillCount() > 0 ? AdAttemptResult::NoFill : AdAttemptResult::NoFillFirstRequest;
    // A minimum of zero or below switches this gate off. With a minimum of 5, an ad with revenue
    // 0.004 counts as 4 and is refused.
    if (m.MinimumEcpm > std::numeric_limits<double>::denorm_min() && _requests.LoadedAdRevenue() * 1000.0 < m.MinimumEcpm)
        return AdAttemptResult::LowEcpm;
    return AdAttemptResult::Success;
}

void BaseInterstitialController::Show(const GameData::ScreenInternal& screen, const std::string& reason,
                                      Callback callback, const AdConditionModifier* modifier) {
    Core::Log::Info(Tag::INT, "Invoked show at screen: " + screen.name + " with reason: " + reason);
    const AdAttemptResult result = CanShow(modifier);
    // Refusals are logged as well as successes, so every call to Show leaves one attempt here. A
    // later failure to play adds a second entry.
    Analytics::LogInterAdAttemptEvent(AdType::Inter, screen, reason, result);
    if (result == AdAttemptResult::Success) {
        // Callback, screen and reason must be in place before ShowInternal, because the event
        // handlers read them and an SDK may report back during that call.
        _currentCallback = std::move(callback);
        ScreenName = screen.name;
        Reason = reason;
        Ads::LastShownFullscreenAdType = AdType::Inter;
        // The cooldown starts with the attempt, not with the display, so an ad that then fails to
        // play has still used it. A modifier can opt out.
        if (!modifier || modifier->ResetCooldown) ResetCooldown();
        WillPlay("no info");
        ShowInternal();
        PenaltyManager::RegisterInterstitialWatched();
        Info("Trying to show");
        return;
    }
    ReportRefusal(result);
    // Through SafeInvoke as every other answer: a throwing game callback must not escape Show,
    // or the engine's adapter would answer the game a second time.
    if (callback) ListenerControlExtensions::SafeInvoke(callback, result);
}

// Does the bookkeeping of a refusal; answering the callback stays with Show. Only the missing-fill
// results send a new request, since after a lost connection OnReachabilityChanged does so.
void BaseInterstitialController::ReportRefusal(AdAttemptResult result) {
    Admin::DetailedAdStats& stats = Admin::SuperUser::InterStats;
    switch (result) {
        case AdAttemptResult::NoFill:
        case AdAttemptResult::NoFillFirstRequest:
            ++stats.NoFillCount;
            PenaltyManager::RegisterInterstitialWatched();
            Request();
            Info("Ad is not ready");
            break;
        case AdAttemptResult::NoConnectionWithFill:
            ++stats.NoConnectionCount;
            PenaltyManager::RegisterInterstitialMissed();
            Info("Ad is ready but no internet connection");
            break;
        case AdAttemptResult::NoConnection:
            ++stats.NoConnectionCount;
            PenaltyManager::RegisterInterstitialMissed();
            Info("No internet connection");
            break;
        case AdAttemptResult::NotReady: Info("Component is not ready"); break;
        case AdAttemptResult::SessionLimit: Info("Session interstitial limit reached"); break;
        case AdAttemptResult::LowEcpm:
            ++stats.LowEcpmCount;
            Info("Ecpm is lower than expected");
            break;
        case AdAttemptResult::Cooldown:
            ++stats.CooldownCount;
            Info("Cooldown is not passed yet");
            break;
        case AdAttemptResult::NoAds: Info("User has no ads"); break;
        case AdAttemptResult::LowLevel:
            ++stats.LowLevelCount;
            Info("User level is lower than expected");
            break;
        default: break;
    }
}

// Opens the pause that OnInterstitialDismissed or the final OnInterstitialFailedToPlay closes with
// NotifyResume. It has to come before ShowInternal so that the pause precedes the SDK's events.
void BaseInterstitialController::WillPlay(const std::string& message) {
    Core::AppPauseTracker::NotifyPause(Core::PauseReason::Interstitial);
    Analytics::SetCustomKey("last_ostrel_event", "inter_start");
    Info("Will be shown: " + message);
}

void BaseInterstitialController::OnInterstitialLoaded(const std::string& adId, const std::string& network,
                                                      double revenue, std::int64_t latencyMillis,
                                                      const std::string& creativeId, const std::string& message) {
    // The request side takes the result first, so game code reacting to the loaded callback below
    // runs after the new ad is recorded.
    _requests.OnLoaded(adId, network, revenue, latencyMillis);
    Analytics::SetCustomKey("last_ostrel_event", "inter_loaded");
    Analytics::SetCustomKey("last_loaded_inter", network);
    Analytics::SetCustomKey("last_loaded_inter_creative_id", creativeId);
    AdCallbacks::RaiseInterstitialAdLoaded(static_cast<float>(revenue));
    Info("Loaded: " + message + " | Network: " + network + " | Revenue: " + Platform::FloatText::ToString(revenue));
}

// No request is sent from here; repeating the load is left to _requests, which gets its interval
// from GetRetryIntervalInternal.
void BaseInterstitialController::OnInterstitialFailedToLoad(const std::string& message) {
    _requests.OnFailedToLoad();
    Info("Failed to load: " + message);
}

// The session count grows on the real display rather than in Show, so an ad that fails to play
// does not use up a place under the cap.
void BaseInterstitialController::OnInterstitialShown(const std::string& adId, const std::string& message) {
    if (FlowController* flow = _requests.Flow()) flow->OnAdShown(adId);
    ++Admin::SuperUser::InterStats.ImpressionCount;
    ++_sessionInterCount;
    Info("Shown: " + message);
}

// The event carries no screen or reason of its own; both come from the values stored by the last
// successful Show.
void BaseInterstitialController::OnInterstitialImpressionTracked(float ecpm) {
    Analytics::LogFullscreenAdImpressionEvent(AdType::Inter, ecpm, GameData::ScreenInternal(ScreenName), Reason);
    GameData::RevenueTracker::AddAdRevenue(ecpm, AdType::Inter);
}

void BaseInterstitialController::OnInterstitialClicked(const std::string& network, const std::string& placement,
                                                       const std::string& creativeId, double revenue) {
    Info("Clicked on ad");
    Analytics::LogFullscreenAdClickEvent(AdType::Inter, network, placement, creativeId, revenue);
}

// Gives a failed show one more try with another ready ad. During the retry the callback stays
// stored and the pause stays open. If the second ad fails too, the flag is already set, so the
// code falls through, clears it for the next show and answers FailedToPlay.
void BaseInterstitialController::OnInterstitialFailedToPlay(const std::string& adId, const std::string& message) {
    if (FlowController* flow = _requests.Flow()) flow->OnAdShown(adId);
    Request();
    if (!_retriedAfterFailedToPlay && IsReadyInternal()) {
        _retriedAfterFailedToPlay = true;
        ShowInternal();
        return;
    }
    _retriedAfterFailedToPlay = false;
    Analytics::LogInterAdAttemptEvent(AdType::Inter, GameData::ScreenInternal(ScreenName), Reason,
                                      AdAttemptResult::FailedToPlay);
    Core::AppPauseTracker::NotifyResume(Core::PauseReason::Interstitial);
    ListenerControlExtensions::SafeInvoke(CurrentCallback(), AdAttemptResult::FailedToPlay);
    Info("Failed to play: " + message);
}

void BaseInterstitialController::OnInterstitialDismissed(const std::string& message) {
    // Clearing the flag gives the next show its own retry, even if this one needed it.
    _retriedAfterFailedToPlay = false;
    // The app is resumed before the callback runs, so the game continues outside the ad's pause.
    Core::AppPauseTracker::NotifyResume(Core::PauseReason::Interstitial);
    Analytics::SetCustomKey("last_ostrel_event", "inter_end");
    ListenerControlExtensions::SafeInvoke(CurrentCallback(), AdAttemptResult::Success);
    AdCallbacks::RaiseInterstitialAdDismissed();
    Info("Closed: " + message);
    Request();
}

// Nothing is reloaded here; a later Show that finds no ready ad is refused with a fill result, and
// that refusal sends the request.
void BaseInterstitialController::OnInterstitialExpired() { Info("Cached ad expired"); }

// Only the return matters, and its checks run from cheap refusals to the actual offer. Scene
// restriction and timeout are logged as attempts, while too short a stay or the grace period ends
// silently.
void BaseInterstitialController::OnPauseStateChanged(bool paused) {
    if (paused) return;
    using Config = FullscreenAdConfig::BackgroundInterConfig;
    if (Core::AppPauseTracker::TimeSinceLastInternalResume() < SdkResumeGraceSeconds) return;
    const GameData::ScreenInternal background("background");
    const std::set<std::string>& restricted = Config::RestrictedScenes();
    if (!restricted.empty()) {
        if (restricted.contains(Platform::SceneManager::Current().ActiveScene().Name())) {
            Analytics::LogInterAdAttemptEvent(AdType::Inter, background, Reason, AdAttemptResult::SceneRestriction);
            return;
        }
    }
    const float backgroundLength = Core::SessionTracker::LastBackgroundLength();
    // A timeout below 1 disables this limit. With 600, a stay of 601 seconds is refused and 600
    // goes on.
    if (Config::Timeout() >= 1 && backgroundLength > static_cast<float>(Config::Timeout())) {
        Analytics::LogInterAdAttemptEvent(AdType::Inter, background, Reason, AdAttemptResult::BGTimeout);
        return;
    }
    const std::int32_t requiredTime = FullscreenAdConfig::BackgroundRequiredTime(Core::UserData::GetProgress());
    // A required time of 0 gives an infinite ratio and never stops here.
    if (backgroundLength / static_cast<float>(requiredTime) <= BackgroundRatio) return;
    // The skip is used up only by a return that passed the checks above; one refused earlier
    // leaves it set for the next.
    if (_skipBgInterOnce) {
        _skipBgInterOnce = false;
        Info("Background interstitial skipped for once");
        return;
    }
    // Negative values switch the eCPM gate off and fall back to the configured session cap. The
    // required background time doubles as cooldown: with 40, an ad started less than 40 seconds
    // ago still blocks this one.
    AdConditionModifier modifier;
    modifier.MinimumEcpm = -1.0;
    modifier.MaxAdsPerSession = -1;
    modifier.ResetCooldown = true;
    modifier.IgnoreNoAds = false;
    modifier.Cooldown = requiredTime;
    modifier.MinimumLevel = Config::MinimumLevel();
    if (OpenPreBackgroundScreen(modifier)) return;
    ShowBackgroundInterstitial(modifier);
}

// True means the screen is up and will trigger the ad itself when done; false tells the caller to
// show the ad directly.
bool BaseInterstitialController::OpenPreBackgroundScreen(const AdConditionModifier& modifier) {
    const Core::DeveloperData::Template& screenTemplate = Core::DeveloperData::Instance().PreBackgroundInterTemplate;
    if (!FullscreenAdConfig::BackgroundInterConfig::PreBgInterScreenEnabled() || !screenTemplate ||
        !_preBgInterScreenEnabled)
        return false;
    Platform::GameObject& made = Core::Internal::UIElements::InstantiateCustom(screenTemplate.get());
    _preBgInterScreen = &made;
    IPreBGInterScreen* screen = nullptr;
    std::vector<Platform::Component*> components;
    made.GetComponents(components);
    // The interface is looked up by cast on each component. If none implements it, the pointer
    // ends up null and the new object is destroyed, or it would stay in the scene.
    for (Platform::Component* component : components)
        if ((screen = dynamic_cast<IPreBGInterScreen*>(component))) break;
    if (!screen) {
        Platform::Destroy(&made);
        Core::Log::Error(Tag::INT, "PreBGInter template must implement IPreBGInterScreen");
        return false;
    }
    // The modifier is captured by copy because the caller's local one is gone when the screen
    // finishes. The gates in CanShow run at that later moment, so the ad can still be refused.
    screen->Initialize(Tools::Internal::Action("OnPreBGInterDone", [this, alive = _alive, modifier] {
        if (!*alive) return;
        if (Platform::GameObject* shown = _preBgInterScreen.GetOrNull()) Platform::Destroy(shown);
        ShowBackgroundInterstitial(modifier);
    }));
    return true;
}

// No game code waits for this show, hence the empty callback.
void BaseInterstitialController::ShowBackgroundInterstitial(const AdConditionModifier& modifier) {
    Show(GameData::ScreenInternal("Background"), "background", {}, &modifier);
}

}  // namespace Velmo::Ostrel::Monetization::Internal
