#pragma once
// One mediation: it hands out one component per ad type, its real controller or a gating
// placeholder (BaseAdManager.h). The facade starts it once (InitializeSDK) after making it, loads
// its components on every reload and reads them on every getter call.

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
    // Each makes the mediation's controller of the type and sets it as the component, or returns
    // false when it cannot.
    virtual bool ActivateBannerComponent() = 0;
    virtual bool ActivateInterstitialComponent() = 0;
    virtual bool ActivateRewardedVideoComponent() = 0;
    virtual void OpenTestPanel() = 0;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
