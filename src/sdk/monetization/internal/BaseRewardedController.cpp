/*
 * Runs a rewarded placement from load to reward, leaving the calls into the ad SDK to virtual
 * hooks. Show answers at once when no ad can play; otherwise it stores the callback, screen and
 * reason, and the SDK's events finish the job. Reward and close may arrive in either order, so two
 * flags record which has come and the callback gets Success when both have. A close without a
 * reward starts a timer that ends in Aborted unless the reward follows in time. A new request goes
 * out after closes, failed plays and unfilled shows.
 */
#include "sdk/monetization/internal/BaseRewardedController.h"

#include <algorithm>
#include <cmath>

#include "platform/lang/FloatText.h"
#include "platform/loop/Time.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/Log.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RevenueTracker.h"
#include "sdk/monetization/AdCallbacks.h"
#include "sdk/monetization/Ads.h"

namespace Velmo::Ostrel::Monetization::Internal {

namespace {
using Core::RoutineManager;
using Core::Internal::Tag;
using Tools::Internal::ListenerControlExtensions;
using Analytics = GameData::Analytics;

float Now() { return static_cast<float>(Platform::Time::RealtimeSinceStartup()); }

void Info(const std::string& message) { Core::Log::InfoSilent(Tag::RWD, message); }
}  // namespace

// The hooks are lambdas because they call virtual functions of a derived class that is not
// constructed yet; they reach it when run later.
BaseRewardedController::BaseRewardedController()
    : _requests(AdType::Rewarded, Tag::RWD,
                {[this] { RequestInternal(); }, [this] { UnsetRequestEventsInternal(); },
                 [this] { return GetRetryIntervalInternal(); }, [this] { return _isActivated; }}),
      _reachabilityListener("OnReachabilityChanged", this, &BaseRewardedController::OnReachabilityChanged) {}

BaseRewardedController::~BaseRewardedController() {
    *_alive = false;
    // The abort timer is stopped together with the listener. Exceptions are held back, since one
    // leaving a destructor would end the program.
    try {
        RoutineManager::Stop(_abortTimer);
        Core::ConnectionListener::RemovePersistentListener(_reachabilityListener);
    } catch (...) {
    }
}

// Continues at once if the SDK is already up, otherwise on its initialization event. The captured
// copy of _alive outlives the controller, so a late event can check it without touching freed
// memory.
void BaseRewardedController::Initialize() {
    if (InitializedInternal())
        OnInitialized();
    else
        SetInitializationEventInternal(Tools::Internal::Action("OnInitialized", [this, alive = _alive] {
            if (*alive) OnInitialized();
        }));
}

// The flow has to exist before Activate, which may send the first request immediately.
void BaseRewardedController::OnInitialized() {
    _requests.MakeFlow(FlowController::ValueSetter("SetCeilingInternal", [this](double v) { SetCeilingInternal(v); }),
                       FlowController::ValueSetter("SetFloorInternal", [this](double v) { SetFloorInternal(v); }));
    Activate();
}

// Repeated calls do nothing. The flag is raised before Request because _requests asks for it
// through its hook.
void BaseRewardedController::Activate() {
    if (_isActivated) return;
    _isActivated = true;
    // Request events survive a Deactivate made during a load, so attaching them again while one is
    // running would double them.
    if (!_requests.Active()) SetRequestEventsInternal();
    SetEventsInternal();
    Core::ConnectionListener::AddPersistentListener(_reachabilityListener);
    if (Core::ConnectionListener::Reachable()) Request();
}

// A load in flight is left to finish with its request events still attached. Until the next
// Activate, Show answers NotReady.
void BaseRewardedController::Deactivate() {
    if (!_isActivated) return;
    _isActivated = false;
    Core::ConnectionListener::RemovePersistentListener(_reachabilityListener);
    if (!_requests.Active()) UnsetRequestEventsInternal();
    UnsetEventsInternal();
}

void BaseRewardedController::OnReachabilityChanged(bool reachable) {
    if (reachable) Request();
}

void BaseRewardedController::Request() { _requests.Request(); }

float BaseRewardedController::GetRetryIntervalInternal() const { return _requests.DefaultRetryInterval(); }

bool BaseRewardedController::IsReady() const {
    return _isActivated && Core::ConnectionListener::Reachable() && IsReadyInternal();
}

// Converts revenue per impression to revenue per thousand: 0.012 becomes 12. Without a ready ad it
// is 0.
double BaseRewardedController::LoadedAdEcpm() const { return IsReady() ? _requests.LoadedAdRevenue() * 1000.0 : 0; }

float BaseRewardedController::TimeSinceLastImpression() const { return Now() - _lastImpressionTime; }

// Empties the member before the callback is run, so each show is answered once and a Show called
// from within the callback can store its own.
IRewardedController::Callback BaseRewardedController::CurrentCallback() {
    Callback taken = std::move(_currentCallback);
    _currentCallback = {};
    return taken;
}

// Answers with the callback passed in rather than the stored one, because a refused show never
// reaches _currentCallback.
void BaseRewardedController::Refuse(const GameData::ScreenInternal& screen, const std::string& reason,
                                    const Callback& callback, RewardedAttemptResult result) {
    Analytics::LogRewardedAdAttemptEvent(AdType::Rewarded, screen, reason, result);
    if (callback) ListenerControlExtensions::SafeInvoke(callback, result);
}

void BaseRewardedController::Show(const GameData::ScreenInternal& screen, const std::string& reason,
                                  Callback callback) {
    Core::Log::Info(Tag::RWD, "Invoked show at screen: " + screen.name);
    // An earlier show still waiting for its abort is answered first; a reward that came after
    // its close must not grant this one.
    if (_abortTimer.IsSet()) {
        // This must come before the new screen and reason are stored, as the abort is logged with
        // those of the earlier show. Stopping the timer keeps it from firing later against the new
        // callback.
        RoutineManager::Stop(_abortTimer);
        OnRewardedVideoAborted();
    }
    // Flags left from an earlier ad would otherwise count for this one: a leftover reward flag
    // would turn a plain close into Success.
    ClearShowFlags();
    if (!_isActivated) {
        Info("Component is not ready");
        Refuse(screen, reason, callback, RewardedAttemptResult::NotReady);
        return;
    }
    // Being offline is reported with or without fill, depending on whether an ad was already
    // loaded. No request is sent; OnReachabilityChanged does that when the connection returns.
    if (!Core::ConnectionListener::Reachable()) {
        const RewardedAttemptResult result =
            IsReadyInternal() ? RewardedAttemptResult::NoConnectionWithFill : RewardedAttemptResult::NoConnection;
        Refuse(screen, reason, callback, result);
        Info("No internet connection");
        return;
    }
    if (IsReadyInternal()) {
        // Everything the event handlers need is stored before ShowInternal, since an SDK may
        // report back during that call. The pause opened below is closed by the close event or the
        // final failure to play.
        _currentCallback = std::move(callback);
        ScreenName = screen.name;
        Reason = reason;
        Analytics::LogRewardedAdAttemptEvent(AdType::Rewarded, screen, reason, RewardedAttemptResult::Success);
        Ads::LastShownFullscreenAdType = AdType::Rewarded;
        _lastImpressionTime = Now();
        Core::AppPauseTracker::NotifyPause(Core::PauseReason::RewardedVideo);
        Analytics::SetCustomKey("last_ostrel_event", "rwd_start");
        Info("Will be shown: no info");
        ShowInternal();
        Info("Trying to show");
        return;
    }
    Info("Ad is not ready. Trying to send request");
    // A fill count above 0 means that ads have loaded before, which separates a gap between ads
    // from a first load that has not succeeded yet.
    Refuse(screen, reason, callback,
           _requests.FillCount() > 0 ? RewardedAttemptResult::NoFill : RewardedAttemptResult::NoFillFirstRequest);
    Request();
}

void BaseRewardedController::OnRewardedVideoLoaded(const std::string& adId, const std::string& network,
                                                   double revenue, std::int64_t latencyMillis,
                                                   const std::string& creativeId, const std::string& message) {
    // The request side records the ad before the game hears of it through the loaded callback.
    _requests.OnLoaded(adId, network, revenue, latencyMillis);
    Analytics::SetCustomKey("last_ostrel_event", "rwd_loaded");
    Analytics::SetCustomKey("last_loaded_rewarded", network);
    Analytics::SetCustomKey("last_loaded_rewarded_creative_id", creativeId);
    AdCallbacks::RaiseRewardedAdLoaded(static_cast<float>(revenue));
    Info("Loaded: " + message + " | Network: " + network + " | Revenue: " + Platform::FloatText::ToString(revenue));
}

// Repeating the load is the task of _requests, so nothing is requested here.
void BaseRewardedController::OnRewardedVideoFailedToLoad(const std::string& message) {
    _requests.OnFailedToLoad();
    Info("Failed to load: " + message);
}

void BaseRewardedController::OnRewardedVideoShown(const std::string& adId, const std::string&,
                                                  const std::string& message) {
    if (FlowController* flow = _requests.Flow()) flow->OnAdShown(adId);
    ++Admin::SuperUser::RewardedStats.ImpressionCount;
    Info("Shown: " + message);
}

// Uses the screen and reason stored by the last Show that started an ad, as the event itself
// brings only the eCPM.
void BaseRewardedController::OnRewardedVideoImpressionTracked(float ecpm) {
    Analytics::LogFullscreenAdImpressionEvent(AdType::Rewarded, ecpm, GameData::ScreenInternal(ScreenName), Reason);
    GameData::RevenueTracker::AddAdRevenue(ecpm, AdType::Rewarded);
}

void BaseRewardedController::OnRewardedVideoClicked(const std::string& network, const std::string& placement,
                                                    const std::string& creativeId, double revenue) {
    Info("Clicked on ad");
    Analytics::LogFullscreenAdClickEvent(AdType::Rewarded, network, placement, creativeId, revenue);
}

// Before the close it just leaves a mark for OnRewardedVideoClosed. After the close, while the
// abort timer runs, it grants at once. A reward arriving after the abort finds the close flag
// cleared and grants nothing.
void BaseRewardedController::OnRewardedVideoReceivedReward() {
    _receivedReward = true;
    Info("Earned reward");
    if (_completedClosing) Grant();
}

// The dismissal is raised with or without a reward, before the outcome is settled. The callback
// follows directly if the reward is already in, otherwise on a late reward or the abort.
void BaseRewardedController::OnRewardedVideoClosed(const std::string& message) {
    _retriedAfterFailedToPlay = false;
    _completedClosing = true;
    Core::AppPauseTracker::NotifyResume(Core::PauseReason::RewardedVideo);
    Analytics::SetCustomKey("last_ostrel_event", "rwd_end");
    AdCallbacks::RaiseRewardedAdDismissed();
    Info("Closed: " + message);
    if (_receivedReward) {
        Grant();
    } else {
        // Stopping a timer from an earlier close first means a repeated close event restarts the
        // wait instead of leaving two aborts pending.
        RoutineManager::Stop(_abortTimer);
        _abortTimer = RoutineManager::InvokeAfterSecondsRealtime(
            [this, alive = _alive] {
                if (*alive) OnRewardedVideoAborted();
            },
            AbortGraceSeconds);
    }
    Request();
}

// Reached from whichever of reward and close comes second. The timer must be stopped and its
// handle emptied, or the next Show would take this finished ad for one still awaiting its abort.
void BaseRewardedController::Grant() {
    RoutineManager::Stop(_abortTimer);
    _abortTimer = {};
    ListenerControlExtensions::SafeInvoke(CurrentCallback(), RewardedAttemptResult::Success);
    ClearShowFlags();
    Info("Received reward");
}

// Runs when the timer fires, or early from a new Show. The handle is emptied first, so a Show made
// inside the callback does not try to abort again.
void BaseRewardedController::OnRewardedVideoAborted() {
    _abortTimer = {};
    Analytics::LogRewardedAdAttemptEvent(AdType::Rewarded, GameData::ScreenInternal(ScreenName), Reason,
                                         RewardedAttemptResult::Aborted);
    ListenerControlExtensions::SafeInvoke(CurrentCallback(), RewardedAttemptResult::Aborted);
    ClearShowFlags();
    Info("Aborted");
}

void BaseRewardedController::ClearShowFlags() {
    _completedClosing = false;
    _receivedReward = false;
}

// Allows one retry per show with another ready ad, keeping callback and pause as they are. A
// second failure logs FailedToPlay, resumes the app and answers the callback.
void BaseRewardedController::OnRewardedVideoFailedToPlay(const std::string& adId, const std::string& message) {
    // The flow hears of the failed ad through the same call as of a displayed one, but the
    // impression counter is not raised.
    if (FlowController* flow = _requests.Flow()) flow->OnAdShown(adId);
    Request();
    if (!_retriedAfterFailedToPlay && IsReadyInternal()) {
        _retriedAfterFailedToPlay = true;
        ShowInternal();
        return;
    }
    _retriedAfterFailedToPlay = false;
    Analytics::LogRewardedAdAttemptEvent(AdType::Rewarded, GameData::ScreenInternal(ScreenName), Reason,
                                         RewardedAttemptResult::FailedToPlay);
    Core::AppPauseTracker::NotifyResume(Core::PauseReason::RewardedVideo);
    ListenerControlExtensions::SafeInvoke(CurrentCallback(), RewardedAttemptResult::FailedToPlay);
    Info("Failed to play: " + message);
}

void BaseRewardedController::OnRewardedVideoLeavingApplication() { Info("Left application during ad"); }

// Only logs; a Show that then finds no ready ad sends the new request.
void BaseRewardedController::OnRewardedVideoExpired() { Info("Cached ad expired"); }

}  // namespace Velmo::Ostrel::Monetization::Internal
