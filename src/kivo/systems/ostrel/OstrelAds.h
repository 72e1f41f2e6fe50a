#pragma once
// The ads adapter: one interstitial or rewarded ad at a time. A request while one is active is
// answered at once, inside the call, with Cancelled_OtherAdActive; otherwise it goes to the SDK's
// controller with the SDK's fixed screen ScreenName::Game (the game's screen text is only traced),
// and the SDK's answer comes back as an AdResult of its result. A show that throws (no controller
// yet among the causes) is logged and answered at once with InternalResult Error. The busy flag
// clears when the SDK answers, when the show throws, or at ResetAdState; an SDK that never answers
// keeps it until then. The banner calls leave it alone; without a banner controller they throw
// NullReferenceException. Main thread.
//
// Lines (domain "OstrelAds"): "Ad is already active, skipping" (an error for rewarded ads,
// information for interstitials), "Rewarded Result: {0}", "Rewarded Failed: {0}", "Interstitial
// Result: {0}", "Inter Failed: {0}" (the failures for FailedToPlay and NoConnection only),
// "Setting banner visibility to: {0}", "Ad state was stuck active, resetting.".

#include <memory>
#include <string>

#include "kivo/core/logging/DomainLogger.h"
#include "kivo/systems/ostrel/interfaces/IOstrelAds.h"

namespace Kivo::Systems::Ostrel {

class OstrelAds : public Interfaces::IOstrelAds {
public:
    static const Core::Logging::DomainLogger Logger;

    OstrelAds();

    void ShowInterstitial(const std::string& screenName, const std::string& reason, AdCallback action) override;
    void ShowRewarded(const std::string& screenName, const std::string& reason, AdCallback action) override;
    void SetBannerIsVisible(bool isVisible) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ResetAdState() override;

    bool IsAdActive() const { return *_isAdActive; }

private:
    // Shared with the SDK's pending answer, which may come after the adapter is gone.
    std::shared_ptr<bool> _isAdActive;
};

}  // namespace Kivo::Systems::Ostrel
