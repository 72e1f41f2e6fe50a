#pragma once
// The primary mediation's rewarded ad over the simulated ad-mediation SDK: each show goes to the
// SDK with its screen's name and reason, and the SDK's answer reaches the callback on the main
// thread through SafeInvoke as the matching RewardedAttemptResult (success Success, aborted
// Aborted, no-fill NoFill, no-connection NoConnection, failed-to-play FailedToPlay); a success adds
// the answer's revenue to the revenue tracking (its eCPM: the revenue x 1000), and an ad that
// played (success or aborted) is told to the rewarded load listeners (AdCallbacks) with that
// revenue and raises the rewarded dismiss listeners, both before the callback. Built so far: the
// show, during which the SDK is paused for the RewardedVideo cause; loading, retries and the
// analytics around it come with the rewarded controller. It is ready only once activated, which
// Initialize does when the vendor has started (else the manager does when it starts).

#include "sdk/monetization/internal/BaseRewardedController.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

class MaxRewardedController : public BaseRewardedController {
public:
    void Initialize() override;
    void Activate() override { _isActivated = true; }
    void Deactivate() override { _isActivated = false; }
    double LoadedAdEcpm() const override { return 0; }
    void Show(const GameData::ScreenInternal& screen, const std::string& reason, Callback callback) override;
    bool IsReady() const override;
    float TimeSinceLastImpression() const override;

private:
    bool _isActivated = false;
    double _lastImpressionTime = -1000;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
