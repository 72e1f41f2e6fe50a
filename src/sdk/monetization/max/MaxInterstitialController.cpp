#include "sdk/monetization/max/MaxInterstitialController.h"

#include "platform/app/Application.h"
#include "platform/lang/FloatText.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/FullscreenAdConfig.h"
#include "sdk/monetization/max/MaxAdManager.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

namespace {
using Info = MaxSdkCallbacks::AdInfo;
using Error = MaxSdkCallbacks::ErrorInfo;
const Info NoInfo;
const Info& Or(const Info* info) { return info ? *info : NoInfo; }
MaxSdkCallbacks::FormatEvents& Events() { return MaxSdkCallbacks::Interstitial(); }
}  // namespace

MaxInterstitialController::MaxInterstitialController(std::shared_ptr<BaseMaxInterpreter> instance,
                                                     std::shared_ptr<BaseAmazonInterpreter> amazonInstance)
    : _instance(std::move(instance)), _amazonInstance(std::move(amazonInstance)) {
    RefreshAdUnitIds();
    _loadedAdUnitId = _adUnits.First();
}

MaxInterstitialController::~MaxInterstitialController() {
    Events().Remove(_requestEvents);
    Events().Remove(_showEvents);
    MaxSdkCallbacks::RemoveSdkInitializedListener(_initializedListener);
}

void MaxInterstitialController::RefreshAdUnitIds() {
    _adUnits.Set({MaxAdUnits::PickUnit(Core::OstrelData::GetApplovinInterstitialABTestAdUnit(),
                                       Ads::InterstitialMultipleMediation,
                                       Core::OstrelData::GetApplovinInterstitialMultiMediationAdUnit(),
                                       Core::OstrelData::GetApplovinInterstitialAdUnit())});
    std::shared_ptr<BaseMaxInterpreter> instance = _instance;
    const std::string unit = _adUnits.AmazonUnit();
    MaxAdUnits::StartHeaderBidding(
        _InitializedAmazonAdUnitIds, unit, _amazonInstance, &Core::OstrelData::GetAmazonMaxVideoInterstitialSlotUUID, 5,
        [instance, amazon = _amazonInstance, unit](const std::string& slot) {
            amazon->RequestVideoAd(
                unit, slot,
                [instance](const std::string& adUnit, const std::string& key, const std::any& result) {
                    instance->SetInterstitialLocalExtraParameter(adUnit, key, result);
                },
                Mediations::Max);
        });
}

bool MaxInterstitialController::InitializedInternal() const { return _instance->IsInitialized(); }

void MaxInterstitialController::SetInitializationEventInternal(Tools::Internal::Action action) {
    MaxSdkCallbacks::RemoveSdkInitializedListener(_initializedListener);
    _initializedListener = MaxSdkCallbacks::AddSdkInitializedListener(
        [action = std::move(action)] { Tools::Internal::ListenerControlExtensions::SafeInvoke(action); });
}

void MaxInterstitialController::OnInitialized() {
    BaseInterstitialController::OnInitialized();
    if (FullscreenAdConfig::InterstitialConfig::DisableB2B())
        _instance->SetExtraParameter("disable_b2b_ad_unit_ids", _loadedAdUnitId);
}

void MaxInterstitialController::SetRequestEventsInternal() {
    Events().Remove(_requestEvents);
    MaxSdkCallbacks::Listeners listeners;
    listeners.OnAdLoadedEvent = [this](const std::string& unit, const Info* info) {
        _loadedAdUnitId = unit;
        const Info& ad = Or(info);
        OnInterstitialLoaded(unit, ad.NetworkName, ad.Revenue, ad.LatencyMillis, ad.CreativeIdentifier, "Max mediation");
    };
    listeners.OnAdLoadFailedEvent = [this](const std::string& unit, const Error& error) {
        OnInterstitialFailedToLoad(unit + " " + error.Message + " " + error.WaterfallInfo);
    };
    _requestEvents = Events().Add(std::move(listeners));
}

void MaxInterstitialController::UnsetRequestEventsInternal() {
    Events().Remove(_requestEvents);
    _requestEvents = 0;
}

void MaxInterstitialController::SetEventsInternal() {
    Events().Remove(_showEvents);
    MaxSdkCallbacks::Listeners listeners;
    listeners.OnAdDisplayedEvent = [this](const std::string& unit, const Info* info) {
        OnInterstitialShown(unit, Or(info).NetworkName);
        OnInterstitialImpressionTracked(static_cast<float>(Or(info).Revenue * 1000.0));
    };
    listeners.OnAdClickedEvent = [this](const std::string&, const Info* info) {
        const Info& ad = Or(info);
        OnInterstitialClicked(ad.NetworkName, ad.NetworkPlacement, ad.CreativeIdentifier, ad.Revenue);
    };
    listeners.OnAdHiddenEvent = [this](const std::string&, const Info* info) { OnInterstitialDismissed(Or(info).NetworkName); };
    listeners.OnAdDisplayFailedEvent = [this](const std::string& unit, const Error& error, const Info* info) {
        OnInterstitialFailedToPlay(unit, unit + " " + Or(info).NetworkName + " " + error.Message + " " + error.WaterfallInfo);
    };
    _showEvents = Events().Add(std::move(listeners));
}

void MaxInterstitialController::UnsetEventsInternal() {
    Events().Remove(_showEvents);
    _showEvents = 0;
}

void MaxInterstitialController::RequestInternal() { _instance->LoadInterstitial(ActiveUnit()); }

bool MaxInterstitialController::IsReadyInternal() const {
    if (_instance->IsInterstitialReady(_loadedAdUnitId)) return true;
    for (const std::string& unit : _adUnits.Units())
        if (_instance->IsInterstitialReady(unit)) return true;
    return false;
}

void MaxInterstitialController::ShowInternal() {
    _instance->ShowInterstitial(_loadedAdUnitId, Platform::Application::Version(), std::string());
}

void MaxInterstitialController::SetCeilingInternal(double ceiling) {
    _instance->SetInterstitialExtraParameter(ActiveUnit(), MaxAdManager::PRICE_CEILING_KEY, Platform::FloatText::ToString(ceiling));
}

void MaxInterstitialController::SetFloorInternal(double floor) {
    _instance->SetInterstitialExtraParameter(ActiveUnit(), MaxAdManager::PRICE_FLOOR_KEY, Platform::FloatText::ToString(floor));
}

float MaxInterstitialController::GetRetryIntervalInternal() const { return _adUnits.RetryInterval(RequestCount()); }

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
