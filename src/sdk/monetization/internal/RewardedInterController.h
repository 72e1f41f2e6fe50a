#pragma once
// The rewarded-inter placement: per show, the interstitial fills the slot when its loaded eCPM
// beats the rewarded ad's times the remote coefficient "OST_rewardedinter_coefficient" (999 by
// default, read at creation and after every fetch), else the rewarded ad does (a tie goes to the
// rewarded ad). An interstitial shown here ignores no-ads, levels and cooldowns, keeps the
// cooldown as it is, and passes its result code on unchanged. One instance per process.

#include <string>

#include "sdk/core/tools/internal/Listener.h"
#include "sdk/monetization/AdType.h"
#include "sdk/monetization/IRewardedInter.h"

namespace Velmo::Ostrel::Monetization::Internal {

class RewardedInterController : public IRewardedInter {
public:
    static constexpr const char* COEFFICIENT_KEY = "OST_rewardedinter_coefficient";
    static constexpr float DefaultCoefficient = 999;

    static RewardedInterController& Instance();

    void Show(const GameData::ScreenInternal& screen, const std::string& reason,
              IRewardedController::Callback callback) override;
    bool IsReady() const override;
    float TimeSinceLastImpression() const override;
    double LoadedAdEcpm() const override;

    // Inter or Rewarded: what the next show would use.
    AdType NextAdType() const;
    float InterCoefficient() const { return _interCoefficient; }

    // The instance made anew at the next use (tests run many in one process).
    static void ResetForTests();

private:
    RewardedInterController();
    void ReadCoefficient();

    float _interCoefficient = DefaultCoefficient;
    Tools::Internal::Action _fetchListener;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
