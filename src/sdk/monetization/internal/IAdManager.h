#pragma once
// One mediation: it hands out one component per ad type, its real controller or a placeholder
// that refuses every request. Built so far: the components, their loading and the start of the
// mediation's SDK; the gates that choose placeholders come with the ad managers.

#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/monetization/IBannerController.h"
#include "sdk/monetization/IInterstitialController.h"
#include "sdk/monetization/IRewardedController.h"

namespace Velmo::Ostrel::Monetization::Internal {

class IAdManager : public Core::Internal::ReflectedObject {
public:
    // Null until the first load of the type.
    virtual IBannerController* Banner() = 0;
    virtual IInterstitialController* Interstitial() = 0;
    virtual IRewardedController* RewardedVideo() = 0;
    virtual void LoadBannerComponent() = 0;
    virtual void LoadInterstitialComponent() = 0;
    virtual void LoadRewardedComponent() = 0;
    // The first call starts the mediation's SDK; later ones do nothing.
    virtual void InitializeSDK() = 0;
    virtual void OpenTestPanel() = 0;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
