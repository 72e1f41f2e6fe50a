#pragma once
// The primary mediation's interstitial over the simulated ad-mediation SDK (platform/vendors/ads):
// it fills the base's hooks (BaseInterstitialController.h): loads, readiness and shows of its ad
// unit, the eCPM ceiling and floor as the unit's extra parameters, and the vendor's answers to
// the base's handlers. Built so far: that; several units and header bidding come with the
// primary mediation adapter.

#include <string>

#include "sdk/monetization/internal/BaseInterstitialController.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

class MaxInterstitialController : public BaseInterstitialController {
public:
    MaxInterstitialController();
    ~MaxInterstitialController() override;

    void RefreshAdUnitIds() override;

protected:
    bool InitializedInternal() const override;
    void SetInitializationEventInternal(Tools::Internal::Action action) override;
    void SetRequestEventsInternal() override;
    void SetEventsInternal() override;
    void UnsetRequestEventsInternal() override;
    void UnsetEventsInternal() override;
    void RequestInternal() override;
    bool IsReadyInternal() const override;
    void ShowInternal() override;
    void SetCeilingInternal(double ceiling) override;
    void SetFloorInternal(double floor) override;

private:
    std::string _adUnitId;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
