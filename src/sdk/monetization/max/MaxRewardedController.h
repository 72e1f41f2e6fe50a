#pragma once
// The primary mediation's rewarded ad (MaxFullscreenController.h over BaseRewardedController.h):
// the SDK's events reach the base as the event table has it, eCPM = revenue × 1000 (0 without ad
// information), the reward included. The video bid waits at most 10 times for the header-bidding
// SDK.

#include <memory>

#include "sdk/monetization/internal/BaseRewardedController.h"
#include "sdk/monetization/max/MaxFullscreenController.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

class MaxRewardedController : public MaxFullscreenController<BaseRewardedController> {
public:
    MaxRewardedController(std::shared_ptr<BaseMaxInterpreter> instance,
                          std::shared_ptr<BaseAmazonInterpreter> amazonInstance);

protected:
    void SetRequestEventsInternal() override;
    void SetEventsInternal() override;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
