#pragma once
// The ad manager of the mediation "max" (module "Ostrel.Mediation.Max.Core"), over the simulated
// ad-mediation SDK: its SDK start initializes the vendor once and mutes its ads by the remote bool
// "OST_max_ads_muted" (true by default), and each load makes the type's controller once and hands
// it out from then on. Built so far: that; consent, keys, header
// bidding, revenue events and the test panel come with the primary mediation adapter.

#include <memory>
#include <string_view>

#include "sdk/monetization/internal/IAdManager.h"
#include "sdk/monetization/max/MaxBannerController.h"
#include "sdk/monetization/max/MaxInterstitialController.h"
#include "sdk/monetization/max/MaxRewardedController.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

class MaxAdManager : public IAdManager {
public:
    static constexpr std::string_view Module = "Ostrel.Mediation.Max.Core";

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
    std::unique_ptr<MaxBannerController> _banner;
    std::unique_ptr<MaxInterstitialController> _interstitial;
    std::unique_ptr<MaxRewardedController> _rewarded;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
