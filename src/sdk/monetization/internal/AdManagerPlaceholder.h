#pragma once
// The manager of the mediation name "Placeholder": every load installs a fresh placeholder of the
// type, and its SDK start only logs "Ad manager placeholder initialized." under "ADS" (once).

#include <memory>

#include "sdk/monetization/internal/IAdManager.h"

namespace Velmo::Ostrel::Monetization::Internal {

class AdManagerPlaceholder : public IAdManager {
public:
    IBannerController* Banner() override { return _banner.get(); }
    IInterstitialController* Interstitial() override { return _interstitial.get(); }
    IRewardedController* RewardedVideo() override { return _rewarded.get(); }
    void LoadBannerComponent() override;
    void LoadInterstitialComponent() override;
    void LoadRewardedComponent() override;
    void InitializeSDK() override;
    void OpenTestPanel() override {}

private:
    bool InitInvoked = false;
    std::unique_ptr<IBannerController> _banner;
    std::unique_ptr<IInterstitialController> _interstitial;
    std::unique_ptr<IRewardedController> _rewarded;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
