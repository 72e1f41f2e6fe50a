/*
 * Carries out the banner steps on the mediation interpreter and turns the SDK's banner events into
 * the base class's reports. Creating, loading and setting parameters address the active unit,
 * while showing, hiding and destroying address the unit named by the last load event. Construction
 * picks the unit and starts its header-bidding request, whose answer is later attached to that
 * unit as a local parameter. Creation uses either a fixed anchor or a randomly shifted position.
 */
#include "sdk/monetization/max/MaxBannerController.h"

#include <cmath>

#include "platform/app/Application.h"
#include "platform/lang/FloatText.h"
#include "platform/math/Random.h"
#include "sdk/core/Log.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/NativeData.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/BannerConfig.h"
#include "sdk/monetization/max/MaxAdManager.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

namespace {
using Info = MaxSdkCallbacks::AdInfo;
using Error = MaxSdkCallbacks::ErrorInfo;
// Stands in for a null AdInfo, so the handlers can read fields without a check; at namespace scope
// it outlives the references that Or returns.
const Info NoInfo;
const Info& Or(const Info* info) { return info ? *info : NoInfo; }
MaxSdkCallbacks::FormatEvents& Events() { return MaxSdkCallbacks::Banner(); }
const char* Text(bool value) { return value ? "true" : "false"; }
// Nearest whole number, halves to even (the default rounding mode).
float RoundHalfEven(float value) { return std::nearbyint(value); }

// A tablet without a leader slot falls back to the banner slot. If that is empty too, the
// header-bidding routine ends without a request.
std::string BannerSlot(const std::shared_ptr<BaseMaxInterpreter>& instance) {
    const std::string leader = Core::OstrelData::GetAmazonMaxLeaderSlotUUID();
    return instance->IsTablet() && !leader.empty() ? leader : Core::OstrelData::GetAmazonMaxBannerSlotUUID();
}
}  // namespace

MaxBannerController::MaxBannerController(std::shared_ptr<BaseMaxInterpreter> instance,
                                         std::shared_ptr<BaseAmazonInterpreter> amazonInstance)
    : _instance(std::move(instance)), _amazonInstance(std::move(amazonInstance)) {
    RefreshAdUnitIds();
    // Gives show, hide and destroy a unit to address before any ad has loaded.
    _loadedAdUnitId = _adUnits.First();
}

MaxBannerController::~MaxBannerController() {
    // The listeners capture this, so they must be gone before the controller is.
    Events().Remove(_events);
    MaxSdkCallbacks::RemoveSdkInitializedListener(_initializedListener);
}

void MaxBannerController::RefreshAdUnitIds() {
    _adUnits.Set({MaxAdUnits::PickUnit(Core::OstrelData::GetApplovinBannerABTestAdUnit(), Ads::BannerMultipleMediation,
                                       Core::OstrelData::GetApplovinBannerMultiMediationAdUnit(),
                                       Core::OstrelData::GetApplovinBannerAdUnit())});
    // The routine can wait for many seconds and outlive this controller, so its callbacks hold the
    // shared interpreters and a copy of the unit id, never this.
    std::shared_ptr<BaseMaxInterpreter> instance = _instance;
    const std::string unit = _adUnits.AmazonUnit();
    MaxAdUnits::StartHeaderBidding(
        _InitializedAmazonAdUnitIds, unit, _amazonInstance, [instance] { return BannerSlot(instance); }, 5,
        [instance, amazon = _amazonInstance, unit](const std::string& slot) {
            amazon->RequestBanner(
                unit, slot,
                [instance](const std::string& adUnit, const std::string& key, const std::any& result) {
                    instance->SetBannerLocalExtraParameter(adUnit, key, result);
                },
                instance->IsTablet(), Mediations::Max);
        });
}

bool MaxBannerController::InitializedInternal() const { return _instance->IsInitialized(); }

void MaxBannerController::SetInitializationEventInternal(Tools::Internal::Action action) {
    // Drops the previous listener first, so a second call replaces the action instead of running
    // both.
    MaxSdkCallbacks::RemoveSdkInitializedListener(_initializedListener);
    _initializedListener = MaxSdkCallbacks::AddSdkInitializedListener(
        [action = std::move(action)] { Tools::Internal::ListenerControlExtensions::SafeInvoke(action); });
}

void MaxBannerController::SetEventsInternal() {
    // Setting the events again replaces the old listeners; otherwise each banner event would be
    // handled twice.
    Events().Remove(_events);
    MaxSdkCallbacks::Listeners listeners;
    listeners.OnAdLoadedEvent = [this](const std::string& unit, const Info* info) {
        _loadedAdUnitId = unit;
        const Info& ad = Or(info);
        OnBannerShown(unit, ad.NetworkName, ad.Revenue, ad.CreativeIdentifier, "Max mediation");
        // Revenue is for one impression and is scaled to a thousand: 0.0025 is passed as 2.5.
        OnBannerImpressionTracked(static_cast<float>(ad.Revenue * 1000.0), ad.LatencyMillis);
    };
    // Leaves _loadedAdUnitId as it is, so a banner loaded earlier can still be shown, hidden or
    // destroyed after a failed refresh.
    listeners.OnAdLoadFailedEvent = [this](const std::string&, const Error& error) {
        OnBannerFailedToLoad(error.Message + " " + error.WaterfallInfo);
    };
    listeners.OnAdClickedEvent = [this](const std::string&, const Info* info) {
        const Info& ad = Or(info);
        OnBannerClicked(ad.NetworkName, ad.NetworkPlacement, ad.CreativeIdentifier, ad.Revenue);
    };
    listeners.OnAdCollapsedEvent = [this](const std::string&, const Info*) { OnBannerCollapsed(); };
    listeners.OnAdExpandedEvent = [this](const std::string&, const Info*) { OnBannerExpanded(); };
    _events = Events().Add(std::move(listeners));
}

void MaxBannerController::UnsetEventsInternal() {
    Events().Remove(_events);
    // Clears the id so that a later removal, here or in the destructor, does not use a stale one.
    _events = 0;
}

void MaxBannerController::CreateInternal() {
    const std::string placement = Platform::Application::Version();
    // With a range of 0 there is nothing to shift, so the SDK's own bottom center anchor is used.
    if (BannerConfig::BannerShift() && BannerConfig::BannerShiftRange() != 0) {
        const Platform::Vector2 position = CalculateBannerPosition();
        _instance->CreateBanner(ActiveUnit(), position.x, position.y, placement);
    } else {
        _instance->CreateBanner(ActiveUnit(), BaseMaxInterpreter::BannerPosition::BottomCenter, placement);
    }
    SetAdaptiveBanner();
}

void MaxBannerController::SetAdaptiveBanner() {
    const bool adaptive = BannerConfig::AdaptiveBanner();
    for (const std::string& unit : _adUnits.Units()) _instance->SetBannerExtraParameter(unit, "adaptive_banner", Text(adaptive));
    if (!adaptive) Core::Log::Info(Core::Internal::Tag::BNR, "Adaptive banner disabled");
}

// Works in density-independent units. With density 2, a safe area of 800 x 1600 pixels is 400 x
// 800; a phone banner without adaptive size is 320 x 50. A draw of 5 pixels becomes 2.5 and rounds
// to 2, so the result is x = 40 + 2 = 42 and y = 800 - 50 = 750.
Platform::Vector2 MaxBannerController::CalculateBannerPosition() {
    const float density = _instance->GetScreenDensity();
    const Platform::Rect safeArea = Tools::NativeData::SafeArea();
    const float screenWidth = safeArea.width / density;
    const float screenHeight = safeArea.height / density;
    const bool adaptive = BannerConfig::AdaptiveBanner();
    const bool tablet = _instance->IsTablet();
    const float width = adaptive ? screenWidth : tablet ? 728.0f : 320.0f;
    const float height = adaptive ? _instance->GetAdaptiveBannerHeight(screenWidth) : tablet ? 90.0f : 50.0f;
    const int range = BannerConfig::BannerShiftRange();
    // The upper bound of an integer range is exclusive, so the + 1 keeps the draw symmetric: a
    // range of 10 gives -10 to 10.
    const int pixels = Platform::Random::Range(-range, range + 1);
    const float shift = RoundHalfEven(static_cast<float>(pixels) / density);
    // More than a calculation: the SDK is told the width here, before CreateInternal creates the
    // banner with the returned position.
    _instance->SetBannerWidth(ActiveUnit(), static_cast<int>(RoundHalfEven(width)));
    return {(screenWidth - width) * 0.5f + shift, screenHeight - height};
}

void MaxBannerController::DestroyInternal() { _instance->DestroyBanner(_loadedAdUnitId); }
void MaxBannerController::LoadInternal() { _instance->LoadBanner(ActiveUnit()); }
void MaxBannerController::ShowInternal() { _instance->ShowBanner(_loadedAdUnitId); }
void MaxBannerController::HideInternal() { _instance->HideBanner(_loadedAdUnitId); }

void MaxBannerController::SetCeilingInternal(double ceiling) {
    _instance->SetBannerExtraParameter(ActiveUnit(), MaxAdManager::PRICE_CEILING_KEY, Platform::FloatText::ToString(ceiling));
}

void MaxBannerController::SetFloorInternal(double floor) {
    _instance->SetBannerExtraParameter(ActiveUnit(), MaxAdManager::PRICE_FLOOR_KEY, Platform::FloatText::ToString(floor));
}

void MaxBannerController::SetManualFlowInternal(bool manual) {
    // Only a change reaches the SDK. Switching to manual sets both flags to "true" and stops auto
    // refresh; switching back reverses all three.
    if (manual == _manualFlow) return;
    _manualFlow = manual;
    _instance->SetBannerExtraParameter(ActiveUnit(), "disable_auto_retries", Text(manual));
    _instance->SetBannerExtraParameter(ActiveUnit(), "disable_precache", Text(manual));
    _instance->SetBannerAutoRefresh(ActiveUnit(), !manual);
}

void MaxBannerController::SetRefreshRateInternal(std::int32_t seconds) {
    _instance->SetBannerExtraParameter(ActiveUnit(), "ad_refresh_seconds", std::to_string(seconds));
}

// The banner has a single unit, so each failure completes a cycle and the immediate retry with a
// next unit does not occur.
float MaxBannerController::GetRetryIntervalInternal() const { return _adUnits.RetryInterval(RequestCount()); }

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
