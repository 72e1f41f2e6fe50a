/*
 * Translates the held ad's events into the base's interstitial calls. The constructor fills the
 * whole event set and hands it over once, before a request can be made, and leaves the reward
 * event unset because this format does not use it. The unit is not chosen there but in
 * RefreshAdUnitIds.
 */
#include "sdk/monetization/admob/AdmobInterstitialController.h"

#include "sdk/core/OstrelData.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/admob/AdmobAdManager.h"

namespace Velmo::Ostrel::Monetization::Internal::Admob {

namespace {
constexpr const char* Mediation = "AdMob mediation";
}

AdmobInterstitialController::AdmobInterstitialController()
    : AdmobFullscreenController(AdmobFullscreenAd::Vendor::Format::Interstitial) {
    AdmobFullscreenAd::Events events;
    events.loaded = [this](const AdmobLoadInfo& info) {
        OnInterstitialLoaded(AdUnitId(), info.NetworkName, info.Revenue, info.LatencyMillis, info.CreativeId,
                             Mediation);
    };
    events.failedToLoad = [this](const std::string& message) { OnInterstitialFailedToLoad(message); };
    // The opened event carries no data, so the network comes from the load info the slot kept when
    // the ad loaded.
    events.opened = [this] { OnInterstitialShown(AdUnitId(), LoadInfo().NetworkName); };
    events.closed = [this] { OnInterstitialDismissed(LoadInfo().NetworkName); };
    events.failedToShow = [this](const std::string& message) { OnInterstitialFailedToPlay(AdUnitId(), message); };
    events.clicked = [this](const AdmobLoadInfo& info) {
        OnInterstitialClicked(info.NetworkName, info.PlacementName, info.CreativeId, info.Revenue);
    };
    events.paid = [this](const AdmobAdSlot::Paid& paid) {
        // Read when the payment arrives, so the label follows the last fullscreen show and not the
        // state at load time.
        const char* format = Ads::LastShownFullscreenAdType == AdType::RewardedInter ? "RewardedInter" : "Fullscreen";
        OnInterstitialImpressionTracked(static_cast<float>(paid.Ecpm));
        // The base gets the eCPM, the price of a thousand impressions, while the revenue log gets
        // one impression's share: 2.50 becomes 0.0025.
        AdmobAdManager::LogRevenueEvents(paid.Ecpm / 1000.0, paid.Currency, paid.Precision, paid.AdUnitId,
                                         paid.NetworkName, format);
    };
    SetEvents(std::move(events));
}

// The flag is read at each call, so a change to it reaches requests after the next refresh.
void AdmobInterstitialController::RefreshAdUnitIds() {
    SetUnit(Ads::InterstitialMultipleMediation ? Core::OstrelData::GetAdMobInterstitialMultiMediationAdUnit()
                                               : Core::OstrelData::GetAdMobInterstitialAdUnit());
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Admob
