#pragma once
// The rewarded ad, as the ads facade hands it out. Show calls its callback (an empty one is
// allowed) exactly once, on the main thread through SafeInvoke: at once with a refusal, or after
// the ad with its outcome (Success only when the reward was granted).

#include <string>

#include "sdk/core/tools/internal/Listener.h"
#include "sdk/gamedata/ScreenInternal.h"
#include "sdk/monetization/IAdComponent.h"
#include "sdk/monetization/RewardedAttemptResult.h"

namespace Velmo::Ostrel::Monetization {

class IRewardedController : public virtual IAdComponent {
public:
    using Callback = Tools::Internal::Listener<RewardedAttemptResult>;

    virtual void Show(const GameData::ScreenInternal& screen, const std::string& reason, Callback callback) = 0;
    virtual bool IsReady() const = 0;
    virtual float TimeSinceLastImpression() const = 0;
};

}  // namespace Velmo::Ostrel::Monetization
