#pragma once
// The mediation-independent half of a interstitial placement; each mediation derives its controller
// from it. Built so far: what the ad managers call (BaseAdManager.h): Initialize once right after
// the manager made the controller, RefreshAdUnitIds each time the stored controller is handed out
// again, and Activate and Deactivate when a gate opens or closes. The gating, loading and
// bookkeeping come with the interstitial controller.

#include "sdk/monetization/IInterstitialController.h"

namespace Velmo::Ostrel::Monetization::Internal {

class BaseInterstitialController : public IInterstitialController {
public:
    virtual void Initialize() = 0;
    virtual void RefreshAdUnitIds() {}
};

}  // namespace Velmo::Ostrel::Monetization::Internal
