#include "sdk/monetization/max/MaxRewardedController.h"

#include "platform/app/Application.h"
#include "platform/lang/FloatText.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/max/MaxAdManager.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

namespace {
using Info = MaxSdkCallbacks::AdInfo;
using Error = MaxSdkCallbacks::ErrorInfo;
const Info NoInfo;
const Info& Or(const Info* info) { return info ? *info : NoInfo; }
MaxSdkCallbacks::FormatEvents& Events() { return MaxSdkCallbacks::Rewarded(); }
}  // namespace

MaxRewardedController::MaxRewardedController(std::shared_ptr<BaseMaxInterpreter> instance,
                                                     std::shared_ptr<BaseAmazonInterpreter> amazonInstance)
    : _instance(std::move(instance)), _amazonInstance(std::move(amazonInstance)) {
    RefreshAdUnitIds();
    _loadedAdUnitId = _adUnits.First();
}

MaxRewardedController::~MaxRewardedController() {
    Events().Remove(_requestEvents);
    Events().Remove(_showEvents);
    MaxSdkCallbacks::RemoveSdkInitializedListener(_initializedListener);
}

void MaxRewardedController::RefreshAdUnitIds() {
    _adUnits.Set({MaxAdUnits::PickUnit(Core::OstrelData::GetApplovinRewardedABTestAdUnit(),
                                       Ads::RewardedMultipleMediation,
                                       Core::OstrelData::GetApplovinRewardedMultiMediationAdUnit(),
                                       Core::OstrelData::GetApplovinRewardedAdUnit())});
    std::shared_ptr<BaseMaxInterpreter> instance = _instance;
    const std::string unit = _adUnits.AmazonUnit();
    MaxAdUnits::StartHeaderBidding(
        _InitializedAmazonAdUnitIds, unit, _amazonInstance, &Core::OstrelData::GetAmazonMaxRewardedSlotUUID, 10,
        [instance, amazon = _amazonInstance, unit](const std::string& slot) {
            amazon->RequestVideoAd(
                unit, slot,
                [instance](const std::string& adUnit, const std::string& key, const std::any& result) {
                    instance->SetRewardedAdLocalExtraParameter(adUnit, key, result);
                },
                Mediations::Max);
        });
}

bool MaxRewardedController::InitializedInternal() const { return _instance->IsInitialized(); }

void MaxRewardedController::SetInitializationEventInternal(Tools::Internal::Action action) {
    MaxSdkCallbacks::RemoveSdkInitializedListener(_initializedListener);
    _initializedListener = MaxSdkCallbacks::AddSdkInitializedListener(
        [action = std::move(action)] { Tools::Internal::ListenerControlExtensions::SafeInvoke(action); });
}

void MaxRewardedController::SetRequestEventsInternal() {
    Events().Remove(_requestEvents);
    MaxSdkCallbacks::Listeners listeners;
    listeners.OnAdLoadedEvent = [this](const std::string& unit, const Info* info) {
        _loadedAdUnitId = unit;
        const Info& ad = Or(info);
        OnRewardedVideoLoaded(unit, ad.NetworkName, ad.Revenue, ad.LatencyMillis, ad.CreativeIdentifier, "Max mediation");
    };
    listeners.OnAdLoadFailedEvent = [this](const std::string& unit, const Error& error) {
        OnRewardedVideoFailedToLoad(unit + " " + error.Message + " " + error.WaterfallInfo);
    };
    _requestEvents = Events().Add(std::move(listeners));
}

void MaxRewardedController::UnsetRequestEventsInternal() {
    Events().Remove(_requestEvents);
    _requestEvents = 0;
}

void MaxRewardedController::SetEventsInternal() {
    Events().Remove(_showEvents);
    MaxSdkCallbacks::Listeners listeners;
    listeners.OnAdDisplayedEvent = [this](const std::string& unit, const Info* info) {
        OnRewardedVideoShown(unit, Or(info).NetworkName, "no info");
        OnRewardedVideoImpressionTracked(static_cast<float>(Or(info).Revenue * 1000.0));
    };
    listeners.OnAdReceivedRewardEvent = [this](const std::string&, const Info*) { OnRewardedVideoReceivedReward(); };
    listeners.OnAdClickedEvent = [this](const std::string&, const Info* info) {
        const Info& ad = Or(info);
        OnRewardedVideoClicked(ad.NetworkName, ad.NetworkPlacement, ad.CreativeIdentifier, ad.Revenue);
    };
    listeners.OnAdHiddenEvent = [this](const std::string&, const Info* info) { OnRewardedVideoClosed(Or(info).NetworkName); };
    listeners.OnAdDisplayFailedEvent = [this](const std::string& unit, const Error& error, const Info* info) {
        OnRewardedVideoFailedToPlay(unit, unit + " " + Or(info).NetworkName + " " + error.Message + " " + error.WaterfallInfo);
    };
    _showEvents = Events().Add(std::move(listeners));
}

void MaxRewardedController::UnsetEventsInternal() {
    Events().Remove(_showEvents);
    _showEvents = 0;
}

void MaxRewardedController::RequestInternal() { _instance->LoadRewardedAd(ActiveUnit()); }

bool MaxRewardedController::IsReadyInternal() const {
    if (_instance->IsRewardedAdReady(_loadedAdUnitId)) return true;
    for (const std::string& unit : _adUnits.Units())
        if (_instance->IsRewardedAdReady(unit)) return true;
    return false;
}

void MaxRewardedController::ShowInternal() {
    _instance->ShowRewardedAd(_loadedAdUnitId, Platform::Application::Version(), std::string());
}

void MaxRewardedController::SetCeilingInternal(double ceiling) {
    _instance->SetRewardedAdExtraParameter(ActiveUnit(), MaxAdManager::PRICE_CEILING_KEY, Platform::FloatText::ToString(ceiling));
}

void MaxRewardedController::SetFloorInternal(double floor) {
    _instance->SetRewardedAdExtraParameter(ActiveUnit(), MaxAdManager::PRICE_FLOOR_KEY, Platform::FloatText::ToString(floor));
}

float MaxRewardedController::GetRetryIntervalInternal() const { return _adUnits.RetryInterval(RequestCount()); }

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
