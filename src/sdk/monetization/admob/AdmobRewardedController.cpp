/*
 * Translates the held ad's events into the base's rewarded video calls. The constructor fills the
 * event set, the reward included, and passes it to the ad before a request can be made.
 * RefreshAdUnitIds separately picks the unit that later requests load.
 */
#include "sdk/monetization/admob/AdmobRewardedController.h"

#include "sdk/core/OstrelData.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/admob/AdmobAdManager.h"

namespace Velmo::Ostrel::Monetization::Internal::Admob {

namespace {
constexpr const char* Mediation = "AdMob mediation";
}

AdmobRewardedController::AdmobRewardedController()
    : AdmobFullscreenController(AdmobFullscreenAd::Vendor::Format::Rewarded) {
    AdmobFullscreenAd::Events events;
    events.loaded = [this](const AdmobLoadInfo& info) {
        OnRewardedVideoLoaded(AdUnitId(), info.NetworkName, info.Revenue, info.LatencyMillis, info.CreativeId,
                              Mediation);
    };
    events.failedToLoad = [this](const std::string& message) { OnRewardedVideoFailedToLoad(message); };
    events.opened = [this] { OnRewardedVideoShown(AdUnitId(), LoadInfo().NetworkName, "no info"); };
    // The load info outlives the ad in the slot, so the network can still be named here; the close
    // itself says nothing about a reward.
    events.closed = [this] { OnRewardedVideoClosed(LoadInfo().NetworkName); };
    events.failedToShow = [this](const std::string& message) { OnRewardedVideoFailedToPlay(AdUnitId(), message); };
    events.clicked = [this](const AdmobLoadInfo& info) {
        OnRewardedVideoClicked(info.NetworkName, info.PlacementName, info.CreativeId, info.Revenue);
    };
    // Comes from the callback passed to the ad's Show, apart from the close, so a view that ends
    // without the reward being earned reports a close alone.
    events.reward = [this] { OnRewardedVideoReceivedReward(); };
    events.paid = [this](const AdmobAdSlot::Paid& paid) {
        OnRewardedVideoImpressionTracked(static_cast<float>(paid.Ecpm));
        // The eCPM covers a thousand impressions, so it is divided for the log: 12.0 becomes 0.012
        // for this impression, while the base gets 12.0 undivided.
        AdmobAdManager::LogRevenueEvents(paid.Ecpm / 1000.0, paid.Currency, paid.Precision, paid.AdUnitId,
                                         paid.NetworkName, "Rewarded Ad");
    };
    SetEvents(std::move(events));
}

// Changes the slot's unit without requesting anything; an ad already held stays as it is.
void AdmobRewardedController::RefreshAdUnitIds() {
    SetUnit(Ads::RewardedMultipleMediation ? Core::OstrelData::GetAdMobRewardedMultiMediationAdUnit()
                                           : Core::OstrelData::GetAdMobRewardedAdUnit());
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Admob
