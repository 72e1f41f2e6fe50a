/*
 * Binds the shared fullscreen flow to the rewarded format. A table of member pointers names the
 * interpreter calls and ad unit sources the flow uses, and two overrides build the listener sets
 * that turn SDK events into the base's OnRewardedVideo calls. One set covers loading, the other
 * everything from display to close. The listeners hold a bare this, so their subscriptions must
 * end before the controller does.
 */
#include "sdk/monetization/max/MaxRewardedController.h"

#include "sdk/core/OstrelData.h"
#include "sdk/monetization/Ads.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

namespace {
using Info = MaxSdkCallbacks::AdInfo;
using Error = MaxSdkCallbacks::ErrorInfo;
// Stands in for absent ad information: empty names, zero revenue and zero latency. It has static
// lifetime, so the reference Or returns stays valid after the call.
const Info NoInfo;
const Info& Or(const Info* info) { return info ? *info : NoInfo; }

// The entries are matched to the fields of MaxFullscreenFormat by position, so their order must
// follow that type; swapping two of the same type would still compile.
const MaxFullscreenFormat Rewarded{&MaxSdkCallbacks::Rewarded,
                                   &BaseMaxInterpreter::LoadRewardedAd,
                                   &BaseMaxInterpreter::IsRewardedAdReady,
                                   &BaseMaxInterpreter::ShowRewardedAd,
                                   &BaseMaxInterpreter::SetRewardedAdExtraParameter,
                                   &BaseMaxInterpreter::SetRewardedAdLocalExtraParameter,
                                   &Core::OstrelData::GetApplovinRewardedABTestAdUnit,
                                   &Ads::RewardedMultipleMediation,
                                   &Core::OstrelData::GetApplovinRewardedMultiMediationAdUnit,
                                   &Core::OstrelData::GetApplovinRewardedAdUnit,
                                   &Core::OstrelData::GetAmazonMaxRewardedSlotUUID,
                                   10};
}  // namespace

MaxRewardedController::MaxRewardedController(std::shared_ptr<BaseMaxInterpreter> instance,
                                             std::shared_ptr<BaseAmazonInterpreter> amazonInstance)
    : MaxFullscreenController(Rewarded, std::move(instance), std::move(amazonInstance)) {}

void MaxRewardedController::SetRequestEventsInternal() {
    MaxSdkCallbacks::Listeners listeners;
    listeners.OnAdLoadedEvent = [this](const std::string& unit, const Info* info) {
        // The unit is recorded before the base hears of the load, so whatever runs from that
        // report already finds the new unit.
        SetLoadedAdUnitId(unit);
        const Info& ad = Or(info);
        OnRewardedVideoLoaded(unit, ad.NetworkName, ad.Revenue, ad.LatencyMillis, ad.CreativeIdentifier, "Max mediation");
    };
    listeners.OnAdLoadFailedEvent = [this](const std::string& unit, const Error& error) {
        // The parts are joined by single spaces: unit "u1", message "No fill" and waterfall "w"
        // give "u1 No fill w".
        OnRewardedVideoFailedToLoad(unit + " " + error.Message + " " + error.WaterfallInfo);
    };
    SetRequestEvents(std::move(listeners));
}

void MaxRewardedController::SetEventsInternal() {
    MaxSdkCallbacks::Listeners listeners;
    listeners.OnAdDisplayedEvent = [this](const std::string& unit, const Info* info) {
        OnRewardedVideoShown(unit, Or(info).NetworkName, "no info");
        // Revenue is for one impression and the base takes it per thousand: 0.012 becomes 12. The
        // product is formed in double and narrowed only afterwards.
        OnRewardedVideoImpressionTracked(static_cast<float>(Or(info).Revenue * 1000.0));
    };
    // The reward has its own event, so hiding the ad does not by itself report one.
    listeners.OnAdReceivedRewardEvent = [this](const std::string&, const Info*) { OnRewardedVideoReceivedReward(); };
    listeners.OnAdClickedEvent = [this](const std::string&, const Info* info) {
        const Info& ad = Or(info);
        OnRewardedVideoClicked(ad.NetworkName, ad.NetworkPlacement, ad.CreativeIdentifier, ad.Revenue);
    };
    listeners.OnAdHiddenEvent = [this](const std::string&, const Info* info) { OnRewardedVideoClosed(Or(info).NetworkName); };
    listeners.OnAdDisplayFailedEvent = [this](const std::string& unit, const Error& error, const Info* info) {
        // Without ad information the network name is empty, which leaves two spaces between the
        // unit and the message.
        OnRewardedVideoFailedToPlay(unit, unit + " " + Or(info).NetworkName + " " + error.Message + " " + error.WaterfallInfo);
    };
    SetShowEvents(std::move(listeners));
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
