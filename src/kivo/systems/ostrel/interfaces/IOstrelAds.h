#pragma once
// The game's ads adapter to the SDK: one interstitial or rewarded ad at a time, each answered
// through the callback with an AdResult; the banner.

#include <functional>
#include <string>

#include "kivo/systems/ostrel/helpers/AdResult.h"

namespace Kivo::Systems::Ostrel::Interfaces {

class IOstrelAds {
public:
    using AdCallback = std::function<void(const Helpers::AdResult&)>;

    virtual ~IOstrelAds() = default;

    virtual void ShowInterstitial(const std::string& screenName, const std::string& reason, AdCallback action) = 0;
    virtual void ShowRewarded(const std::string& screenName, const std::string& reason, AdCallback action) = 0;
    virtual void SetBannerIsVisible(bool isVisible) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ResetAdState() = 0;
};

}  // namespace Kivo::Systems::Ostrel::Interfaces
