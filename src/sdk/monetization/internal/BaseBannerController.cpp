/*
 * Turns blocker changes, SDK events and timers into calls of the mediation's hooks. A request
 * first changes _blockerStatus through SetFlag, and only a real change runs an execute step, which
 * checks the whole status again before it calls a hook. Initialize hooks up the listeners, and
 * OnInitialized then builds the flow controller and activates. From there each loaded or failed
 * banner leads to Load, which arms the single reload timer when the mediation does not refresh by
 * itself.
 */
#include "sdk/monetization/internal/BaseBannerController.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/lang/FloatText.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/Log.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/NativeData.h"
#include "sdk/core/tools/OrientationManager.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/gamedata/RevenueTracker.h"
#include "sdk/monetization/BannerConfig.h"
#include "sdk/monetization/internal/BannerPlaceholder.h"

namespace Velmo::Ostrel::Monetization::Internal {

namespace {
using Core::RoutineManager;
using Core::Internal::Tag;
using Analytics = GameData::Analytics;

void Info(const std::string& message) { Core::Log::InfoSilent(Tag::BNR, message); }

const char* Bool(bool value) { return value ? "True" : "False"; }

constexpr std::int32_t ManualDestroyRange = 15;
}  // namespace

BaseBannerController::BaseBannerController()
    : _reachabilityListener("OnReachabilityChanged", this, &BaseBannerController::OnReachabilityChanged),
      _orientationListener("OnOrientationChanged", this, &BaseBannerController::OnOrientationChanged),
      _fetchListener("ApplyRefreshRate", this, &BaseBannerController::ApplyRefreshRate) {
    // Without a bottom area the pointer stays null and UpdateBottomArea does nothing, so the
    // banner still works.
    try {
        _bottomArea = std::make_unique<BottomArea>();
    } catch (const std::exception& error) {
        Core::Log::Error(Tag::BNR, std::string("The banner has no bottom area: ") + error.what());
    }
}

// Clearing _alive first disarms the callbacks that hold a copy of it and may still fire after this
// object is gone. Nothing may leave the destructor, since an escaping exception would end the
// program.
BaseBannerController::~BaseBannerController() {
    *_alive = false;
    try {
        RoutineManager::Stop(_loadRoutine);
        Core::ConnectionListener::RemovePersistentListener(_reachabilityListener);
        Tools::OrientationManager::RemovePersistentListener(_orientationListener);
        GameData::RemoteConfigManager::RemoveFetchListener(_fetchListener);
    } catch (...) {
    }
}

void BaseBannerController::Initialize() {
    // Listeners report only later changes, so both handlers are also called by hand with the
    // current state. Starting without a connection runs DestroyInternal before any CreateInternal,
    // so that hook must cope with having no view.
    Core::ConnectionListener::AddPersistentListener(_reachabilityListener);
    Tools::OrientationManager::AddPersistentListener(_orientationListener);
    OnReachabilityChanged(Core::ConnectionListener::Reachable());
    OnOrientationChanged(Tools::OrientationManager::CurrentOrientation(), Tools::OrientationManager::ScreenSize());
    _isRequesting = false;
    // The SDK may be ready already or become ready later; both ways lead to OnInitialized. The
    // deferred one checks its copy of _alive before it touches this object.
    if (InitializedInternal())
        OnInitialized();
    else
        SetInitializationEventInternal(Tools::Internal::Action("OnInitialized", [this, alive = _alive] {
            if (*alive) OnInitialized();
        }));
}

void BaseBannerController::OnInitialized() {
    ApplyRefreshRate();
    // Removing before adding keeps a single registration if this runs more than once.
    GameData::RemoteConfigManager::RemoveFetchListener(_fetchListener);
    GameData::RemoteConfigManager::AddFetchListener(_fetchListener);
    // Must exist before Activate, whose create step logs the request with the flow's ceiling.
    _flowController = std::make_unique<FlowController>(
        AdType::Banner, FlowController::ValueSetter("SetCeilingInternal", [this](double v) { SetCeilingInternal(v); }),
        FlowController::ValueSetter("SetFloorInternal", [this](double v) { SetFloorInternal(v); }),
        FlowController::FlowSetter("SetManualFlowInternal", [this](bool v) { SetManualFlowInternal(v); }));
    Activate();
}

// Also runs after each config fetch. A rate of 0 or less is stored but not passed to the
// mediation.
void BaseBannerController::ApplyRefreshRate() {
    _refreshRate = BannerConfig::BannerTimer();
    if (_refreshRate > 0) SetRefreshRateInternal(_refreshRate);
}

// Before the flow controller exists this is true, so Load arms no timer.
bool BaseBannerController::AutoRefresh() const { return !_flowController || !_flowController->FloorStepIsActive(); }

// The exponent stops at 7: the first failure waits 2 + 5 = 7 seconds, the third 8 + 5 = 13, and
// the seventh and later ones 128 + 5 = 133.
float BaseBannerController::GetRetryIntervalInternal() const {
    return std::pow(2.0f, static_cast<float>(std::min(_requestCount, 7))) + 5;
}

Platform::Vector2Int BaseBannerController::GetSize() { return Tools::NativeData::IsTablet() ? TabletSize : PhoneSize; }

// Revenue is per impression and eCPM per thousand: 0.002 gives about 2. While a new request runs,
// the value is still that of the last loaded banner.
double BaseBannerController::LoadedAdEcpm() const { return IsDestroyed() ? 0 : _loadedAdRevenue * 1000.0; }

// The result keeps repeated requests from running an execute step twice: a second Destroy() finds
// the flag set and stops here.
bool BaseBannerController::SetFlag(BannerBlocker flag, bool set) {
    if (Any(_blockerStatus, flag) == set) return false;
    _blockerStatus = set ? (_blockerStatus | flag) : (_blockerStatus & ~flag);
    return true;
}

void BaseBannerController::OnReachabilityChanged(bool reachable) {
    // A returning connection clears only its own flag; ExecuteCreate still refuses while another
    // Destroy blocker remains.
    if (SetFlag(BannerBlocker::Network, !reachable)) reachable ? ExecuteCreate() : ExecuteDestroy();
}

void BaseBannerController::OnOrientationChanged(Platform::ScreenOrientation orientation, Platform::Vector2) {
    if (!BannerConfig::DestroyOnRotate()) return;
    // Every orientation other than Portrait counts as turned.
    const bool turned = orientation != Platform::ScreenOrientation::Portrait;
    if (SetFlag(BannerBlocker::Orientation, turned)) turned ? ExecuteDestroy() : ExecuteCreate();
}

void BaseBannerController::Create() {
    // Written even when the blocker does not change, so the placeholder's flags match the game's
    // last request.
    BannerPlaceholder::ManualDestroy = false;
    if (SetFlag(BannerBlocker::ManualDestroy, false)) ExecuteCreate();
}

void BaseBannerController::Destroy() {
    BannerPlaceholder::ManualDestroy = true;
    if (SetFlag(BannerBlocker::ManualDestroy, true)) ExecuteDestroy();
}

void BaseBannerController::Show() {
    BannerPlaceholder::ManualHide = false;
    if (SetFlag(BannerBlocker::ManualHide, false)) ExecuteShow();
}

void BaseBannerController::Hide() {
    BannerPlaceholder::ManualHide = true;
    if (SetFlag(BannerBlocker::ManualHide, true)) ExecuteHide();
}

// With 1 already set, adding 3 brings in 2 and runs the destroy step; adding 3 again changes
// nothing. Unlike Destroy(), this does not write BannerPlaceholder's flags; Deactivate copies
// ManualDestroy there.
void BaseBannerController::Destroy(BannerBlocker added) {
    const auto value = static_cast<std::int32_t>(added);
    if (value < 0 || value > ManualDestroyRange) return;
    const bool anyNew = (added & ~_blockerStatus) != BannerBlocker::None;
    _blockerStatus = _blockerStatus | added;
    if (anyNew) ExecuteDestroy();
}

void BaseBannerController::Create(BannerBlocker removed) {
    const auto value = static_cast<std::int32_t>(removed);
    if (value < 0 || value > ManualDestroyRange) return;
    // Must be read before the flags are cleared; afterwards it would be false for any nonzero
    // value.
    const bool allSet = (_blockerStatus & removed) == removed;
    _blockerStatus = _blockerStatus & ~removed;
    if (allSet) ExecuteCreate();
}

void BaseBannerController::Hide(BannerBlocker added) {
    if (added != BannerBlocker::ManualHide) return;
    if (SetFlag(BannerBlocker::ManualHide, true)) ExecuteHide();
}

void BaseBannerController::Show(BannerBlocker removed) {
    if (removed != BannerBlocker::ManualHide) return;
    if (SetFlag(BannerBlocker::ManualHide, false)) ExecuteShow();
}

void BaseBannerController::Activate() {
    if (_isActivated) return;
    _isActivated = true;
    // Events are connected before anything can be requested, so the answer to the create below is
    // not missed.
    SetEventsInternal();
    // Takes over what the game asked of the placeholder. The Deactivate flag is still set here, so
    // a create is refused at this point, and a show is refused because nothing is loaded.
    if (BannerPlaceholder::ManualDestroy) {
        if (SetFlag(BannerBlocker::ManualDestroy, true)) ExecuteDestroy();
    } else if (SetFlag(BannerBlocker::ManualDestroy, false)) {
        ExecuteCreate();
    }
    if (BannerPlaceholder::ManualHide) {
        if (SetFlag(BannerBlocker::ManualHide, true)) ExecuteHide();
    } else if (SetFlag(BannerBlocker::ManualHide, false)) {
        ExecuteShow();
    }
    // Cleared last, so activation leads to at most one CreateInternal, made with the game's wishes
    // already applied.
    if (SetFlag(BannerBlocker::Deactivate, false)) ExecuteCreate();
}

void BaseBannerController::Deactivate() {
    if (!_isActivated) return;
    _isActivated = false;
    // Hands the game's wishes back to the shared flags, where a placeholder or the next Activate
    // finds them.
    BannerPlaceholder::ManualDestroy = Any(_blockerStatus, BannerBlocker::ManualDestroy);
    BannerPlaceholder::ManualHide = Any(_blockerStatus, BannerBlocker::ManualHide);
    if (SetFlag(BannerBlocker::Deactivate, true)) ExecuteDestroy();
    // Events are disconnected only after the destroy step, so what DestroyInternal raises still
    // arrives.
    UnsetEventsInternal();
}

// Each execute step calls this before its own check, so the area follows the blockers even when
// the step is refused. It does not look at _isLoaded: the strip is reserved before the first
// banner arrives.
void BaseBannerController::UpdateBottomArea() {
    if (!_bottomArea) return;
    if (Any(_blockerStatus, BannerBlocker::NoSafeArea)) {
        _bottomArea->Deactivate();
        return;
    }
    const Platform::Vector2Int size = GetSize();
    _bottomArea->Activate(size);
    if (IsHidden())
        _bottomArea->SetBannerArea(false, 0, 0);
    else
        _bottomArea->SetBannerArea(true, static_cast<float>(size.x), static_cast<float>(size.y));
}

void BaseBannerController::LogRequest() {
    Analytics::LogAdRequestEvent(AdType::Banner, _flowController ? _flowController->GetCeilingReferenceECPM()
                                                                 : FlowController::CEILING_ECPM_RESET_VALUE);
}

void BaseBannerController::ExecuteCreate() {
    UpdateBottomArea();
    if (IsDestroyed()) {
        Info("Couldn't invoke create. Reason: " + ToString(_blockerStatus));
        return;
    }
    // Both flags are set before the hook runs, so an SDK that answers from within CreateInternal
    // does not have its result overwritten. _isRequesting also holds off ExecuteLoad until the
    // answer comes.
    _isRequesting = true;
    _isLoaded = false;
    CreateInternal();
    LogRequest();
    Info("Invoked create");
}

void BaseBannerController::ExecuteDestroy() {
    UpdateBottomArea();
    // The caller must set its blocker first; without a Destroy flag the step is refused.
    if (!IsDestroyed()) {
        Info("Couldn't invoke destroy. Reason: " + ToString(_blockerStatus));
        return;
    }
    _isOnScreen = false;
    // The view goes with what it had loaded, so a show before the next fill is refused.
    _isLoaded = false;
    // A pending reload would otherwise fire for a view that is gone.
    RoutineManager::Stop(_loadRoutine);
    _loadRoutine = {};
    DestroyInternal();
    Info("Invoked destroy banner");
}

void BaseBannerController::ExecuteShow() {
    UpdateBottomArea();
    if (IsHidden()) {
        Info("Couldn't invoke show. Reason: " + ToString(_blockerStatus));
        return;
    }
    // A reload put off while hidden starts counting now, with its full delay. This comes after the
    // hidden check, since Load would only put it off again, and before the loaded check, so it is
    // not lost when the show is refused.
    if (_preloadHide) {
        _preloadHide = false;
        Load(_preloadHideTimer, false);
    }
    if (!_isLoaded) {
        Info("Couldn't invoke show. Reason: loaded(false)");
        return;
    }
    _isOnScreen = true;
    ShowInternal();
    Info("Invoked show");
}

// _isLoaded is left as it is, so the next show can use the same banner without a new request.
void BaseBannerController::ExecuteHide() {
    UpdateBottomArea();
    if (!IsHidden()) {
        Info("Couldn't invoke hide. Reason: " + ToString(_blockerStatus));
        return;
    }
    HideInternal();
    Info("Invoked hide");
}

void BaseBannerController::Load(float seconds, bool forced) {
    if (AutoRefresh()) return;
    // An unforced reload while hidden is only remembered, and ExecuteShow picks it up. A retry
    // after a failure is forced and gets its timer regardless.
    if (IsHidden() && !forced) {
        _preloadHide = true;
        _preloadHideTimer = seconds;
        return;
    }
    Info("Invoking load in " + Platform::FloatText::ToString(seconds) + " seconds");
    // Stopping the earlier routine means the latest call decides the delay.
    RoutineManager::Stop(_loadRoutine);
    _loadRoutine = RoutineManager::InvokeAfterSecondsRealtime(
        [this, alive = _alive] {
            if (*alive) ExecuteLoad();
        },
        seconds);
}

void BaseBannerController::ExecuteLoad() {
    _loadRoutine = {};
    // The blockers may have changed while the timer ran, so they are checked again. A refused load
    // arms no new timer; the next one comes from the outcome of a running request or after a new
    // create.
    if (_isRequesting || IsDestroyed()) {
        Info(std::string("Couldn't invoke load. Reason: requesting(") + Bool(_isRequesting) + ") destroyed(" +
             Bool(IsDestroyed()) + ")");
        return;
    }
    _isRequesting = true;
    _isLoaded = false;
    LoadInternal();
    LogRequest();
    Info("Invoked load");
}

void BaseBannerController::OnBannerShown(const std::string& adId, const std::string& network, double revenue,
                                         const std::string& creativeId, const std::string& message) {
    // The flow controller hears of the ad first, because Load below asks it, through AutoRefresh,
    // whether a timer is needed.
    if (_flowController) {
        _flowController->OnAdLoaded(adId, network, revenue);
        _flowController->OnAdShown(adId);
    }
    _requestCount = 0;
    _isRequesting = false;
    // Must be set before ExecuteShow, which refuses a banner that is not loaded.
    _isLoaded = true;
    _loadedAdRevenue = static_cast<float>(revenue);
    ++Admin::SuperUser::BannerStats.ImpressionCount;
    Analytics::SetCustomKey("last_loaded_banner", network);
    Analytics::SetCustomKey("last_loaded_banner_creative_id", creativeId);
    Info("Loaded: " + message + " | Network: " + network + " | Revenue: " + Platform::FloatText::ToString(revenue));
    ExecuteShow();
    // During a floor step and with a refresh rate of 30, a visible banner reloads after 30
    // seconds; a hidden one waits for the next show and then 30 seconds.
    Load(static_cast<float>(_refreshRate), false);
}

void BaseBannerController::OnBannerImpressionTracked(float ecpm, std::int64_t latencyMillis) {
    Analytics::LogBannerImpressionEvent(ecpm, latencyMillis);
    GameData::RevenueTracker::AddAdRevenue(ecpm, AdType::Banner);
}

void BaseBannerController::OnBannerFailedToLoad(const std::string& message) {
    _isRequesting = false;
    // Counts failures since the last loaded banner. It is raised before the flow controller and
    // the back-off read it, so the first failure is 1.
    ++_requestCount;
    if (_flowController) _flowController->OnAdFailedToLoad(_requestCount);
    ++Admin::SuperUser::BannerStats.NoFillCount;
    Info("Failed to load: " + message);
    Load(GetRetryIntervalInternal(), true);
}

void BaseBannerController::OnBannerClicked(const std::string& network, const std::string& placement,
                                           const std::string& creativeId, double revenue) {
    Info("Clicked on ad");
    Analytics::LogBannerClickEvent(network, placement, creativeId, revenue);
    if (!BannerConfig::BannerRefreshOnClick()) return;
    // Manual flow is switched on around the extra load and goes off again only when the mediation
    // refreshes by itself; during a floor step it stays on. ExecuteLoad may still refuse, for
    // example while a request is running.
    SetManualFlowInternal(true);
    ExecuteLoad();
    if (AutoRefresh()) SetManualFlowInternal(false);
    Core::Log::Info(Tag::BNR, "Refreshed on click");
}

// The events from here on are only logged: none changes a flag or starts a load.
void BaseBannerController::OnBannerExpanded() { Info("Expanded"); }
void BaseBannerController::OnBannerCollapsed() { Info("Collapsed"); }
void BaseBannerController::OnBannerExpired() { Info("Expired"); }
void BaseBannerController::OnBannerClosed() { Info("Closed"); }
void BaseBannerController::OnBannerLeavingApplication() { Info("Left application"); }

}  // namespace Velmo::Ostrel::Monetization::Internal
