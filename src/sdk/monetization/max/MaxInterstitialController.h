#pragma once
// The primary mediation's interstitial (MaxFullscreenController.h over
// BaseInterstitialController.h): the SDK's events reach the base as the event table has it, eCPM
// = revenue × 1000 (0 without ad information). The video bid waits at most 5 times for the
// header-bidding SDK; with "disable_b2b" on, the loaded unit is named in "disable_b2b_ad_unit_ids".

#include <memory>

#include "sdk/monetization/internal/BaseInterstitialController.h"
#include "sdk/monetization/max/MaxFullscreenController.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

class MaxInterstitialController : public MaxFullscreenController<BaseInterstitialController> {
public:
    MaxInterstitialController(std::shared_ptr<BaseMaxInterpreter> instance,
                              std::shared_ptr<BaseAmazonInterpreter> amazonInstance);

protected:
    void OnInitialized() override;
    void SetRequestEventsInternal() override;
    void SetEventsInternal() override;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
