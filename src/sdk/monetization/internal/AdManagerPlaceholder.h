#pragma once
// The manager of the mediation name "Placeholder": its gates are those of every manager, and each
// activation installs a fresh plain placeholder of the type; its SDK start only logs "Ad manager
// placeholder initialized." under "ADS" (once), and it has no test panel.

#include "sdk/monetization/internal/BaseAdManager.h"

namespace Velmo::Ostrel::Monetization::Internal {

class AdManagerPlaceholder : public BaseAdManager {
public:
    void InitializeSDK() override;
    bool ActivateBannerComponent() override;
    bool ActivateInterstitialComponent() override;
    bool ActivateRewardedVideoComponent() override;
    void OpenTestPanel() override {}
};

}  // namespace Velmo::Ostrel::Monetization::Internal
