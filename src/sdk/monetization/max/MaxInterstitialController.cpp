/*
 * Binds the shared fullscreen logic to interstitials and translates the SDK's events into the base
 * controller's On... calls. The Interstitial table tells MaxFullscreenController which operations,
 * units and slot to use, and two listener sets, one for loads and one for shows, feed results
 * back. The loaded listener also records the unit that later shows will use.
 */
#include "sdk/monetization/max/MaxInterstitialController.h"

#include "sdk/core/OstrelData.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/FullscreenAdConfig.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

namespace {
using Info = MaxSdkCallbacks::AdInfo;
using Error = MaxSdkCallbacks::ErrorInfo;
// Has static lifetime, so the reference Or returns for a null info stays valid after the call.
const Info NoInfo;
const Info& Or(const Info* info) { return info ? *info : NoInfo; }

// Filled by position: several entries share a type, so swapping two getters would compile and pick
// the wrong unit. The multi-mediation flag is given by address, so its current value is read at
// each RefreshAdUnitIds. The last entry allows 5 bid tries.
const MaxFullscreenFormat Interstitial{&MaxSdkCallbacks::Interstitial,
                                       &BaseMaxInterpreter::LoadInterstitial,
                                       &BaseMaxInterpreter::IsInterstitialReady,
                                       &BaseMaxInterpreter::ShowInterstitial,
                                       &BaseMaxInterpreter::SetInterstitialExtraParameter,
                                       &BaseMaxInterpreter::SetInterstitialLocalExtraParameter,
                                       &Core::OstrelData::GetApplovinInterstitialABTestAdUnit,
                                       &Ads::InterstitialMultipleMediation,
                                       &Core::OstrelData::GetApplovinInterstitialMultiMediationAdUnit,
                                       &Core::OstrelData::GetApplovinInterstitialAdUnit,
                                       &Core::OstrelData::GetAmazonMaxVideoInterstitialSlotUUID,
                                       5};
}  // namespace

// The table is a namespace constant, which satisfies the base's need for a format that outlives
// it.
MaxInterstitialController::MaxInterstitialController(std::shared_ptr<BaseMaxInterpreter> instance,
                                                     std::shared_ptr<BaseAmazonInterpreter> amazonInstance)
    : MaxFullscreenController(Interstitial, std::move(instance), std::move(amazonInstance)) {}

void MaxInterstitialController::OnInitialized() {
    BaseInterstitialController::OnInitialized();
    // Sent after the base has handled initialization. Until an ad has loaded, LoadedAdUnitId() is
    // the first unit, set in the base's constructor.
    if (FullscreenAdConfig::InterstitialConfig::DisableB2B())
        Instance().SetExtraParameter("disable_b2b_ad_unit_ids", LoadedAdUnitId());
}

void MaxInterstitialController::SetRequestEventsInternal() {
    MaxSdkCallbacks::Listeners listeners;
    listeners.OnAdLoadedEvent = [this](const std::string& unit, const Info* info) {
        // Recorded before the base is told, so a show or readiness check made in response already
        // uses the new unit.
        SetLoadedAdUnitId(unit);
        const Info& ad = Or(info);
        OnInterstitialLoaded(unit, ad.NetworkName, ad.Revenue, ad.LatencyMillis, ad.CreativeIdentifier, "Max mediation");
    };
    listeners.OnAdLoadFailedEvent = [this](const std::string& unit, const Error& error) {
        // For unit "u1", message "No fill" and waterfall "w" the text is "u1 No fill w".
        OnInterstitialFailedToLoad(unit + " " + error.Message + " " + error.WaterfallInfo);
    };
    SetRequestEvents(std::move(listeners));
}

// Registered apart from the load listeners, so UnsetEventsInternal ends these while loads are
// still heard.
void MaxInterstitialController::SetEventsInternal() {
    MaxSdkCallbacks::Listeners listeners;
    listeners.OnAdDisplayedEvent = [this](const std::string& unit, const Info* info) {
        OnInterstitialShown(unit, Or(info).NetworkName);
        // Revenue is for one impression and eCPM for a thousand: 0.012 becomes 12. The product is
        // taken in double and narrowed to float last.
        OnInterstitialImpressionTracked(static_cast<float>(Or(info).Revenue * 1000.0));
    };
    listeners.OnAdClickedEvent = [this](const std::string&, const Info* info) {
        const Info& ad = Or(info);
        OnInterstitialClicked(ad.NetworkName, ad.NetworkPlacement, ad.CreativeIdentifier, ad.Revenue);
    };
    listeners.OnAdHiddenEvent = [this](const std::string&, const Info* info) { OnInterstitialDismissed(Or(info).NetworkName); };
    listeners.OnAdDisplayFailedEvent = [this](const std::string& unit, const Error& error, const Info* info) {
        // The unit is passed on its own and also starts the message, followed by the network and
        // the error texts.
        OnInterstitialFailedToPlay(unit, unit + " " + Or(info).NetworkName + " " + error.Message + " " + error.WaterfallInfo);
    };
    SetShowEvents(std::move(listeners));
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
