#pragma once
// The second mediation's rewarded ad (AdmobFullscreenController.h over BaseRewardedController.h):
// the multi-mediation unit when the facade's flag is set, else the plain one; its ad's events
// reach the base as the event table has it, the reward included; paid impressions are logged as
// "Rewarded Ad".

#include "sdk/monetization/admob/AdmobFullscreenController.h"
#include "sdk/monetization/internal/BaseRewardedController.h"

namespace Velmo::Ostrel::Monetization::Internal::Admob {

class AdmobRewardedController : public AdmobFullscreenController<BaseRewardedController> {
public:
    AdmobRewardedController();
    void RefreshAdUnitIds() override;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Admob
