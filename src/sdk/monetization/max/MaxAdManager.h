#pragma once
// The ad manager of the mediation "max" (module "Ostrel.Mediation.Max.Core"), over the simulated
// ad-mediation SDK: its SDK start initializes the vendor once and mutes its ads by the remote bool
// "OST_max_ads_muted" (true by default), and its activations make the type's controller (once:
// the base keeps it). A controller made before the vendor has started is activated when the
// vendor answers, if it is still the component handed out. Built so far: that; consent, keys,
// header bidding, revenue events and the test panel come with the primary mediation adapter.

#include <memory>
#include <string_view>

#include "sdk/monetization/internal/BaseAdManager.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

class MaxAdManager : public BaseAdManager {
public:
    static constexpr std::string_view Module = "Ostrel.Mediation.Max.Core";

    MaxAdManager();
    ~MaxAdManager() override;

    void InitializeSDK() override;
    bool ActivateBannerComponent() override;
    bool ActivateInterstitialComponent() override;
    bool ActivateRewardedVideoComponent() override;
    void OpenTestPanel() override {}

private:
    void OnSdkInitialized();

    // Cleared when the manager goes, so a late vendor answer finds no manager.
    std::shared_ptr<bool> _alive;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
