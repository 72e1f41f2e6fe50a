#pragma once
// The rewarded ad while the mediation has none: every show logs "Component is not initialized"
// under "RWD", sends the rewarded attempt event with NotReady and calls the callback with it. It
// reports itself ready all the same (the interstitial placeholders do not).

#include "sdk/monetization/IRewardedController.h"

namespace Velmo::Ostrel::Monetization::Internal {

class RewardedPlaceholder : public IRewardedController {
public:
    void Activate() override;
    void Deactivate() override;
    double LoadedAdEcpm() const override { return 0; }
    void Show(const GameData::ScreenInternal& screen, const std::string& reason, Callback callback) override;
    bool IsReady() const override { return true; }
    float TimeSinceLastImpression() const override;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
