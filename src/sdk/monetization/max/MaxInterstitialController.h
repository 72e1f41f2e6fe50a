#pragma once
// The primary mediation's interstitial over the simulated ad-mediation SDK (platform/vendors/ads):
// each show goes to the SDK with its screen's name and reason, and the SDK's answer reaches the
// callback on the main thread through SafeInvoke as the matching AdAttemptResult (success Success,
// no-fill NoFill, no-connection NoConnection, failed-to-play FailedToPlay). A success adds the
// answer's revenue to the revenue tracking (its eCPM: the revenue x 1000); a success or a no-fill
// counts as watched for the offline penalty, a no-connection as missed; an ad that played is told
// to the interstitial load listeners (AdCallbacks) with that revenue, and after a shown ad's
// callback the interstitial-dismissed listeners run. Built so far: the show, during which the SDK
// is paused for the Interstitial cause; gating, pacing, loading and the analytics around it come
// with the interstitial controller. It is ready only once activated, which Initialize does when
// the vendor has started (else the manager does when it starts).

#include "sdk/monetization/internal/BaseInterstitialController.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

class MaxInterstitialController : public BaseInterstitialController {
public:
    void Initialize() override;
    void Activate() override { _isActivated = true; }
    void Deactivate() override { _isActivated = false; }
    double LoadedAdEcpm() const override { return 0; }
    // Success when the SDK is ready, else NotReady.
    AdAttemptResult CanShow(const AdConditionModifier* modifier) override;
    void Show(const GameData::ScreenInternal& screen, const std::string& reason, Callback callback,
              const AdConditionModifier* modifier) override;
    void SkipNextBgInter(bool) override {}
    void SetBGInterScreenActive(bool) override {}
    bool IsReady() const override;
    float TimeSinceLastImpression() const override;

private:
    bool _isActivated = false;
    double _lastImpressionTime = -1000;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
