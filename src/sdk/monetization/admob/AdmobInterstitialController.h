#pragma once
// The second mediation's interstitial (AdmobFullscreenController.h over
// BaseInterstitialController.h): the multi-mediation unit when the facade's flag is set, else the
// plain one; its ad's events reach the base as the event table has it, and a paid impression is
// logged as "RewardedInter" after a rewarded-interstitial show, else as "Fullscreen".

#include "sdk/monetization/admob/AdmobFullscreenController.h"
#include "sdk/monetization/internal/BaseInterstitialController.h"

namespace Velmo::Ostrel::Monetization::Internal::Admob {

class AdmobInterstitialController : public AdmobFullscreenController<BaseInterstitialController> {
public:
    AdmobInterstitialController();
    void RefreshAdUnitIds() override;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Admob
